#include "events/gifts/gift_marks.h"

#include "core/save/data_utils.h"
#include "core/save/gprefs.h"

namespace vantorel {

void WriteGiftMarks(const std::vector<GiftMark>& marks) {
    for (const GiftMark& mark : marks) {
        switch (mark.value) {
            case GiftMarkValue::time:
                DataUtils::SetDateTime(mark.key, Now());
                break;
            case GiftMarkValue::flag:
                GPrefs::SetBool(mark.key, true);
                break;
        }
    }
}

}  // namespace vantorel

/*
 * Writes each mark of a gift under its key, either as the current time or as a flag set to true,
 * replacing nothing else.
 */
#include "events/gifts/gift_marks.h"

#include "core/save/gprefs.h"
#include "core/save/saved_time.h"

namespace vantorel {

void WriteGiftMarks(const std::vector<GiftMark>& marks) {
    for (const GiftMark& mark : marks) {
        switch (mark.value) {
            case GiftMarkValue::time:
                SavedTime::Set(mark.key, Now());
                break;
            case GiftMarkValue::flag:
                GPrefs::SetBool(mark.key, true);
                break;
        }
    }
}

}  // namespace vantorel

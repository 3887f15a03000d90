/*
 * Tops up the save with a kitchen's starting equipment; running it again changes nothing.
 */
#include "level/engine/kitchen_record.h"

#include "core/save/gprefs.h"

namespace vantorel {

void GiveGifts(const KitchenRecord& kitchen) {
    for (const Gift& gift : kitchen.gifts) {
        if (GPrefs::GetInt(gift.key) < gift.value) GPrefs::SetInt(gift.key, gift.value);
    }
}

}  // namespace vantorel

/*
 * Holds one global reference to the level announced last, and answers from whether that reference
 * still stands.
 */
#include "core/scenes/level_presence.h"

#include "engine/base/ref.h"
#include "engine/runtime/global.h"

namespace vantorel::LevelPresence {
namespace {

struct Presence {
    engine::Ref<const engine::Owner> level;
};

}  // namespace

bool IsLevelRunning() {
    const Presence* presence = engine::FindGlobal<Presence>();
    // There is no Presence until the first Announce, hence the null check.
    return presence && presence->level;
}

void Announce(const engine::Owner& level) {
    engine::Global<Presence>().level = &level;
}

}  // namespace vantorel::LevelPresence

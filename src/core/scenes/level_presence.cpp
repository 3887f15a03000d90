#include "core/scenes/level_presence.h"

#include "engine/runtime/global.h"

namespace vantorel::LevelPresence {
namespace {

struct Presence {
    bool running = false;
};

}  // namespace

bool IsLevelRunning() {
    const Presence* presence = engine::FindGlobal<Presence>();
    return presence && presence->running;
}

void SetLevelRunning(bool running) {
    engine::Global<Presence>().running = running;
}

}  // namespace vantorel::LevelPresence

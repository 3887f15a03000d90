/*
 * Keeps one global pointer to the running level, and tells LevelPresence when it is set or
 * cleared. The pointer owns nothing, so Release has to run before the level is destroyed.
 */
#include "level/engine/i_main_restaurant.h"

#include <stdexcept>

#include "core/scenes/level_presence.h"
#include "engine/runtime/global.h"

namespace vantorel::MainRestaurantReferenceHolder {
namespace {

struct Holder {
    IMainRestaurant* level = nullptr;
};

}  // namespace

void Create(IMainRestaurant& level) {
    Global<Holder>().level = &level;
    LevelPresence::SetLevelRunning(true);
}

void Release(const IMainRestaurant& level) {
    // A level that is released after its successor was registered must not clear the successor's
    // pointer.
    if (Find() != &level) return;
    Global<Holder>().level = nullptr;
    LevelPresence::SetLevelRunning(false);
}

IMainRestaurant* Find() {
    const Holder* holder = FindGlobal<Holder>();
    return holder ? holder->level : nullptr;
}

IMainRestaurant& Get() {
    IMainRestaurant* level = Find();
    if (!level) throw std::logic_error("No level is running");
    return *level;
}

}  // namespace vantorel::MainRestaurantReferenceHolder

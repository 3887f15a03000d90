/*
 * Keeps the running Runtime's globals in two lists: bySlot finds the latest instance for a type's
 * slot, and byAge remembers the stored ones with their deleters so that Clear can end them newest
 * first.
 */
#include "engine/runtime/global.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/base/fault.h"
#include "engine/runtime/runtime.h"

namespace engine::globals {
namespace {

struct Entry {
    std::size_t slot;
    void* instance;
    Deleter deleter;
};

std::size_t slotCount = 0;
std::vector<void*> bySlot;
std::vector<Entry> byAge;

}  // namespace

std::size_t NewSlot() {
    return slotCount++;
}

void* Find(std::size_t slot) {
    return slot < bySlot.size() ? bySlot[slot] : nullptr;
}

void Store(std::size_t slot, void* instance, Deleter deleter) {
    if (!Runtime::Exists()) {
        // Provide has already released its unique_ptr, so the instance must be deleted here or it
        // would leak.
        deleter(instance);
        throw std::logic_error("Global<T>() needs a running Runtime");
    }
    bySlot.resize(std::max(bySlot.size(), slot + 1));
    bySlot[slot] = instance;
    byAge.push_back({slot, instance, deleter});
}

void ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("nobody has provided a " + TypeName(type));
}

void Clear() {
    while (!byAge.empty()) {
        const Entry newest = byAge.back();
        // Popped before its deleter runs, since a destructor may store a new global, which the
        // loop then ends too.
        byAge.pop_back();
        newest.deleter(newest.instance);
        if (bySlot[newest.slot] == newest.instance) bySlot[newest.slot] = nullptr;
    }
}

}  // namespace engine::globals

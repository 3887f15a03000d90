// The globals of a reader that a fuzzer runs without the rest of the runtime, which would make and end them.
#include <map>
#include <stdexcept>

#include "engine/runtime/global.h"

namespace engine::globals {
namespace {
// Never destroyed, so that what it holds is not taken for a leak.
auto& instances = *new std::map<std::size_t, void*>;
std::size_t slots = 0;
}  // namespace

std::size_t NewSlot() {
    return slots++;
}

void* Find(std::size_t slot) {
    const auto found = instances.find(slot);
    return found == instances.end() ? nullptr : found->second;
}

void Store(std::size_t slot, void* instance, Deleter) {
    instances[slot] = instance;
}

void ThrowNotProvided(const std::type_info&) {
    throw std::logic_error("not provided");
}

}  // namespace engine::globals

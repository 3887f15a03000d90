#include "engine/base/signal.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/fault.h"

namespace engine {

struct SignalBase::State {
    static constexpr auto kNever = std::numeric_limits<std::uint64_t>::max();

    struct Slot {
        Life owner;
        Key key;
        Handler handler;
        /// The number of the last publication that had begun when the slot was removed.
        std::uint64_t removedAfter = kNever;

        bool IsSubscribed() const { return removedAfter == kNever && owner.IsAlive(); }
    };

    // Slots keep their address, since a running handler may subscribe another.
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t publications = 0;
    int running = 0;

    // The handlers are destroyed last, when the list is whole again: what they captured may use the signal then.
    void DropEnded() {
        if (running > 0) return;
        std::vector<std::unique_ptr<Slot>> ended;
        for (auto& slot : slots) {
            if (!slot->IsSubscribed()) ended.push_back(std::move(slot));
        }
        std::erase(slots, nullptr);
    }
};

void SignalBase::Add(const Owner& owner, const Key& key, Handler handler) {
    if (!state) state = std::make_shared<State>();
    state->DropEnded();
    const auto isSame = [&](const auto& slot) {
        return slot->IsSubscribed() && slot->owner == owner.GetLife() && slot->key == key;
    };
    if (key != Key{} && std::ranges::any_of(state->slots, isSame)) return;
    state->slots.push_back(std::make_unique<State::Slot>(owner.GetLife(), key, std::move(handler)));
}

void SignalBase::Remove(const Owner* owner, const Key* key) {
    if (!state) return;
    for (const auto& slot : state->slots) {
        const bool matches = (!owner || slot->owner == owner->GetLife()) && (!key || slot->key == *key);
        if (matches && slot->IsSubscribed()) slot->removedAfter = state->publications;
    }
    state->DropEnded();
}

void SignalBase::Dispatch(const void* arguments, Overtaken overtaken) const {
    if (!state) return;
    const auto kept = state;  // A handler may destroy the signal.
    const auto publication = ++kept->publications;
    ++kept->running;
    for (std::size_t i = 0, count = kept->slots.size(); i < count; ++i) {
        if (overtaken == Overtaken::Stop && kept->publications != publication) break;
        State::Slot& slot = *kept->slots[i];
        if (slot.removedAfter >= publication && slot.owner.IsAlive()) Guarded([&] { slot.handler(arguments); });
    }
    --kept->running;
    kept->DropEnded();
}

}  // namespace engine

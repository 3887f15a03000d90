#pragma once

#include <utility>

namespace engine {

/// Tells whether an Owner still exists. Cheap to copy; main thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other) : block(other.block) {
        if (block) ++block->holders;
    }
    Life(Life&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(block, other.block);
        return *this;
    }
    ~Life();

    bool IsAlive() const { return block && block->alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Owner;
    struct Block {
        int holders = 1;
        bool alive = true;
    };
    Block* block = nullptr;
};

/// Anything that subscriptions, coroutines, timers and tweens can belong to, and that a Ref can point at. They all
/// end when it does. Objects and components are owners; a plain class derives from it or holds one as a member.
class Owner {
public:
    Owner();
    ~Owner() { EndLife(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    const Life& GetLife() const { return life; }

    /// Ends everything owned, and kills every Ref, ahead of the destructor.
    void EndLife() { life.block->alive = false; }
    /// Ends everything owned so far and starts afresh: a member Owner thus cancels a group of things at once.
    void RenewLife();

private:
    Life life;
};

}  // namespace engine

/*
 * Keeps the block that an Owner shares with the copies of its Life until the last holder lets go.
 */
#include "engine/base/owner.h"

namespace engine {

Life::~Life() {
    if (block && --block->holders == 0) delete block;
}

Owner::Owner() {
    life.block = new Life::Block;
}

void Owner::RenewLife() {
    EndLife();
    Life fresh;
    fresh.block = new Life::Block;
    life = std::move(fresh);
}

}  // namespace engine

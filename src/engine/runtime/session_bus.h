#pragma once

namespace engine {

/// SDL greets the desktop's message bus as it starts, and would wait for ever for one that accepts the connection
/// and then says nothing. Call this first: it tries the bus briefly, and hides a stuck one from the whole process.
void GiveUpOnStuckSessionBus();

}  // namespace engine

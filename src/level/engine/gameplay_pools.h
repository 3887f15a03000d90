#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "core/prelude.h"

namespace vantorel {

/// The pools of one level: station timers, flying coins, tips, combo texts. Whoever owns a kind of pooled object
/// declares a default-constructible pool class for it, so the level need not know any of them.
class GameplayPools {
public:
    /// The level's one pool of that class, made on first use.
    template <class Pool>
    Pool& Of() {
        std::shared_ptr<void>& pool = pools[typeid(Pool)];
        if (!pool) pool = std::make_shared<Pool>();
        return *static_cast<Pool*>(pool.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> pools;
};

}  // namespace vantorel

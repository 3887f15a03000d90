#pragma once

#include "core/prelude.h"
#include "engine/base/observable.h"

namespace vantorel {

/// An amount that counters can follow. Every change is stored under its key, and it stays within 0 and `kMost`.
class PlayerStatHolder : private Observable<int> {
public:
    /// Leaves room to add any reward without overflow.
    static constexpr int kMost = 999'999'999;

    explicit PlayerStatHolder(const char* gPrefsKey) : gPrefsKey(gPrefsKey) {}

    using Observable::Changed;
    using Observable::Subscribe;
    using Observable::Unsubscribe;
    using Observable::Value;
    /// For code that only follows the amount.
    const Observable<int>& AsObservable() const { return *this; }

    void Set(int value);
    void Load();

private:
    const char* gPrefsKey;
};

struct PlayerStats {
    PlayerStats();
    /// Takes the amounts from the save store, once that has been loaded or replaced.
    void Load();

    PlayerStatHolder Coins;
    PlayerStatHolder Gems;
    PlayerStatHolder Stars;
};

}  // namespace vantorel

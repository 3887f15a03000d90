/*
 * Keeps the answer under one saved key, whose mere presence, true or false, means that it is
 * decided.
 */
#include "screens/old_player.h"

#include "core/save/gprefs.h"

namespace vantorel::OldPlayer {
namespace {

constexpr auto kKey = "IsUserOld";

}  // namespace

bool Is() {
    return GPrefs::GetBool(kKey);
}

void Set(bool isOld) {
    GPrefs::SetBool(kKey, isOld);
}

bool IsKnown() {
    return GPrefs::HasKey(kKey);
}

}  // namespace vantorel::OldPlayer

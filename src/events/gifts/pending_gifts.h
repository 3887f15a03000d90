#pragma once

// What the gift system owes: every gift asked for whose items have not all been credited yet, kept in the save under
// "PendingGifts". The caller's claim, the gift asked for and so this record are written in one save at the end of
// the frame, and so are an item's credit and its removal from here, so a game killed at any moment pays each item
// once: when it lands, or at the next start.

#include <string>
#include <string_view>
#include <vector>

#include "core/services/gifts.h"

namespace vantorel {

struct PendingGift {
    std::string title;
    GiftboxType box = GiftboxType::standard;
    std::string sender;
    GiftItems items;
};

namespace PendingGifts {

inline constexpr std::string_view kKey = "PendingGifts";

/// Makes these the whole of what is owed; none removes the key.
void Store(const std::vector<PendingGift>& gifts);
/// What a run that ended before its gifts landed left owed. A record that does not read is logged, kept aside under
/// the key followed by ".damaged" and removed; an item that does not read is logged and skipped.
std::vector<PendingGift> Load();

}  // namespace PendingGifts
}  // namespace vantorel

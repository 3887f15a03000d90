#pragma once

// What the gift system owes: every gift asked for that has not been delivered yet, with the items not yet credited and
// the marks that its delivery writes, kept in the save under "PendingGifts". The caller's claim, the gift asked for
// and so this record are written in one save at the end of the frame, and so are an item's credit and its removal
// from here, and the last item's credit, the marks and the gift's removal, so a game killed at any moment pays each
// item once and writes the marks once, at the delivery's time: when the items land, or at the next start.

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
    /// Left out by records written before gifts carried their marks, whose marks were written at the request.
    std::vector<GiftMark> marks;
};

namespace PendingGifts {

inline constexpr std::string_view kKey = "PendingGifts";

/// Makes these the whole of what is owed; none removes the key.
void Store(const std::vector<PendingGift>& gifts);
/// What a run that ended before its gifts landed left owed. A record that does not read is logged, kept aside under
/// the key followed by ".damaged" and removed; an item or a mark that does not read is logged and skipped.
std::vector<PendingGift> Load();

}  // namespace PendingGifts
}  // namespace vantorel

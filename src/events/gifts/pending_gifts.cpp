/*
 * Keeps the list of undelivered gifts as one JSON string in the preferences. Store writes the
 * whole list at once through ToJson; Load hands the saved text to ReadSaved with a parser that
 * rebuilds it gift by gift through FromJson. Damage is met at two levels: a bad item or mark is
 * dropped on its own, while a record that is no list, or a gift without an item list, throws and
 * fails the whole read.
 */
#include "events/gifts/pending_gifts.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/save/gprefs.h"
#include "core/save/saved_record.h"
#include "core/text/parse.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

using Json = nlohmann::ordered_json;

// Items become pairs in their own order, such as ["a", 3], and enums are written by name, so
// renumbering an enum does not change what an old save means.
Json ToJson(const PendingGift& gift) {
    Json items = Json::array();
    for (const auto& [name, count] : gift.items) items.push_back(Json::array({name, count}));
    Json json{{"title", gift.title}, {"box", EnumName(gift.box)}, {"sender", gift.sender}, {"items", items}};
    // The member is left out when there are no marks; FromJson reads an absent member as an empty
    // list.
    if (!gift.marks.empty()) {
        Json marks = Json::array();
        for (const GiftMark& mark : gift.marks) marks.push_back(Json::array({mark.key, EnumName(mark.value)}));
        json["marks"] = std::move(marks);
    }
    return json;
}

// A missing member and one that is no string both read as empty text, so a gift with a damaged
// title or sender is still delivered.
std::string Text(const Json& gift, const char* member) {
    const auto found = gift.find(member);
    return found != gift.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// A known item with a whole count of 0 or more; anything else is logged and left out.
bool ReadItem(const Json& item, GiftItems& items) {
    // The array and size tests come first because the later ones index into the pair. A count
    // written as 2.0 is no integer to the parser and is refused, while 2 passes.
    const bool isPair = item.is_array() && item.size() == 2 && item[0].is_string() && item[1].is_number_integer();
    // Read as 64 bits so that a count such as 3000000000 is seen to be too large for an int and
    // refused before the cast below.
    const auto count = isPair ? item[1].get<std::int64_t>() : -1;
    if (!isPair || GiftItemBase(item[0].get<std::string>()).empty() || count < 0 ||
        count > std::numeric_limits<int>::max()) {
        LogError("A pending gift holds {}, which is no gift item with a count; it is left out", item.dump());
        return false;
    }
    items.emplace_back(item[0].get<std::string>(), static_cast<int>(count));
    return true;
}

/// A key with a known value; anything else is logged and left out.
bool ReadMark(const Json& mark, std::vector<GiftMark>& marks) {
    const bool isPair = mark.is_array() && mark.size() == 2 && mark[0].is_string() && mark[1].is_string();
    const auto value = isPair ? TryParseEnum<GiftMarkValue>(mark[1].get<std::string>()) : std::nullopt;
    if (!value || mark[0].get<std::string>().empty()) {
        LogError("A pending gift holds the mark {}, which is no key with a value; it is left out", mark.dump());
        return false;
    }
    marks.push_back({.key = mark[0].get<std::string>(), .value = *value});
    return true;
}

// Throws only when the item list itself is missing. A box name that does not parse becomes the
// standard box.
PendingGift FromJson(const Json& gift) {
    if (!gift.is_object() || !gift.contains("items") || !gift["items"].is_array()) {
        throw FormatError("a pending gift is no object with items");
    }
    PendingGift pending{.title = Text(gift, "title"),
                        .box = TryParseEnum<GiftboxType>(Text(gift, "box")).value_or(GiftboxType::standard),
                        .sender = Text(gift, "sender")};
    // The result is not needed here: a gift whose items were all refused is still returned, with
    // its marks.
    for (const Json& item : gift["items"]) ReadItem(item, pending.items);
    // Marks that do not read are no reason to lose the items.
    const auto marks = gift.find("marks");
    if (marks != gift.end() && marks->is_array()) {
        for (const Json& mark : *marks) ReadMark(mark, pending.marks);
    } else if (marks != gift.end()) {
        LogError("A pending gift holds the marks {}, which are no list; they are left out", marks->dump());
    }
    return pending;
}

}  // namespace

void PendingGifts::Store(const std::vector<PendingGift>& gifts) {
    if (gifts.empty()) {
        if (GPrefs::HasKey(kKey)) GPrefs::DeleteKey(kKey);
        return;
    }
    Json all = Json::array();
    for (const PendingGift& gift : gifts) all.push_back(ToJson(gift));
    GPrefs::SetString(kKey, all.dump());
}

std::vector<PendingGift> PendingGifts::Load() {
    return ReadSaved(kKey, "the pending gifts",
                     [](const std::string& text) {
                         // Text that is no JSON throws here, and takes the same way out through
                         // ReadSaved as the errors thrown by hand.
                         const Json all = Json::parse(text);
                         if (!all.is_array()) throw FormatError("the pending gifts are no list");
                         std::vector<PendingGift> gifts;
                         for (const Json& gift : all) gifts.push_back(FromJson(gift));
                         return gifts;
                     })
        .value_or(std::vector<PendingGift>{});
}

}  // namespace vantorel

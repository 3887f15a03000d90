#pragma once

// The gift system's door for every feature: a gift is a pack of items, each a base name ("Coins", "ServeAll",
// "UnlimitedLives"...) followed by "GiftItem", with a count. ShowGift shows one gift at a time in the gift popup,
// queues the others, and credits each item when it lands on its counter. app/registry.cpp provides the system.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/game_event.h"
#include "core/model/gift_packs.h"
#include "core/popups/popup.h"
#include "core/text/named_enum.h"
#include "core/wallet/reward.h"
#include "engine/scene/object.h"

namespace vantorel {

NAMED_ENUM(GiftboxType, standard, chest);
NAMED_ENUM(SubtitlePosition, UnderTitle, UnderGifts);

/// What an item of that count credits: none for a skin pack, which the gift system opens itself, or an unknown name.
std::optional<Reward> GiftItemReward(std::string_view fullName, int count);

NAMED_ENUM(GiftMarkValue, time, flag);

/// What a gift's delivery writes in the save, so that the gift does not come again: its key set to the time of the
/// delivery, or to true. It is written in the frame that credits the gift's last item, or at the next start after a
/// game killed before that, and until then the gift system owes it as it owes the items.
struct GiftMark {
    std::string key;
    GiftMarkValue value = GiftMarkValue::time;

    bool operator==(const GiftMark&) const = default;
};

/// A pack made in code.
class CustomGiftPack {
public:
    static constexpr std::string_view GIFT_ITEM = kGiftItem;

    /// Takes a base name. A name that the pack already has is logged as a fault of the caller and keeps its count.
    void Add(std::string_view giftName, int count);
    /// Replaces the whole pack with full item names.
    void Add(GiftItems items) { data = std::move(items); }
    const GiftItems& Data() const { return data; }

private:
    GiftItems data;
};

/// One request to the gift system.
struct GiftArgs {
    enum class PackType { fromCSV, custom, combinedCSV };

    explicit GiftArgs(GiftPack pack) : giftPackCSV(pack), packType(PackType::fromCSV) {}
    explicit GiftArgs(CustomGiftPack pack) : customGiftPack(std::move(pack)), packType(PackType::custom) {}
    explicit GiftArgs(std::vector<GiftPack> packs)
        : combinedGiftPackesCSV(std::move(packs)), packType(PackType::combinedCSV) {}

    GiftArgs& AddTitle(std::string key) { return title = std::move(key), *this; }
    GiftArgs& AddSubTitle(std::string key, SubtitlePosition position = SubtitlePosition::UnderTitle) {
        return subtitle = {std::move(key), position}, *this;
    }
    GiftArgs& SetPopupMode(PopupOpenMode mode) { return popupOpenMode = mode, *this; }
    GiftArgs& SetGiftboxType(GiftboxType type) { return giftboxType = type, *this; }
    /// Handed back by AllGiftsDeliveredEvent, so that the requester knows its own gift.
    GiftArgs& SetSender(std::string identity) { return sender = std::move(identity), *this; }
    /// For goods that were credited already, as by a purchase: the items only fly.
    GiftArgs& SetDisplayOnly() { return displayOnly = true, *this; }
    /// Written when the gift is delivered; a gift that only shows writes none.
    GiftArgs& AddMarks(const std::vector<GiftMark>& more) {
        return marks.insert(marks.end(), more.begin(), more.end()), *this;
    }

    /// Text keys; an empty one shows nothing.
    std::string title;
    std::pair<std::string, SubtitlePosition> subtitle{"", SubtitlePosition::UnderTitle};
    GiftPack giftPackCSV = GiftPack::none;
    CustomGiftPack customGiftPack;
    std::vector<GiftPack> combinedGiftPackesCSV;
    PopupOpenMode popupOpenMode = PopupOpenMode::ChildReplace;
    GiftboxType giftboxType = GiftboxType::standard;
    PackType packType;
    std::string sender;
    bool displayOnly = false;
    std::vector<GiftMark> marks;
};

/// Once for every gift shown, when all its items have been credited (or, for a display-only gift, have landed),
/// with the gift's sender. Every subscriber hears of every gift and ignores those of other senders.
struct AllGiftsDeliveredEvent : GameEvent<std::string> {};

class IGiftSystem {
public:
    virtual ~IGiftSystem() = default;

    /// Shows the gift now, or after those before it. Nothing is ever merged or dropped: a gift that is still waiting
    /// or flying when the game quits is credited then, and one that a killed game left is credited at the next start.
    /// Its goods and marks are owed from this call on, in the save of the caller's frame: ask in the frame of the
    /// claim.
    virtual void ShowGift(GiftArgs args) = 0;
    /// What the request would show.
    virtual GiftItems GetUnpackedData(const GiftArgs& args) const = 0;
    /// A gift popup is open or on its way.
    virtual bool IsGiftActive() const = 0;
    /// Puts the item views of a pack under `parent`, to be shown and flown by the caller; they credit nothing.
    virtual std::vector<Ref<Object>> CreateDisplayItems(const CustomGiftPack& pack, Object& parent) = 0;
    /// Flies one of those to its counter, for show.
    virtual void FlyDisplayItem(Object& item) = 0;
};

/// `ShowGift(GiftArgs(GiftPack::UnlimitedLives30).AddTitle("welcomeGift").SetSender("Quests"))`
void ShowGift(GiftArgs args);

}  // namespace vantorel

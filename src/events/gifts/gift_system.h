#pragma once

#include <deque>
#include <optional>

#include "core/hub/mono_singleton.h"
#include "core/services/gifts.h"

namespace vantorel {

NAMED_ENUM(GiftViewType, prepare, preview, showcase, afterview, clear);

/// The gift on screen, as its popup shows it.
struct GiftData {
    /// Text keys; empty when the request named none or a key that has no text.
    std::string titleKey;
    std::string subtitleKey;
    SubtitlePosition subtitlePosition = SubtitlePosition::UnderTitle;
    GiftboxType giftboxTypeData = GiftboxType::standard;
    GiftItems giftData;
    std::string sender;
    bool displayOnly = false;
};

/// An item of a gift has been credited (or, display-only, has landed), with its full name.
struct GSOnGiftDeliveredGameEvent : GameEvent<std::string> {};

/// Shows gifts one at a time in the gift popup, and credits each item exactly once: when it lands, when its popup is
/// taken away after the items set off, when the game quits first, or, after a game killed before that, at the next
/// start. A gift's marks are written in the frame that credits its last item. What is asked for and not yet
/// delivered is kept in the save as it changes (events/gifts/pending_gifts.h).
class GiftSystem : public MonoSingleton<GiftSystem>, public IGiftSystem {
public:
    void ShowGift(GiftArgs args) override;
    GiftItems GetUnpackedData(const GiftArgs& args) const override;
    bool IsGiftActive() const override { return current.has_value(); }
    std::vector<Ref<Object>> CreateDisplayItems(const CustomGiftPack& pack, Object& parent) override;
    void FlyDisplayItem(Object& item) override;
    /// Credits what a run killed before its gifts landed left owed, and shows it again, for show only, once the lobby
    /// is in front. Start-up calls it once the save and the wallet are there.
    void PayLeftOver();
    /// Whether a gift asked for and not yet delivered writes a mark on `key` at its delivery: a gift that it keeps
    /// from coming again is not offered meanwhile.
    bool OwesMark(std::string_view key) const;

    /// Null while no gift is on screen.
    const GiftData* CurrentData() const { return current ? &current->data : nullptr; }
    int QueuedGifts() const { return static_cast<int>(giftsQueue.size()); }
    GiftViewType ViewState() const { return viewState; }
    void SetViewState(GiftViewType state) { viewState = state; }

    // For the popup, which names the gift it shows by the serial number of CurrentSerial; calls about another
    // gift are ignored.
    int CurrentSerial() const { return serial; }
    /// The player has sent the items off.
    void ItemsSent(int gift);
    /// The item at `index` of the gift has landed.
    void ItemLanded(int gift, int index);
    bool AllItemsLanded(int gift) const;
    /// The popup has finished and hidden: the next gift may come.
    void PopupClosed(int gift);
    /// The popup went without finishing, as under another popup that replaced everything or with its scene.
    void PopupLost(int gift);

private:
    /// A request with the items that it was worth when it was made.
    struct Asked {
        GiftArgs args;
        GiftItems items;
    };
    struct Shown {
        Asked asked;
        GiftData data;
        std::vector<bool> credited;
        bool sent = false;
        bool reported = false;
        /// Its marks are written.
        bool marked = false;
    };

    void DoOnAwake() override;
    void OnQuit() override;
    void Open(Asked asked);
    void ShowNext();
    void OnSaveRestored();
    /// Writes down what is owed now, in the frame of the change.
    void StorePending() const;
    void CreditRest(Shown& gift);
    void Credit(Shown& gift, int index);
    void ReportIfDone(Shown& gift);

    std::optional<Shown> current;
    std::deque<Asked> giftsQueue;
    GiftViewType viewState = GiftViewType::prepare;
    int serial = 0;
    /// A lost gift waits for the lobby to be in front again.
    bool waitingForLobby = false;
};

/// What app/registry.cpp provides as the IGiftSystem: it finds or makes the gift system, which lives on a kept object.
class GiftSystemDoor : public IGiftSystem {
public:
    void ShowGift(GiftArgs args) override { Global<GiftSystem>().ShowGift(std::move(args)); }
    GiftItems GetUnpackedData(const GiftArgs& args) const override {
        return Global<GiftSystem>().GetUnpackedData(args);
    }
    bool IsGiftActive() const override { return Global<GiftSystem>().IsGiftActive(); }
    std::vector<Ref<Object>> CreateDisplayItems(const CustomGiftPack& pack, Object& parent) override {
        return Global<GiftSystem>().CreateDisplayItems(pack, parent);
    }
    void FlyDisplayItem(Object& item) override { Global<GiftSystem>().FlyDisplayItem(item); }
};

}  // namespace vantorel

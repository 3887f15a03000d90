/*
 * Holds one current gift and a queue, and moves each request from asked for, to shown, to
 * credited. ShowGift unpacks the request and opens or queues it; the popup then reports back, and
 * PopupClosed or PopupLost frees the place for the next. Credit and ReportIfDone do the paying for
 * shown gifts, while PayLeftOver pays what an earlier run still owed. StorePending rebuilds the
 * saved list from the current gift and the queue, so it has to run after those have changed. Popup
 * calls carry a serial number, and a number that is not the latest has no effect.
 */
#include "events/gifts/gift_system.h"

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/model/gift_tables.h"
#include "core/popups/open_popup.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "events/gifts/gift_items.h"
#include "events/gifts/gift_marks.h"
#include "events/gifts/gift_popup.h"
#include "events/gifts/pending_gifts.h"
#include "lobby/lobby_controller.h"

namespace vantorel {
namespace {

// A pack that cannot be read gives an empty list, so the request still goes on, with no items from
// that pack.
GiftItems PackItems(GiftPack pack) {
    try {
        return Global<AppModel>().GeneralCsv.Table<GiftPacksTable>().Pack(pack);
    } catch (const std::exception& error) {
        LogError("The gift packs cannot be read: {}", error.what());
        return {};
    }
}

/// The key, or empty for one that has no text.
std::string CheckedKey(const std::string& key) {
    // An empty key is a gift without that text and passes without a log line.
    if (key.empty() || Global<Localization>().HasKey(key)) return key;
    LogError("A gift is titled with {}, which has no text", key);
    return {};
}

/// Only items that can be shown and credited.
GiftItems Known(GiftItems items) {
    std::erase_if(items, [](const auto& item) {
        // GiftItemBase gives an empty name for what is no gift item. Such items are dropped here,
        // and the rest of the gift goes on.
        if (!GiftItemBase(item.first).empty()) return false;
        LogError("A gift holds {}, which is no gift item", item.first);
        return true;
    });
    return items;
}

bool LobbyInFront() {
    const Ref<LobbyController> lobby = LobbyController::instance();
    return lobby && lobby->GetObject().IsActiveInHierarchy();
}

}  // namespace

void GiftSystem::DoOnAwake() {
    GetEvent<LobbyFullyPreparedEvent>().Subscribe(this, [this] {
        // The flag is cleared as it is read, so later lobby events do not call ShowNext again
        // until something waits anew.
        if (std::exchange(waitingForLobby, false)) ShowNext();
    });
    GetEvent<SaveRestoredEvent>().Subscribe(this, [this] { OnSaveRestored(); });
}

void GiftSystem::ShowGift(GiftArgs args) {
    GiftItems items = Known(GetUnpackedData(args));
    Asked asked{std::move(args), std::move(items)};
    // While a lost gift waits for the lobby, new ones line up behind it even though nothing is on
    // screen.
    if (current || waitingForLobby) {
        giftsQueue.push_back(std::move(asked));
    } else {
        Open(std::move(asked));
    }
    StorePending();
}

// The restored save says what it is owed: the gifts asked for before it came only show from now on.
void GiftSystem::OnSaveRestored() {
    // Both copies of the flag are needed: Credit reads the one in `data`, while StorePending and
    // ReportIfDone read the one in the request.
    if (current) current->asked.args.displayOnly = current->data.displayOnly = true;
    for (Asked& waiting : giftsQueue) waiting.args.displayOnly = true;
    PayLeftOver();
}

void GiftSystem::PayLeftOver() {
    std::vector<PendingGift> owed = PendingGifts::Load();
    for (const PendingGift& gift : owed) {
        Log("A gift of {} that the last run did not finish is credited now", gift.sender);
        for (const auto& [name, count] : gift.items) {
            try {
                ApplyGift(name, count);
            } catch (const std::exception& error) {
                // A failing item is logged and skipped, so it holds up neither the other items nor
                // the marks.
                LogError("The pending gift item {} cannot be credited: {}", name, error.what());
            }
        }
        // Delivered now, in the frame that credits the items.
        WriteGiftMarks(gift.marks);
    }
    // Replaces the loaded list with what is owed now, so the gifts just paid are not paid again at
    // the next start. The repeats queued below are display-only and are never stored.
    StorePending();
    // Shown again, so that the player sees what came; the items are the player's already.
    for (PendingGift& gift : owed) {
        // A gift that owed only marks has nothing to show.
        if (gift.items.empty()) continue;
        CustomGiftPack pack;
        pack.Add(std::move(gift.items));
        GiftArgs again(std::move(pack));
        again.AddTitle(gift.title).SetGiftboxType(gift.box).SetPopupMode(PopupOpenMode::AddToQueue).SetDisplayOnly();
        GiftItems items = again.customGiftPack.Data();
        giftsQueue.push_back({std::move(again), std::move(items)});
    }
    // With a gift on screen, the queue moves on when its popup ends.
    if (current || giftsQueue.empty()) return;
    if (LobbyInFront()) return ShowNext();
    waitingForLobby = true;
}

// Leaves out display-only gifts and credited items: of three items credited {true, false, true},
// only the second is stored. Marks stay owed until they are written, even if no item is left.
void GiftSystem::StorePending() const {
    std::vector<PendingGift> owed;
    const auto add = [&owed](const Asked& asked, const std::vector<bool>& credited, bool marked) {
        if (asked.args.displayOnly) return;
        PendingGift gift{.title = asked.args.title, .box = asked.args.giftboxType, .sender = asked.args.sender};
        for (std::size_t i = 0; i < asked.items.size(); ++i) {
            if (i >= credited.size() || !credited[i]) gift.items.push_back(asked.items[i]);
        }
        if (!marked) gift.marks = asked.args.marks;
        if (!gift.items.empty() || !gift.marks.empty()) owed.push_back(std::move(gift));
    };
    if (current) add(current->asked, current->credited, current->marked);
    // A waiting gift has no credits yet, and the empty list makes each of its items count as owed.
    for (const Asked& waiting : giftsQueue) add(waiting, {}, false);
    PendingGifts::Store(owed);
}

bool GiftSystem::OwesMark(std::string_view key) const {
    const auto owes = [key](const Asked& asked) {
        return !asked.args.displayOnly &&
               std::ranges::find(asked.args.marks, key, &GiftMark::key) != asked.args.marks.end();
    };
    return (current && !current->marked && owes(current->asked)) || std::ranges::any_of(giftsQueue, owes);
}

GiftItems GiftSystem::GetUnpackedData(const GiftArgs& args) const {
    switch (args.packType) {
        case GiftArgs::PackType::fromCSV:
            return PackItems(args.giftPackCSV);
        case GiftArgs::PackType::custom:
            return args.customGiftPack.Data();
        // Sums equal names across the packs, in order of first appearance: {A 2, B 1} and {A 3}
        // give {A 5, B 1}.
        case GiftArgs::PackType::combinedCSV: {
            GiftItems sum;
            for (const GiftPack pack : args.combinedGiftPackesCSV) {
                for (const auto& [name, count] : PackItems(pack)) {
                    const auto found = std::ranges::find(sum, name, &GiftItems::value_type::first);
                    if (found != sum.end()) {
                        found->second += count;
                    } else {
                        sum.emplace_back(name, count);
                    }
                }
            }
            return sum;
        }
    }
    throw std::out_of_range("packType");
}

void GiftSystem::Open(Asked asked) {
    const GiftArgs& args = asked.args;
    const PopupOpenMode mode = args.popupOpenMode;
    // The request is copied, not moved, because `args` still refers to it, and PopupLost needs it
    // whole to queue the gift again.
    Shown gift{.asked = asked,
               .data = {.titleKey = CheckedKey(args.title),
                        .subtitleKey = CheckedKey(args.subtitle.first),
                        .subtitlePosition = args.subtitle.second,
                        .giftboxTypeData = args.giftboxType,
                        .giftData = asked.items,
                        .sender = args.sender,
                        .displayOnly = args.displayOnly}};
    gift.credited.assign(gift.data.giftData.size(), false);
    current = std::move(gift);
    viewState = GiftViewType::prepare;
    // The current gift and its new number must be in place before the popup opens, as the popup
    // reads the data when it awakes and reports under that number.
    ++serial;
    OpenPopup(GiftSystemUI::Creator(serial), mode);
}

void GiftSystem::ShowNext() {
    if (current || giftsQueue.empty()) return;
    Asked next = std::move(giftsQueue.front());
    giftsQueue.pop_front();
    Open(std::move(next));
}

void GiftSystem::ItemsSent(int gift) {
    if (current && gift == serial) current->sent = true;
}

void GiftSystem::ItemLanded(int gift, int index) {
    if (!current || gift != serial) return;
    Credit(*current, index);
    ReportIfDone(*current);
}

bool GiftSystem::AllItemsLanded(int gift) const {
    // A gift that is no longer current counts as landed, so a popup waiting on it is not held up.
    return !current || gift != serial || std::ranges::all_of(current->credited, [](bool done) { return done; });
}

void GiftSystem::Credit(Shown& gift, int index) {
    if (gift.credited.at(static_cast<std::size_t>(index))) return;
    // Marked before the credit, because StorePending below reads these flags to leave the item
    // out. A second call for the same index returns above.
    gift.credited[static_cast<std::size_t>(index)] = true;
    const auto& [name, count] = gift.data.giftData[static_cast<std::size_t>(index)];
    if (!gift.data.displayOnly) {
        ApplyGift(name, count);
        // The credit and the end of the debt reach the save together.
        StorePending();
    }
    // Display-only items raise the event too, though nothing is credited for them.
    GetEvent<GSOnGiftDeliveredGameEvent>().InvokeForGlobal(name);
}

void GiftSystem::CreditRest(Shown& gift) {
    for (int i = 0; i < static_cast<int>(gift.credited.size()); ++i) Credit(gift, i);
    // A gift without items never reaches ReportIfDone through ItemLanded, so its marks and its
    // report come from here.
    ReportIfDone(gift);
}

void GiftSystem::ReportIfDone(Shown& gift) {
    // Runs after each landing but passes only once, when the last item has been credited.
    if (gift.reported || !std::ranges::all_of(gift.credited, [](bool done) { return done; })) return;
    gift.reported = true;
    if (!gift.asked.args.displayOnly && !std::exchange(gift.marked, true)) {
        // Delivered: the marks and the end of the debt reach the save with the last item's credit.
        WriteGiftMarks(gift.asked.args.marks);
        StorePending();
    }
    GetEvent<AllGiftsDeliveredEvent>().InvokeForGlobal(gift.data.sender);
}

void GiftSystem::PopupClosed(int gift) {
    if (!current || gift != serial) return;
    CreditRest(*current);
    current.reset();
    // The popup is still going; the next one opens once it has gone.
    After(this, 0, [this] { ShowNext(); });
}

void GiftSystem::PopupLost(int gift) {
    if (!current || gift != serial) return;
    if (current->sent) {
        // The player has seen the items set off, so they are due.
        CreditRest(*current);
    } else {
        Asked again = current->asked;
        again.args.popupOpenMode = PopupOpenMode::AddToQueue;
        // Goes ahead of the gifts that were already waiting. Nothing was credited before the items
        // were sent, so the debt in the save stays as it is.
        giftsQueue.push_front(std::move(again));
    }
    current.reset();
    // Put off as in PopupClosed. If the lobby is not in front, the queue rests until
    // LobbyFullyPreparedEvent.
    After(this, 0, [this] {
        if (LobbyInFront()) return ShowNext();
        waitingForLobby = true;
    });
}

// Pays everything at once, without popups: first what is left of the current gift, then each
// waiting one through a temporary Shown.
void GiftSystem::OnQuit() {
    if (current) CreditRest(*current);
    current.reset();
    while (!giftsQueue.empty()) {
        Shown waiting{.asked = std::move(giftsQueue.front())};
        // Taken off the queue before it is credited, so that the lists stored meanwhile no longer
        // count it as owed.
        giftsQueue.pop_front();
        waiting.data = {.giftData = waiting.asked.items,
                        .sender = waiting.asked.args.sender,
                        .displayOnly = waiting.asked.args.displayOnly};
        waiting.credited.assign(waiting.data.giftData.size(), false);
        CreditRest(waiting);
    }
    // Nothing is current or queued by now, so this stores an empty list and the next start owes
    // nothing.
    StorePending();
}

std::vector<Ref<Object>> GiftSystem::CreateDisplayItems(const CustomGiftPack& pack, Object& parent) {
    std::vector<Ref<Object>> items;
    for (const auto& [name, count] : Known(pack.Data())) {
        items.emplace_back(GiftItemView::Create(parent, name, count).GetObject());
    }
    return items;
}

void GiftSystem::FlyDisplayItem(Object& item) {
    // The empty callback means that landing credits nothing, and an object without a GiftItemView
    // is left alone.
    if (auto* view = item.Get<GiftItemView>()) view->DeliverTo(ui::CanvasOf(item), [] {});
}

}  // namespace vantorel

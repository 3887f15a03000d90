#include "events/gifts/gift_system.h"

#include "core/model/app_model.h"
#include "core/model/gift_tables.h"
#include "core/popups/open_popup.h"
#include "core/ui/kit.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "events/gifts/gift_items.h"
#include "events/gifts/gift_popup.h"
#include "lobby/lobby_controller.h"

namespace vantorel {
namespace {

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
    if (key.empty() || Global<Localization>().HasKey(key)) return key;
    LogError("A gift is titled with {}, which has no text", key);
    return {};
}

/// Only items that can be shown and credited.
GiftItems Known(GiftItems items) {
    std::erase_if(items, [](const auto& item) {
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
        if (std::exchange(waitingForLobby, false)) ShowNext();
    });
}

void GiftSystem::ShowGift(GiftArgs args) {
    if (current || waitingForLobby) {
        giftsQueue.push_back(std::move(args));
        return;
    }
    Open(std::move(args));
}

GiftItems GiftSystem::GetUnpackedData(const GiftArgs& args) const {
    switch (args.packType) {
        case GiftArgs::PackType::fromCSV:
            return PackItems(args.giftPackCSV);
        case GiftArgs::PackType::custome:
            return args.customGiftPack.Data();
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

void GiftSystem::Open(GiftArgs args) {
    Shown gift{.args = args,
               .data = {.titleKey = CheckedKey(args.title),
                        .subtitleKey = CheckedKey(args.subtitle.first),
                        .subtitlePosition = args.subtitle.second,
                        .giftboxTypeData = args.giftboxType,
                        .giftData = Known(GetUnpackedData(args)),
                        .sender = args.sender,
                        .displayOnly = args.displayOnly}};
    gift.credited.assign(gift.data.giftData.size(), false);
    current = std::move(gift);
    viewState = GiftViewType::prepare;
    ++serial;
    OpenPopup(GiftSystemUI::Creator(serial), args.popupOpenMode);
}

void GiftSystem::ShowNext() {
    if (current || giftsQueue.empty()) return;
    GiftArgs next = std::move(giftsQueue.front());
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
    return !current || gift != serial || std::ranges::all_of(current->credited, [](bool done) { return done; });
}

void GiftSystem::Credit(Shown& gift, int index) {
    if (gift.credited.at(static_cast<std::size_t>(index))) return;
    gift.credited[static_cast<std::size_t>(index)] = true;
    const auto& [name, count] = gift.data.giftData[static_cast<std::size_t>(index)];
    if (!gift.data.displayOnly) ApplyGift(name, count);
    GetEvent<GSOnGiftDeliveredGameEvent>().InvokeForGlobal(name);
}

void GiftSystem::CreditRest(Shown& gift) {
    for (int i = 0; i < static_cast<int>(gift.credited.size()); ++i) Credit(gift, i);
    ReportIfDone(gift);
}

void GiftSystem::ReportIfDone(Shown& gift) {
    if (gift.reported || !std::ranges::all_of(gift.credited, [](bool done) { return done; })) return;
    gift.reported = true;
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
        GiftArgs again = current->args;
        again.popupOpenMode = PopupOpenMode::AddToQueue;
        giftsQueue.push_front(std::move(again));
    }
    current.reset();
    After(this, 0, [this] {
        if (LobbyInFront()) return ShowNext();
        waitingForLobby = true;
    });
}

void GiftSystem::OnQuit() {
    if (current) CreditRest(*current);
    current.reset();
    while (!giftsQueue.empty()) {
        Shown waiting{.args = giftsQueue.front()};
        giftsQueue.pop_front();
        waiting.data = {.giftData = Known(GetUnpackedData(waiting.args)),
                        .sender = waiting.args.sender,
                        .displayOnly = waiting.args.displayOnly};
        waiting.credited.assign(waiting.data.giftData.size(), false);
        CreditRest(waiting);
    }
}

std::vector<Ref<Object>> GiftSystem::CreateDisplayItems(const CustomGiftPack& pack, Object& parent) {
    std::vector<Ref<Object>> items;
    for (const auto& [name, count] : Known(pack.Data())) {
        items.emplace_back(GiftItemView::Create(parent, name, count).GetObject());
    }
    return items;
}

void GiftSystem::FlyDisplayItem(Object& item) {
    if (auto* view = item.Get<GiftItemView>()) view->DeliverTo(ui::CanvasOf(item), [] {});
}

}  // namespace vantorel

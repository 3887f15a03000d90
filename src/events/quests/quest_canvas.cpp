/*
 * Shows the quests popup with a daily and a general page, pays gems for finished quests and swaps
 * a daily quest for a watched video. The rows are built once and then redrawn from the quests
 * service whenever it reports a change; a row keeps only its index and what it last showed, and
 * the service holds the real state. A claim checks the row against the service, pays the wallet,
 * starts the gem flight as mere display and then has the service mark or replace the quest.
 * Closing the popup can lead on to a welcome gift.
 */
#include "events/quests/quest_canvas.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/events/core_events.h"
#include "core/motion/prize_flight.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/gifts.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "events/quests/quests_service.h"
#include "lobby/lobby_controller.h"
#include "lobby/top_menu/top_menu.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

constexpr Vec2 kPanelSize{1560, 930};
constexpr Vec2 kPageSize{1480, 690};
constexpr Vec2 kRowSize{1440, 124};
constexpr Vec2 kTabSize{340, 92};
constexpr float kRowGap = 10;
// Caps the pieces that fly, not the gems paid: a reward of 25 flies as 10 pieces and a reward of 4
// as 4.
constexpr int kMostFlyingGems = 10;
constexpr float kGemGapSeconds = 0.1f;
constexpr float kCollectSoundSeconds = 2.8f;
constexpr char kRefreshPlacement[] = "reqfreshdailyquest";

// The popup opened last. Code that runs after a video finds the popup through this, and must allow
// for its being empty.
Ref<QuestCanvas>& LatestCanvas() {
    return Global<Ref<QuestCanvas>>();
}

QuestsService* Service() {
    return FindGlobal<QuestsService>();
}

void RefreshTopMenuMarker() {
    Global<IQuestsService>().FireQuestsUpdated();
}

/// The lobby's gem counter, when the lobby is there.
Object* GemCounter() {
    const Ref<TopMenu> menu = TopMenu::instance();
    if (!menu) return nullptr;
    // Found by its object name, so renaming the counter would end the flights. A hidden counter is
    // skipped and counts as missing.
    return FindObject(&menu->GetObject(), Inactive::Skip, [](Object& object) { return object.Name() == "Gems"; });
}

/// Flies the gems to the lobby's counter; they were paid before it starts. It belongs to the lobby, so it ends
/// even if the popup goes first.
Task<> FlyGems(Owner& /*owner*/, Vec2 from, int gemsBefore, int gems) {
    SoundManager::PlaySFXSound("QuestSound");
    // Without a counter nothing flies, but both sounds still play.
    Object* counter = GemCounter();
    Label* value = counter ? FindInChildren<Label>(*counter, Inactive::Include) : nullptr;
    const int pieces = std::min(gems, kMostFlyingGems);
    if (counter) {
        // Shared, so that every copy of the turn function below draws from one sequence. Seeding
        // with the balance gives the same swings for the same balance.
        const auto swing = std::make_shared<Random>(static_cast<std::uint64_t>(gemsBefore));
        const PrizeFlight flight{
            .prize = "Gems",
            .count = pieces,
            .start = from,
            .to = counter,
            .turn =
                [swing](int) {
                    return Vec2{swing->Range(-6.f, -4.f), 2};
                },
            .counting = PrizeCounting{.label = value, .from = gemsBefore, .to = gemsBefore + gems, .byPiece = true}};
        co_await FlyPrizes(flight);
    }
    // More pieces leave a shorter pause before the closing sound: 10 pieces leave 2.8 - 1.0 = 1.8
    // seconds, 4 pieces leave 2.4.
    const float rest = kCollectSoundSeconds - kGemGapSeconds * static_cast<float>(pieces);
    co_await Seconds(rest);
    SoundManager::PlaySFXSound("GemsCollect");
}

Owner& FlightOwner(QuestCanvas& canvas) {
    // The lobby comes first because it outlasts the popup; the popup owns the flight only when
    // there is no lobby.
    if (const Ref<LobbyController> lobby = LobbyController::instance()) return lobby->GetObject();
    return canvas.GetObject();
}

}  // namespace

std::string QuestCountdownText(TimeSpan left) {
    // A reset time already passed shows as zero until the service moves it on.
    if (left < TimeSpan::zero()) left = TimeSpan::zero();
    // Parts of a second are cut off, not rounded, and the numbers are not padded: 1 hour, 4
    // minutes and 5.9 seconds read "1h 4m 5s".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
    const std::chrono::hh_mm_ss time(seconds % std::chrono::days(1));
    return fmt::format("{}h {}m {}s", time.hours().count(), time.minutes().count(), time.seconds().count());
}

// Must run before the Update methods and ShowTitleAndIcon, which write to the widgets made here.
void QuestItem::Build(bool withRefresh) {
    Object& card = ui::Panel(GetObject(), "Card", "ui/card", {.size = kRowSize});
    Object& iconTile =
        ui::Panel(card, "IconTile", "ui/inset", {.anchor = anchor::kLeft, .at = {16, 0}, .size = {100, 100}});
    imgItem = ui::Icon(iconTile, "ui/star", {.size = {80, 80}});
    txtItemName = ui::Value(card, "Title", ui::Aligned(ui::Sized(ui::kBody, 36), TextAlign::Left),
                            {.anchor = anchor::kTopLeft, .at = {136, -10}, .size = {620, 56}});
    itemSlider = ui::ProgressBar(card, "Progress", ui::Tint::Green,
                                 {.anchor = anchor::kBottomLeft, .at = {136, 14}, .size = {560, 46}});
    txtSliderValue = ui::Value(itemSlider->GetObject(), "Count", ui::Sized(ui::kCaption, 32), {.size = {540, 46}});

    Object& reward = ui::Row(card, 6, {.anchor = anchor::kRight, .at = {-420, 0}});
    ui::Icon(reward, "ui/gem", {.size = {70, 70}});
    txtGemCount = ui::Value(reward, "Gems", ui::Sized(ui::kHeading, 46), {.size = {110, 70}});

    btnGemCanvas = ui::TextButton(card, "Claim", "quest_claim", ui::Tint::Green,
                                  {.anchor = anchor::kRight, .at = {-120, 0}, .size = {270, 100}});
    // Lies in the claim button's area; UpdateProgress shows either the button or this tick, never
    // both.
    tik = ui::Icon(card, "ui/check_round", {.anchor = anchor::kRight, .at = {-210, 0}, .size = {96, 96}}).GetObject();
    // General rows have no refresh button and leave the reference empty, so only code for daily
    // rows may use it.
    if (withRefresh) {
        btnRefresh = ui::RoundButton(card, "Refresh", "ui/retry", ui::Tint::Purple,
                                     {.anchor = anchor::kRight, .at = {-14, 0}, .size = {96, 96}});
    }
}

void QuestItem::UpdateProgress(int current, int target) {
    currentProgress = current;
    targetProgress = target;
    // A progress of -1 stands for a quest whose reward has been taken: a full bar, the tick, and
    // no button to claim with.
    if (current == -1) {
        itemSlider->SetShare(1);
        txtSliderValue->SetText(fmt::format("{}/{}", target, target));
        btnGemCanvas->SetInteractable(false);
        tik->SetActive(true);
        btnGemCanvas->GetObject().SetActive(false);
        return;
    }
    tik->SetActive(false);
    btnGemCanvas->GetObject().SetActive(true);
    // Progress beyond the target is shown as the target: 7 of 5 reads "5/5" and can be claimed,
    // while 2 of 5 fills the bar to 0.4 and cannot.
    const int shown = std::min(current, target);
    btnGemCanvas->SetInteractable(shown >= target);
    // A target of 0 would divide by zero, so it counts as a full bar.
    itemSlider->SetShare(target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.f);
    txtSliderValue->SetText(fmt::format("{}/{}", shown, target));
}

void QuestItem::UpdateReward(int gems) {
    gemCount = gems;
    txtGemCount->SetText(fmt::format("x{}", gems));
}

void QuestItem::ShowTitleAndIcon(std::string_view titleKey, std::string_view icon) {
    txtItemName->SetKey(titleKey);
    imgItem->SetSprite(Sprite(icon));
}

void QuestCanvas::Open() {
    OpenPopup(CreatorOf<QuestCanvas>(LobbyButtonsGroup::TopPanel), PopupOpenMode::Replace);
}

Ref<QuestCanvas> QuestCanvas::Instance() {
    return LatestCanvas();
}

Object& QuestCanvas::AddPage(Object& holder, std::string name, bool daily) {
    Object& page = ui::Fill(holder, std::move(name));
    Object& column = ui::Column(page, kRowGap);
    // Both pages get the same number of rows, and a row's index is the index of its quest in the
    // service. DrawRows hides the rows that have no quest.
    for (int i = 0; i < QuestsService::DailyQuestCount; ++i) {
        Object& rowObject = ui::Box(column, fmt::format("{}{}", daily ? "Daily" : "General", i), {.size = kRowSize});
        QuestItem& row = rowObject.Add<QuestItem>();
        row.Build(daily);
        row.questIndex = i;
        row.isDaily = daily;
        // The function keeps a reference to the row, which is a descendant of this popup and is
        // made once, in Awake.
        row.btnGemCanvas->OnTap(this, [this, &row] { Claim(row); });
        if (daily) {
            dailyQuests[i] = row;
            row.btnRefresh->OnTap(this, [this, &row] { Refresh(row); });
        } else {
            generalQuests[i] = row;
        }
    }
    return page;
}

void QuestCanvas::Awake() {
    // Set first and without a test, so a newer popup takes the place of an older one.
    LatestCanvas() = Ref(this);
    Object& body = MakeFrame({.title = "quests_title", .size = kPanelSize, .tint = ui::Tint::Blue});
    Object& tabs = ui::Row(body, 12, {.anchor = anchor::kTopLeft, .at = {40, -8}});
    dailyTab = ui::Tab(tabs, "DailyTab", "quests_daily", {.size = kTabSize});
    generalTab = ui::Tab(tabs, "GeneralTab", "quests_general", {.size = kTabSize});
    // The badge's parent is kept so that CheckForQuest switches the whole badge and not just the
    // part that ui::Badge returns.
    dailyQuestGemsIcon = ui::Badge(dailyTab->GetObject()).GetObject().Parent();
    generalQuestGemsIcon = ui::Badge(generalTab->GetObject()).GetObject().Parent();

    Object& timer = ui::Row(body, 8, {.anchor = anchor::kTopRight, .at = {-40, -20}});
    ui::Icon(timer, "ui/clock", {.size = {60, 60}});
    ui::Text(timer, "quests_renew", ui::Sized(ui::kNote, 30), {.size = {310, 60}});
    txtTimer = ui::Value(timer, "Timer", ui::Sized(ui::kHeading, 40), {.size = {250, 60}});

    Object& pages = ui::Panel(body, "Pages", "ui/inset", {.anchor = anchor::kBottom, .size = kPageSize});
    dailyQuestPanel = AddPage(pages, "DailyPage", true);
    generalQuestPanel = AddPage(pages, "GeneralPage", false);
    dailyTab->clicked.Subscribe(this, [this] { ShowDailyQuest(); });
    generalTab->clicked.Subscribe(this, [this] { ShowGeneralQuest(); });

    // Covers the popup with the offer to swap a quest for a video. It is built once and stays
    // inactive until Refresh shows it.
    watchAdsPop = ui::Shade(GetObject());
    watchAdsPop->SetName("RefreshOffer");
    Object& offer = ui::Panel(*watchAdsPop, "Offer", "ui/panel", {.size = {900, 480}});
    ui::Text(offer, "quests_refresh_title", ui::kHeading, {.anchor = anchor::kTop, .at = {0, -40}, .size = {800, 70}});
    ui::Text(offer, "quests_refresh_text", ui::kBody, {.at = {0, 40}, .size = {800, 140}});
    Object& buttons = ui::Row(offer, 30, {.anchor = anchor::kBottom, .at = {0, 40}});
    ui::TextButton(buttons, "Cancel", "quests_refresh_no", ui::Tint::Red, {.size = {300, 110}}).OnTap(this, [this] {
        watchAdsPop->SetActive(false);
    });
    ui::IconTextButton(buttons, "Watch", "ui/video", "quests_refresh_watch", ui::Tint::Purple, {.size = {380, 110}})
        .OnTap(this, &QuestCanvas::WatchAd);
    watchAdsPop->SetActive(false);

    ShowDailyQuest();
    CheckForQuest();
}

void QuestCanvas::OnEnable() {
    // Both subscriptions last only while the popup is enabled. Changes made in the meantime are
    // not heard, which is why the rows and the countdown are drawn at once below.
    Global<IQuestsService>().OnQuestUpdated.Subscribe(WhileEnabled(), [this] { DrawRows(); });
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { DrawCountdown(); });
    DrawRows();
    DrawCountdown();
}

void QuestCanvas::DrawRows() {
    QuestsService* service = Service();
    if (!service) return;
    const QuestsSettings& settings = Global<QuestsSettings>();
    // An error stops the drawing at that row and leaves the later ones as they were; the tab
    // badges are still brought up to date after it.
    try {
        for (const Ref<QuestItem>& row : dailyQuests) {
            const DailyQuestProgress* quest = service->GetDailyProgressByIndex(row->questIndex);
            row->GetObject().SetActive(quest != nullptr);
            if (!quest) continue;
            // Remembers which quest the player sees in this row. Claim compares it with the
            // service, so a tap meant for one quest cannot claim another that has taken its index.
            row->shownKind = static_cast<int>(quest->questTypeTyped);
            row->UpdateReward(quest->reward);
            // A rewarded daily quest keeps its row until it is replaced, and is passed on as -1 to
            // show the tick.
            row->UpdateProgress(quest->rewarded ? -1 : quest->progress, quest->target);
            // Only an unfinished quest can be swapped; a finished one is there to be claimed.
            row->btnRefresh->GetObject().SetActive(!quest->rewarded && !quest->IsCompleted());
            // A kind without an entry in the settings leaves the row's former title and icon in
            // place.
            if (const auto* entry = settings.GetDailyQuest(quest->questTypeTyped)) {
                row->ShowTitleAndIcon(entry->questNameLocalizationKey, entry->questIcon);
            }
        }
        for (const Ref<QuestItem>& row : generalQuests) {
            const GeneralQuestProgress* quest = service->GetGeneralProgressByIndex(row->questIndex);
            row->GetObject().SetActive(quest != nullptr);
            if (!quest) continue;
            row->shownKind = static_cast<int>(quest->questTypeTyped);
            // There is no rewarded state to look at here: a claimed general quest is replaced at
            // once by GetGeneralQuestReward.
            row->UpdateProgress(quest->progress, quest->target);
            row->UpdateReward(quest->reward);
            if (const auto* entry = settings.GetGeneralQuest(quest->questTypeTyped)) {
                row->ShowTitleAndIcon(entry->questNameLocalizationKey, entry->questIcon);
            }
        }
    } catch (const std::exception& error) {
        LogError("The quests cannot be drawn: {}", error.what());
    }
    CheckForQuest();
}

void QuestCanvas::DrawCountdown() {
    // Without the service the last text stays.
    if (QuestsService* service = Service()) txtTimer->SetText(QuestCountdownText(service->NextResetTime() - Now()));
}

void QuestCanvas::CheckForQuest() {
    const IQuestsService& service = Global<IQuestsService>();
    dailyQuestGemsIcon->SetActive(service.IsAnyDailyQuestToClaimReward());
    generalQuestGemsIcon->SetActive(service.IsAnyGeneralQuestCompleted());
}

void QuestCanvas::ShowDailyQuest() {
    dailyTab->SetOn(true);
    generalTab->SetOn(false);
    dailyQuestPanel->SetActive(true);
    generalQuestPanel->SetActive(false);
    // The parent is the whole timer row, with its clock and caption. It belongs to the daily page
    // and is hidden with it.
    txtTimer->GetObject().Parent()->SetActive(true);
}

void QuestCanvas::ShowGeneralQuest() {
    dailyTab->SetOn(false);
    generalTab->SetOn(true);
    dailyQuestPanel->SetActive(false);
    generalQuestPanel->SetActive(true);
    txtTimer->GetObject().Parent()->SetActive(false);
}

// The gems are the player's the moment the claim is accepted; the flight only shows them.
void QuestCanvas::Claim(QuestItem& row) {
    QuestsService* service = Service();
    // The button's state is tested here too, so a row that is not finished or already claimed is
    // turned away before the service is asked.
    if (!service || IsClosing() || !row.btnGemCanvas->IsInteractable()) return;
    const QuestProgress* quest = nullptr;
    if (row.isDaily) {
        const DailyQuestProgress* daily = service->GetDailyProgressByIndex(row.questIndex);
        // The quest must still be of the kind the row shows and not yet rewarded.
        if (daily && static_cast<int>(daily->questTypeTyped) == row.shownKind && !daily->rewarded) quest = daily;
    } else {
        const GeneralQuestProgress* general = service->GetGeneralProgressByIndex(row.questIndex);
        if (general && static_cast<int>(general->questTypeTyped) == row.shownKind) quest = general;
    }
    // The row was out of date, so nothing is paid and the rows are redrawn from the service.
    if (!quest || !quest->IsCompleted()) return DrawRows();

    SoundManager::PlaySFXSound("ButtonSound");
    // The reward and the title are copied now because both are needed after the quest has been
    // marked or replaced. By then the redraw may have given the row another quest's title, and the
    // event at the end would carry the wrong name.
    const int gems = quest->reward;
    const std::string title = row.txtItemName->Text();
    row.currentProgress = -1;
    Wallet& wallet = Global<Wallet>();
    // Read before the payment, since the flight counts up from it: 50 gems and a reward of 5 count
    // from 50 to 55.
    const int gemsBefore = wallet.TotalGems();
    wallet.AddGems(gems);
    FlyGems(FlightOwner(*this), row.txtGemCount->GetObject().WorldPosition(), gemsBefore, gems);
    // A claimed daily quest stays in its row with a tick, while a general one makes room for the
    // next.
    if (row.isDaily) {
        DailyQuestRewardClaimed(row);
    } else {
        GetGeneralQuestReward(row);
    }
    CheckForQuest();
    RefreshTopMenuMarker();
    const std::string_view eventName =
        row.isDaily ? AllAnalyticsEvents::DailyQuestComplete : AllAnalyticsEvents::GeneralQuestComplete;
    FirebaseManager::SendIfAgreed(eventName, {{title, gems}});
}

void QuestCanvas::DailyQuestRewardClaimed(QuestItem& row) {
    // Relies on Claim having found the service; it is not tested again here. The same holds for
    // GetGeneralQuestReward.
    Service()->SetDailyQuestRewarded(row.questIndex);
    DrawRows();
}

void QuestCanvas::GetGeneralQuestReward(QuestItem& row) {
    Service()->ReplaceGeneralQuest(row.questIndex);
    DrawRows();
}

void QuestCanvas::Refresh(QuestItem& row) {
    if (IsClosing()) return;
    // Only remembers the row and shows the offer. Nothing is swapped until WatchAd's video has
    // been watched.
    questItem = row;
    watchAdsPop->SetActive(true);
}

void QuestCanvas::WatchAd() {
    watchAdsPop->SetActive(false);
    if (!questItem) return;
    // The index is copied and handed on instead of the row, because the popup and its rows may be
    // gone by the time the video ends.
    const int index = questItem->questIndex;
    Global<AdManager>().ShowVideo(kRefreshPlacement, [index] { RefreshDailyQuest(index); });
}

void QuestCanvas::RefreshDailyQuest(int index) {
    // The service makes the swap whether or not a popup is open. The redraw goes to whichever
    // popup is the latest, not necessarily the one that asked.
    if (QuestsService* service = Service()) service->TryReplaceDailyQuest(index);
    if (const Ref<QuestCanvas> canvas = Instance()) canvas->DrawRows();
}

void QuestCanvas::CloseButtonClick() {
    if (IsClosing()) return;
    // Decided before the close begins, so nothing that the closing sets off can change the answer.
    const bool givesWelcomeGift = !GPrefs::HasKey(SaveKeys::freeUnlimitedLifeEndTime);
    const Task<> closing = HideWithEvent();
    if (!givesWelcomeGift) return;
    // The gift opens once this popup has gone, so that replacing it cannot cut the close short.
    [](Task<> closed) -> Task<> {
        // The task comes in as a parameter, which the coroutine's frame keeps. A capture would
        // belong to the lambda object, which is gone as soon as this statement ends, while the
        // wait goes on.
        co_await closed;
        // Nothing awaits this coroutine, so an error is logged here, where it can still be named.
        try {
            // Thirty minutes of unlimited lives, for a player who has never had free ones.
            Global<IGiftSystem>().ShowGift(GiftArgs(GiftPack::UnlimitedLives30)
                                               .AddTitle("welcomeGift")
                                               .SetPopupMode(PopupOpenMode::Replace)
                                               .SetSender("Quests"));
        } catch (const std::exception& error) {
            LogError("The welcome gift cannot be shown: {}", error.what());
        }
    }(closing);
}

void OpenQuestsPopup() {
    QuestCanvas::Open();
}

}  // namespace vantorel

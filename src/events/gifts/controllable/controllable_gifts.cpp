/*
 * Works out, each time the lobby is restored, which free gifts are due, and shows them.
 * GiftsController makes fresh gifts, keeps those whose CheckForReady passes and arms them with
 * ApproveInvoking; the trigger then calls InvokeGift, which sends the request with its sender and
 * marks. The delivery event with the same sender disarms the gift and lets the controller drop it.
 * CheckForReady must run before a gift's data or marks are read, because WelcomeBack and
 * MysteryGift fill their packs there. Two or more ready lobby gifts are not armed but merged into
 * one request.
 */
#include "events/gifts/controllable/controllable_gifts.h"

#include <chrono>

#include "core/catalog/boost_type.h"
#include "core/model/app_model.h"
#include "core/model/boosters_model.h"
#include "core/model/gift_tables.h"
#include "core/model/progress.h"
#include "core/popups/app_facade.h"
#include "core/save/gprefs.h"
#include "core/save/prolog_data_utils.h"
#include "core/save/save_keys.h"
#include "core/save/saved_time.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "events/gifts/gift_system.h"

namespace vantorel {
namespace {

constexpr double kHappyHoursGapHours = 10;
constexpr BoostType kGiftableBoosts[] = {BoostType::BurnProofer, BoostType::EasyCombo, BoostType::InstantCook,
                                         BoostType::PriceDoubler};

/// A gift asked for and not yet delivered will write it.
bool IsOwed(std::string_view key) {
    // Between request and delivery the saved value is still the old one, so without this test a
    // lobby restored in that time would find the same gift ready again.
    return Global<GiftSystem>().OwesMark(key);
}

/// The player's next level counted over the whole game, which is what unlocks a booster for these gifts.
int NextLevelOfGame() {
    return Progress::NextLevel();
}

// A booster without a known unlock level is logged and counts as locked, so the gifts leave it
// out.
bool IsLevelReached(BoostType boost) {
    try {
        return NextLevelOfGame() >= Global<BoostersModel>().GetUnlockLevel(boost);
    } catch (const std::out_of_range& error) {
        LogError("{}", error.what());
        return false;
    }
}

/// The keys that the gifts' marks write, as the accessors below read them.
std::string HappyHoursGiftKey() {
    // Built by appending: g++ 12 at -O1 mistakes the sum of two temporaries for an overflow.
    std::string key(SaveKeys::HappyHours);
    key += SaveKeys::AsGift;
    return key;
}

// The enumerator's name is part of the save key: renaming one loses its stored flag, and the
// mystery gift could then give that booster again.
std::string BoostGiftKey(BoostType boost) {
    return EnumName(boost) + SaveKeys::AsGift;
}

}  // namespace

bool IsBoostGifted(BoostType boost) {
    return GPrefs::GetBool(BoostGiftKey(boost));
}

void SetBoostGifted(BoostType boost, bool isGifted) {
    GPrefs::SetBool(BoostGiftKey(boost), isGifted);
}

// The day-old default lies beyond the ten-hour gap, so a player without a stored time is not held
// back. It is also saved, so this getter can write.
DateTime HappyHours::GiftReached() {
    const std::string key = HappyHoursGiftKey();
    if (const std::optional<DateTime> stored = SavedTime::Take(key)) return *stored;
    const DateTime dayAgo = Now() - std::chrono::days(1);
    SavedTime::Set(key, dayAgo);
    return dayAgo;
}

void HappyHours::SetGiftReached(DateTime time) {
    SavedTime::Set(HappyHoursGiftKey(), time);
}

// A gift's own release.

void ControllableGift::InvokeGift() {
    // The trigger may fire again while the gift is still on its way; only the first call sends a
    // request.
    if (active) return;
    active = true;
    // Subscribed before the request goes out, so that a delivery reported during ShowGift is not
    // missed.
    GetEvent<AllGiftsDeliveredEvent>().Subscribe(this, &ControllableGift::DoOnGiftDelivered);
    ShowGift(BuildGiftArgs().SetSender(Identity()).AddMarks(IndividualEndState()));
}

void ControllableGift::DoOnGiftDelivered(const std::string& sender) {
    // The event reports the deliveries of other senders too.
    if (sender != Identity()) return;
    GetEvent<AllGiftsDeliveredEvent>().Unsubscribe(this, &ControllableGift::DoOnGiftDelivered);
    UnsubscribeFromEvent();
    active = false;
    // The last use of this: a handler may let it go.
    OnGiftApplied.Publish(this);
}

void ControllableGift::Clear() {
    UnsubscribeFromEvent();
}

// Welcome back.

void WelcomeBack::Setup() {
    try {
        for (const auto& [pack, hours] : Global<AppModel>().GeneralCsv.Table<WelcomeBackTable>().rows) {
            // CheckForReady takes the first entry as the lower threshold and the second as the
            // upper, so it depends on the order of the rows.
            thresholds.push_back(hours);
        }
    } catch (const std::exception& error) {
        LogError("No welcome-back gift: {}", error.what());
    }
}

bool WelcomeBack::CheckForReady() {
    if (thresholds.size() < 2 || IsOwed(SaveKeys::LastGameClosedTime)) return false;
    // A missing closing time reads as now, which gives an absence of about zero hours.
    const double offline = TotalHours(Now() - SavedTime::Take(SaveKeys::LastGameClosedTime).value_or(Now()));
    // The upper threshold is tested first, since a longer absence passes both. With thresholds of
    // 8 and 24, for example, 30 hours picks WelcomeBack_2 and 10 hours WelcomeBack_1.
    if (offline >= thresholds[1]) {
        currentCSVPack = GiftPack::WelcomeBack_2;
    } else if (offline >= thresholds[0]) {
        currentCSVPack = GiftPack::WelcomeBack_1;
    } else {
        return false;
    }
    currentRecalculatedPack = {};
    for (const auto& [name, count] : Global<IGiftSystem>().GetUnpackedData(GiftArgs(currentCSVPack))) {
        const std::string base = GiftItemBase(name);
        if (base.starts_with(kUnlimitedGiftItem)) {
            const auto boost = TryParseEnum<BoostType>(std::string_view(base).substr(kUnlimitedGiftItem.size()));
            // Unlimited use of a booster that is still locked is left out. A name that matches no
            // BoostType stays in the pack.
            if (boost && !IsLevelReached(*boost)) continue;
        }
        currentRecalculatedPack.Add(base, count);
    }
    return true;
}

GiftArgs WelcomeBack::BuildGiftArgs() {
    return GiftArgs(currentRecalculatedPack).AddTitle("welcome_back_txt").AddSubTitle("tobrin_small_gift_txt");
}

// The lobby's buttons all show again when its last popup closes; with none open, the gift comes at once.
void WelcomeBack::ApproveInvoking() {
    // This subscription stays even when the gift is shown at once below; the active flag then
    // stops a second request.
    GetEvent<ButtonsHideEvent>().Subscribe(this, &WelcomeBack::TryInvokeGift);
    const Ref<IPopupManager> popups = Global<AppFacade>().CurrentPopupManager();
    if (!popups || !popups->HasPopup()) InvokeGift();
}

void WelcomeBack::UnsubscribeFromEvent() {
    GetEvent<ButtonsHideEvent>().Unsubscribe(this);
}

void WelcomeBack::TryInvokeGift(LobbyButtonsGroup visibleButton) {
    if (visibleButton == LobbyButtonsGroup::AllButtons) InvokeGift();
}

// CheckForReady asks IsOwed about this same key, so the two must change together.
std::vector<GiftMark> WelcomeBack::IndividualEndState() const {
    return {{.key = std::string(SaveKeys::LastGameClosedTime)}};
}

// Happy hours.

bool HappyHours::IsHappyHour(DateTime time) {
    using namespace std::chrono;
    const local_days day = floor<days>(time);
    const int hour = static_cast<int>(floor<hours>(time - day).count());
    const weekday weekDay(day);
    // Midnight to 03:59 counts on each day, which also carries the weekend evenings past midnight:
    // Friday 23:30 and Saturday 02:00 pass, Saturday 21:00 does not.
    if (hour <= 3) return true;
    if (weekDay == Friday) return hour >= 20;
    if (weekDay == Saturday) return hour >= 22;
    return false;
}

bool HappyHours::CheckForReady() {
    if (!PrologDataUtils::IsPrologComplete() || IsOwed(HappyHoursGiftKey())) return false;
    // A gift given on Friday at 21:00 is held back on Saturday at 03:00, after 6 hours, and can
    // come again at 22:00, after 25.
    if (TotalHours(Now() - GiftReached()) < kHappyHoursGapHours) return false;
    return IsHappyHour(Now());
}

GiftArgs HappyHours::BuildGiftArgs() {
    return GiftArgs(GiftPack::UnlimitedLives30).AddTitle("welcome_back_txt");
}

// Unpacks the pack that BuildGiftArgs requests, so that the gift holds the same whether it comes
// alone or merged.
GiftItems HappyHours::GetData() {
    return Global<IGiftSystem>().GetUnpackedData(GiftArgs(GiftPack::UnlimitedLives30));
}

void HappyHours::ApproveInvoking() {
    GetEvent<LobbyFullyPreparedEvent>().Subscribe(this, [this] { InvokeGift(); });
}

void HappyHours::UnsubscribeFromEvent() {
    GetEvent<LobbyFullyPreparedEvent>().Unsubscribe(this);
}

std::vector<GiftMark> HappyHours::IndividualEndState() const {
    return {{.key = HappyHoursGiftKey()}};
}

// The mystery gift.

bool MysteryGift::CheckForReady() {
    pack = {};
    for (const BoostType boost : kGiftableBoosts) {
        // A booster counts as given from the moment its mark is owed, not only once its flag is
        // saved.
        const bool given = IsBoostGifted(boost) || IsOwed(BoostGiftKey(boost));
        if (!given && IsLevelReached(boost)) pack.Add(EnumName(boost), 1);
    }
    return !pack.Data().empty();
}

GiftArgs MysteryGift::BuildGiftArgs() {
    return GiftArgs(pack).AddTitle("mystery_gift");
}

// The play button opens the jobs page at once; the gift follows it and hands the page back when it closes.
void MysteryGift::ApproveInvoking() {
    GetEvent<LobbyPlayButtonClickGameEvent>().Subscribe(this, [this] {
        // Armed only by the tap, so a tablet menu prepared without it does not bring the gift.
        GetEvent<TabletMenuPreparedEvent>().Subscribe(this, [this] {
            GetEvent<TabletMenuPreparedEvent>().Unsubscribe(this);
            InvokeGift();
        });
    });
}

// Both go, because the gift may be disarmed between the tap and the menu.
void MysteryGift::UnsubscribeFromEvent() {
    GetEvent<LobbyPlayButtonClickGameEvent>().Unsubscribe(this);
    GetEvent<TabletMenuPreparedEvent>().Unsubscribe(this);
}

std::vector<GiftMark> MysteryGift::IndividualEndState() const {
    std::vector<GiftMark> marks;
    for (const auto& [name, count] : pack.Data()) {
        if (const auto boost = TryParseEnum<BoostType>(GiftItemBase(name))) {
            marks.push_back({.key = BoostGiftKey(*boost), .value = GiftMarkValue::flag});
        }
    }
    return marks;
}

// The controller.

void GiftsController::LobbyRestored() {
    // Must come before Init, which empties allPacks and so leaves the old gifts out of reach of
    // ClearExistingGifts.
    ClearExistingGifts();
    Init();
    TryToApproveGifts();
}

void GiftsController::Init() {
    allPacks.clear();
    ControllableGiftsRun& run = Global<ControllableGiftsRun>();
    std::vector<std::shared_ptr<ControllableGift>> made;
    // The flag is set whether or not the gift proves ready, so a later lobby in the same run does
    // not measure the absence again.
    if (!std::exchange(run.welcomeBackChecked, true)) made.push_back(std::make_shared<WelcomeBack>());
    made.push_back(std::make_shared<HappyHours>());
    made.push_back(std::make_shared<MysteryGift>());
    for (const auto& gift : made) {
        gift->Setup();
        if (gift->CheckForReady()) allPacks.push_back(gift);
    }
    for (const auto& gift : allPacks) gift->OnGiftApplied.Subscribe(this, &GiftsController::RemoveGift);
}

void GiftsController::TryToApproveGifts() {
    // A lone gift is armed whatever its priority; the sorting matters only from two on.
    if (allPacks.size() == 1) return allPacks.front()->ApproveInvoking();
    if (allPacks.size() >= 2) ReleaseByPriority();
}

// With all three ready, MysteryGift waits for its own trigger while the other two merge. With
// WelcomeBack and MysteryGift only, each is armed by itself.
void GiftsController::ReleaseByPriority() {
    lobbyPacks.clear();
    for (const auto& gift : allPacks) {
        if (gift->GetPriority() == Priority::Lobby) {
            lobbyPacks.push_back(gift);
        } else {
            gift->ApproveInvoking();
        }
    }
    if (lobbyPacks.size() == 1) lobbyPacks.front()->ApproveInvoking();
    if (lobbyPacks.size() >= 2) CumulateTotalLobbyGift();
}

void GiftsController::CumulateTotalLobbyGift() {
    GiftItems sum;
    for (const auto& gift : lobbyPacks) {
        for (const auto& [name, count] : gift->GetData()) {
            // Items of the same name become one entry: 2 from one gift and 3 from another give 5.
            const auto found = std::ranges::find(sum, name, &GiftItems::value_type::first);
            if (found != sum.end()) {
                found->second += count;
            } else {
                sum.emplace_back(name, count);
            }
        }
    }
    lobbyCustomPack = {};
    lobbyCustomPack.Add(std::move(sum));
    // This sender matches no gift's Identity, so the merged gifts do not react to the delivery and
    // stay in allPacks until the next Init.
    GiftArgs merged = GiftArgs(lobbyCustomPack)
                          .AddTitle("welcome_back_txt")
                          .SetPopupMode(PopupOpenMode::AddToQueue)
                          .SetSender("GiftsController");
    // The merged gift's delivery records the end state of each.
    for (const auto& gift : lobbyPacks) merged.AddMarks(gift->IndividualEndState());
    ShowGift(std::move(merged));
}

// The gift is still running its own handler: it goes a frame later.
void GiftsController::RemoveGift(ControllableGift* gift) {
    // The raw pointer is only compared, not followed, so the gift may already be gone when this
    // runs.
    After(this, 0, [this, gift] { std::erase_if(allPacks, [gift](const auto& held) { return held.get() == gift; }); });
}

void GiftsController::ClearExistingGifts() {
    for (const auto& gift : allPacks) gift->Clear();
}

}  // namespace vantorel

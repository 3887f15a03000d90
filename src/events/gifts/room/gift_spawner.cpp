/*
 * Places a tappable gift box in the lobby's active room and pays coins or gems for the videos
 * watched from its panel. The spawner decides whether a box is due from three saved values: the
 * number of videos watched, the time the last series ended and a first-time flag. A tap on the box
 * opens the panel, which counts and credits each video and, when the series is used up, removes
 * the box, restarts the interval and has the spawner check again. The panel reaches the spawner
 * through a global reference set in the spawner's Awake. The spawn points must be set before a
 * check, or no box can be placed.
 */
#include "events/gifts/room/gift_spawner.h"

#include "core/model/app_model.h"
#include "core/model/price_tables.h"
#include "core/model/progress.h"
#include "core/motion/prize_flight.h"
#include "core/popups/open_popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/saved_time.h"
#include "core/sound/sound_manager.h"
#include "core/tables/csv.h"
#include "core/ui/kit.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_controller.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/rooms/room_depth.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/purchases/purchaser.h"

namespace vantorel {
namespace {

constexpr char kFirstTimeKey[] = "GiftSpawn_FirstTime";
constexpr float kHiddenAfterTap = 5;
constexpr float kBoxScale = 0.8f;
/// As long as a prize's flight.
constexpr float kFlightSeconds = kPrizeFlightSeconds;

// Can be empty, so the panel tests it at each use and falls back to an amount of 0 and no reward.
Ref<GiftSpawner>& Instance() {
    return Global<Ref<GiftSpawner>>();
}

// Throws for a cell that is no whole number; Init catches that, so a single bad setting keeps the
// box away.
int WholeSetting(const CsvRow& row, std::string_view name) {
    const auto value = TryParseInt(Trim(Cell(row, name)));
    if (!value) throw FormatError(fmt::format("{} is not a whole number", name));
    return *value;
}

}  // namespace

// The saved state.

int GiftBoxDataUtils::GetWatchedVideosCount() {
    return GPrefs::GetInt(SaveKeys::GiftVideoWatchCount);
}

void GiftBoxDataUtils::SetWatchedVideosCount(int count) {
    GPrefs::SetInt(SaveKeys::GiftVideoWatchCount, count);
}

DateTime GiftBoxDataUtils::GetLastGiftSpawn() {
    // The present time is stored as well as returned. Otherwise every check would start the
    // interval afresh and it would never run out.
    if (const auto date = SavedTime::Take(SaveKeys::GiftSpawn_LastTime)) return *date;
    const DateTime now = Now();
    SetLastGiftSpawn(now);
    return now;
}

void GiftBoxDataUtils::SetLastGiftSpawn(DateTime date) {
    SavedTime::Set(SaveKeys::GiftSpawn_LastTime, date);
}

bool GiftBoxDataUtils::IsFirstTime() {
    // True on a new save, so the first box comes without waiting for an interval. It stays true
    // until the first series of videos is used up.
    return GPrefs::GetBool(kFirstTimeKey, true);
}

void GiftBoxDataUtils::SetFirstTime(bool firstTime) {
    GPrefs::SetBool(kFirstTimeKey, firstTime);
}

// The spawner.

void GiftSpawner::Awake() {
    // The first spawner stays. A second one leaves before it subscribes, so it never answers the
    // visibility event.
    if (Instance() && Instance() != this) {
        GetObject().Destroy();
        return;
    }
    Instance() = this;
    GetEvent<GiftBoxVisibilityEvent>().Subscribe(this, [this](bool shown) {
        if (!giftbox) return;
        if (shown) {
            giftbox->ShowGift();
        } else {
            giftbox->HideGift();
        }
    });
}

void GiftSpawner::LobbyRestored() {
    const Ref<ReferenceHolder> lobby = ReferenceHolder::instance();
    const Ref<RoomController> room = lobby ? lobby->ActiveRoom() : Ref<RoomController>();
    // The points are set before Init or the check, since both can go on to place a box at one of
    // them. Without an active room the list is empty and no box is placed.
    SetSpawnPoints(room ? room->GiftBoxSpawnPoints() : std::vector<Vec2>{});
    // Init ends with a check of its own. After a failed Init the flag is still false, so the
    // settings are read again the next time the lobby is restored.
    if (!isInitialized) return Init();
    CheckForGiftSpawn();
}

std::optional<Reward> GiftSpawner::VideoReward() const {
    // The names are matched exactly, capitals included.
    if (giftRewardType == "Coins") return Reward::Coins(giftRewardValue);
    if (giftRewardType == "Gems") return Reward::Gems(giftRewardValue);
    return std::nullopt;
}

void GiftSpawner::Init() {
    try {
        const CsvRow& settings = Global<AppModel>().GeneralCsv.GeneralData.Data;
        giftTimeInterval = WholeSetting(settings, "GiftTimerInterval");
        // For a player who has bought something the price tables' interval replaces the general
        // one, but the general cell must still be readable because it is read first.
        if (Purchaser::HasBoughtAnything()) {
            // Rounded to the nearest whole hour, then checked for range before it becomes an int:
            // 2.4 gives 2 and 2.5 gives 3.
            const auto interval = CheckedWhole<int>(
                std::round(PriceTables::Current().GetTimerForUsersWithPurchases("GiftTimerInterval")));
            if (!interval) throw FormatError("the gift's interval for players who paid is out of range");
            giftTimeInterval = *interval;
        }
        giftMaxVideoCount = WholeSetting(settings, "Gift_MaxVideoCount");
        giftRewardValue = WholeSetting(settings, "Gift_RewardValue");
        giftRewardType = std::string(Trim(Cell(settings, "Gift_RewardType")));
    } catch (const std::exception& error) {
        LogError("The room's gift box stays away: {}", error.what());
        return;
    }
    // Set only once every setting has been read, because CheckForGiftSpawn relies on this flag to
    // know that the interval and the video limit are real.
    isInitialized = true;
    CheckForGiftSpawn();
}

// With an interval of 4 hours, a limit of 3 videos and a last series that ended at 10:00, a check
// at 12:00 places a box if fewer than 3 videos were watched, and in either case waits 2 more
// hours. A check at 14:00 or later sets the count back to 0 and places a box.
void GiftSpawner::CheckForGiftSpawn() {
    if (!isInitialized || Progress::FirstRestaurantNextLevel() < kUnlockLevel) return;
    // The first series has no interval, so nothing is waited for and the count is left as it is.
    if (GiftBoxDataUtils::IsFirstTime()) return SpawnGiftRandomly();
    const DateTime end = GiftBoxDataUtils::GetLastGiftSpawn() + FromHours(giftTimeInterval);
    const DateTime now = Now();
    if (now < end) {
        if (GiftBoxDataUtils::GetWatchedVideosCount() < giftMaxVideoCount) SpawnGiftRandomly();
        // One wait at a time, however often the check runs.
        waiting.Stop();
        waiting = WaitAndCheck(end - now);
        return;
    }
    GiftBoxDataUtils::SetWatchedVideosCount(0);
    SpawnGiftRandomly();
}

Task<> GiftSpawner::WaitAndCheck(TimeSpan wait) {
    // The wait is held as a point in time and compared with Now, not counted in frames. Both it
    // and the test that refers to it live in the coroutine's frame for as long as the wait lasts.
    const DateTime end = Now() + wait;
    const auto due = [&end] { return Now() >= end; };
    co_await Until(due);
    CheckForGiftSpawn();
}

void GiftSpawner::SpawnGiftRandomly() {
    // At most one box exists. One that already stands keeps its place even if the spawn points
    // have changed since.
    if (giftbox || giftSpawnPositions.empty()) return;
    const Vec2 spot = Global<Random>().Pick(giftSpawnPositions);
    Object& box = GetObject().AddChild("GiftBox", spot);
    // Set before GiftBox is added, since its Awake takes the object's scale as the base of its
    // pulse.
    box.SetScale(kBoxScale);
    box.Add<SpriteRenderer>(Sprite("gifts/room_box"));
    SortInRoom(box, RoomLayer::standing, spot.y);
    box.Add<Collider>();
    giftbox = box.Add<GiftBox>();
}

void GiftSpawner::DestroyGiftBox() {
    if (giftbox) giftbox->GetObject().Destroy();
    // Cleared at once, so a check right after this sees no box and can place a new one.
    giftbox = {};
}

// The box.

void GiftBox::Awake() {
    // Squashes and stretches around the scale the box already has: from 0.8 it swings to 0.848
    // wide and 0.752 high and back, without end.
    TweenScale(GetObject(), GetObject().Scale() * Vec2{1.06f, 0.94f}, 0.5f, Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
}

void GiftBox::OnPointerClick(const PointerEvent& event) {
    // A finger that moved was panning the camera.
    if (glm::distance(event.screen, pressPosition) > 12) return;
    const Ref<LobbyController> lobby = LobbyController::instance();
    if (!lobby || !lobby->IsFree()) return;
    SingleClick();
}

void GiftBox::SingleClick() {
    HideGift();
    // An earlier countdown is dropped, so the five seconds run from the latest tap and an older
    // timer cannot bring the box back early.
    hiding.Stop();
    hiding = After(this, kHiddenAfterTap, [this] { ShowGift(); });
    SoundManager::PlaySFXSound("GiftShow");
    GiftVideoPanel::OpenPopup();
}

void GiftBox::HideGift() {
    // Only the collider and the sprite are switched off; the object stays active and the spawner
    // still counts it as its box. The collider has to go too, or the invisible box would still
    // take taps.
    GetObject().Require<Collider>().SetEnabled(false);
    GetObject().Require<SpriteRenderer>().SetEnabled(false);
}

void GiftBox::ShowGift() {
    GetObject().Require<Collider>().SetEnabled(true);
    GetObject().Require<SpriteRenderer>().SetEnabled(true);
}

bool GiftBox::IsShown() const {
    return GetObject().Require<SpriteRenderer>().IsEnabled();
}

// The video panel.

void GiftVideoPanel::OpenPopup() {
    const Ref<LobbyController> lobby = LobbyController::instance();
    if (!lobby) return;
    // Qualified because inside this class the plain name means the static member, which takes no
    // arguments.
    vantorel::OpenPopup(std::make_shared<OneTimePopupCreator>(
                            "GiftVideoPanel", [](Object& root) { root.Add<GiftVideoPanel>(); },
                            LobbyButtonsGroup::TopPanel, lobby->GetObject()),
                        PopupOpenMode::Replace);
}

void GiftVideoPanel::Awake() {
    Object& body = MakeFrame({.title = "gift_video_title", .size = {960, 720}, .tint = ui::Tint::Purple});
    Object& column = ui::Column(body, 14, {.anchor = anchor::kTop});
    giftTxt = ui::Text(column, "gift_video_offer", ui::kBody, {.size = {800, 110}});
    wellDoneTxt = ui::Text(column, "gift_video_well_done", ui::Sized(ui::kHeading, 56), {.size = {800, 110}});
    Object& stage = ui::Box(column, "Reward", {.size = {800, 260}});
    ui::Rays(stage, {.size = {420, 420}});
    // Both pictures share one place on the stage; EnableRewards shows the one that matches the
    // reward type.
    coinAnimation = ui::Icon(stage, "ui/coin", {.at = {0, 20}, .size = {190, 190}}).GetObject();
    gemAnimation = ui::Icon(stage, "ui/gem", {.at = {0, 20}, .size = {190, 190}}).GetObject();
    rewardValue =
        ui::Value(stage, "Amount", ui::Sized(ui::kCaption, 60), {.anchor = anchor::kBottom, .size = {300, 80}});
    watchAdTxt = ui::Text(column, "gift_video_watch_more", ui::kNote, {.size = {800, 60}});
    watchMoreTxt = ui::Text(column, "gift_video_used_up", ui::kNote, {.size = {800, 60}});
    watchVideoBtn =
        ui::IconTextButton(column, "Watch", "ui/video", "gift_video_watch", ui::Tint::Green, {.size = {420, 110}});
    watchVideoBtn->OnTap(this, &GiftVideoPanel::ShowVideo);
}

void GiftVideoPanel::Start() {
    ToggleTexts(true);
    EnableRewards();
    // Comes before ShowButtons, which takes the state of the watch button from the flag set here.
    CheckVideoCount();
    ShowButtons(true);
}

// After a video the praise shows together with either the offer to watch more or the note that the
// series is used up. It reads watchable, so VideoCallback refreshes that flag first.
void GiftVideoPanel::ToggleTexts(bool justOpened) {
    giftTxt->GetObject().SetActive(justOpened);
    wellDoneTxt->GetObject().SetActive(!justOpened);
    watchAdTxt->GetObject().SetActive(!justOpened && watchable);
    watchMoreTxt->GetObject().SetActive(!watchable);
}

void GiftVideoPanel::EnableRewards() {
    const Ref<GiftSpawner> spawner = Instance();
    const std::string type = spawner ? spawner->giftRewardType : "";
    for (const auto& [picture, kind] : {std::pair(coinAnimation, "Coins"), std::pair(gemAnimation, "Gems")}) {
        // Puts the picture back to its starting pose and, after a flight that hid it, back on
        // show.
        picture->SetPosition({0, 20});
        picture->SetScale(1);
        picture->SetRotation(0);
        picture->SetActive(type == kind);
    }
    rewardValue->SetText(fmt::format("X{}", spawner ? spawner->giftRewardValue : 0));
    rewardValue->GetObject().SetActive(true);
}

void GiftVideoPanel::ShowButtons(bool shown) {
    watchVideoBtn->GetObject().SetActive(shown);
    watchVideoBtn->SetInteractable(watchable);
    // The close button goes and comes with the watch button, so neither can be pressed while the
    // reward is flying. A frame may have no close button.
    if (Frame().close) Frame().close->GetObject().SetActive(shown);
}

void GiftVideoPanel::CheckVideoCount() {
    const Ref<GiftSpawner> spawner = Instance();
    currentVideoCount = GiftBoxDataUtils::GetWatchedVideosCount();
    // Without a spawner there is no limit to compare with, and the video stays on offer.
    watchable = !spawner || currentVideoCount < spawner->giftMaxVideoCount;
    if (!watchable && spawner) {
        // The order matters: the new time and the cleared first-time flag must be stored before
        // the check, or the check would place a fresh box at once. With a limit of 3 and 3 videos
        // watched, the check finds the interval running and the count full, so it only starts the
        // wait. The count returns to 0 when the interval is over.
        GiftBoxDataUtils::SetLastGiftSpawn(Now());
        spawner->DestroyGiftBox();
        if (GiftBoxDataUtils::IsFirstTime()) GiftBoxDataUtils::SetFirstTime(false);
        spawner->CheckForGiftSpawn();
    }
    watchVideoBtn->SetInteractable(watchable);
}

void GiftVideoPanel::ShowVideo() {
    if (IsClosing()) return;
    // Switched off before the video is asked for, so a second tap cannot ask for another.
    // VideoCancel switches it on again.
    watchVideoBtn->SetInteractable(false);
    Global<AdManager>().ShowVideo(
        "giftsinrooms",
        [panel = Ref(this)] {
            // The reward is the player's as soon as the video has been watched.
            const Ref<GiftSpawner> spawner = Instance();
            // Saved before the panel is told, because CheckVideoCount decides from the saved count
            // whether the series is over.
            GiftBoxDataUtils::SetWatchedVideosCount(GiftBoxDataUtils::GetWatchedVideosCount() + 1);
            if (spawner) {
                if (const auto reward = spawner->VideoReward()) Credit(*reward);
            }
            if (panel) {
                // A panel that is still there ends the series through CheckVideoCount. If it has
                // gone, the branch below does the same work, so the last video still removes the
                // box and starts the interval.
                panel->VideoCallback();
            } else if (spawner && GiftBoxDataUtils::GetWatchedVideosCount() >= spawner->giftMaxVideoCount) {
                GiftBoxDataUtils::SetLastGiftSpawn(Now());
                GiftBoxDataUtils::SetFirstTime(false);
                spawner->DestroyGiftBox();
                spawner->CheckForGiftSpawn();
            }
        },
        [panel = Ref(this)] {
            if (panel) panel->VideoCancel();
        });
}

void GiftVideoPanel::VideoCancel() {
    watchVideoBtn->SetInteractable(true);
}

void GiftVideoPanel::VideoCallback() {
    const Ref<GiftSpawner> spawner = Instance();
    const std::string type = spawner ? spawner->giftRewardType : "";
    CheckVideoCount();
    ToggleTexts(false);
    // There is no picture to fly for another type, so the buttons return at once. Otherwise they
    // stay hidden until RewardFlight brings them back.
    if (type != "Coins" && type != "Gems") return ShowButtons(true);
    ShowButtons(false);
    flight = RewardFlight();
}

Task<> GiftVideoPanel::RewardFlight() {
    const Ref<GiftSpawner> spawner = Instance();
    const bool coins = spawner && spawner->giftRewardType == "Coins";
    const Ref<LobbyController> lobby = LobbyController::instance();
    const TopUIPointer pointers = lobby ? lobby->topUIPointer() : TopUIPointer();
    const Ref<Object> counter = coins ? pointers.coins : pointers.gems;
    Object& picture = coins ? *coinAnimation : *gemAnimation;
    rewardValue->GetObject().SetActive(false);
    co_await RealSeconds(1);
    // With the counter missing or hidden there is nothing to fly to; the flight is skipped, but
    // the buttons below still return.
    if (counter && counter->IsActiveInHierarchy()) {
        Label* label = FindInChildren<Label>(*counter, Inactive::Include);
        // The wallet already holds the reward, so the label counts up from the balance less the
        // amount: a balance of 120 after a reward of 20 counts from 100 to 120. The lower bound of
        // 0 keeps the label from starting below zero.
        const int after = coins ? Global<Wallet>().TotalCoin() : Global<Wallet>().TotalGems();
        const int amount = spawner ? spawner->giftRewardValue : 0;
        const Vec2 from = picture.WorldPosition();
        picture.SetActive(false);
        FlyPrizes({.prize = coins ? "Coins" : "Gems",
                   .start = from,
                   .to = counter,
                   .counting = PrizeCounting{.label = label, .from = std::max(0, after - amount), .to = after}});
        // FlyPrizes is not awaited; this pause has the length of its flight, so the sound comes as
        // the prize lands.
        co_await RealSeconds(kFlightSeconds);
        SoundManager::PlaySFXSound("GemsCollect");
    }
    ShowButtons(true);
    EnableRewards();
}

}  // namespace vantorel

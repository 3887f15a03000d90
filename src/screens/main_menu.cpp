/*
 * Builds the main menu scene and leads from it to the lobby. Wire makes the camera, the popup
 * manager and the menu; Awake then draws the street and the buttons, and Start sees to the
 * adverts, the agreement and the notices. Update keeps two of the buttons in step with the adverts
 * and the sign-in. Both play buttons end in OpenLobby, one perhaps by way of an interstitial, the
 * other after a video that earns unlimited lives.
 */
#include "screens/main_menu.h"

#include "core/analytics/agreement_state.h"
#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/asset_packs/assets_provider.h"
#include "core/model/ads_settings.h"
#include "core/model/progress.h"
#include "core/motion/scale_effects.h"
#include "core/popups/app_facade.h"
#include "core/popups/popup_manager.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "core/services/account/external_auth_controller.h"
#include "core/services/account/sign_in_button.h"
#include "core/services/adverts.h"
#include "core/services/links.h"
#include "core/services/privacy/agreement.h"
#include "core/services/remote_configuration.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/shimmer_controllers.h"
#include "core/wallet/lives.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "screens/gate_screens.h"
#include "screens/infinite_lives_time_sprite.h"
#include "screens/menu_street.h"
#include "screens/old_player.h"
#include "screens/settings/settings_panel.h"

namespace vantorel {
namespace {

constexpr float kEdge = 32;
constexpr float kPlayPulse = 1.05f;
constexpr float kPlayPulseSeconds = 1.6f;
constexpr float kSecondsBetweenGlints = 4;
constexpr Vec2 kCornerButtonSize{123, 132};
/// The badge that shows how long the unlimited lives last, on the corner of their button and partly beyond it.
constexpr Vec2 kLivesBadgeSize{110, 110};
constexpr Vec2 kLivesBadgeOut{36, 44};

// Decides only while nothing is saved. A player first seen at level 1 therefore stays a new one,
// however far they get before the next visit to the menu.
void DetermineIsCurrentUserOld() {
    if (!OldPlayer::IsKnown()) OldPlayer::Set(Progress::FirstRestaurantNextLevel() > 1);
}

void ReportPlayClick() {
    // Leaving here also keeps the first-click flag untouched, so the first click after the
    // agreement is accepted still counts as the first.
    if (!AgreementStateHolder::IsAgreementAccepted()) return;
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::cover_play_click);
    if (GPrefs::GetBool(SaveKeys::IsPlayButtonClickedFirstTime, true)) {
        FirebaseManager::SendIfAgreed(AllAnalyticsEvents::PlayButtonClickedInMain);
        GPrefs::SetBool(SaveKeys::IsPlayButtonClickedFirstTime, false);
    }
}

void OpenLobby() {
    Global<SceneManagement>().OpenLobby();
}

/// A debug build shows its version from here on, over every scene.
void AddVersionWatermark() {
    constexpr char kName[] = "VersionWatermark";
    if (!Global<platform::Device>().IsDebugBuild() || Scenes().Persistent().Find(kName)) return;
    Object& canvas = ui::MakeCanvas(Scenes().Persistent(), kName, layer::kMessage);
    ui::Value(canvas, "Version", ui::Aligned(ui::kSmallCaption, TextAlign::Right),
              {.anchor = anchor::kBottomRight, .at = {-8, 0}, .size = {240, 0}})
        .SetText(platform::Device::AppVersion());
}

}  // namespace

void MainMenu::Wire(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    Object& controller = root.AddChild("Controller");
    // Awake requires the popup manager on this same object and draws on `canvas`, so both must be
    // in place before it runs.
    controller.Add<PopupManager>();
    controller.Add<MainMenu>().canvas = ui::MakeCanvas(root, "Canvas", layer::kUI);
}

void MainMenu::RestartApplication() {
    // Cleared before the load, so that the new menu's Awake takes this for a first visit and the
    // logo makes its entrance again.
    Global<SceneManagement>().mainMenuShown = false;
    Scenes().Load(scene_names::kMainMenu, LoadSceneMode::Single);
}

Task<> MainMenu::Reopen() {
    return Global<SceneManagement>().ReopenMainMenu();
}

void MainMenu::Awake() {
    PublishInstance();
    Global<SceneManagement>().mainMenu = this;
    Global<AppFacade>().SetCurrentPopupManager(GetObject().Require<PopupManager>());
    SoundsAssetApplier::ApplySounds();
    // The exchange reads the old flag and sets it in one step: the first menu of a run finds false
    // and counts as the first visit, later ones find true until RestartApplication clears it.
    const bool isFirstVisit = !std::exchange(Global<SceneManagement>().mainMenuShown, true);
    AddMenuStreet(canvas, isFirstVisit);
    AddButtons();
    AddVersionWatermark();

    if (SoundManager::GameMuted()) Global<Audio>().SetMasterVolume(0);
    // Done here, before the player can tap a play button, so the answer rests on the progress they
    // came with.
    DetermineIsCurrentUserOld();
}

void MainMenu::Start() {
    Adverts& ads = Global<Adverts>();
    ads.Init();
    // Opened only while the player has given no answer at all; any other state, whatever it says,
    // does not bring the popup up again.
    if (AgreementStateHolder::State() == AgreementState::Undefined) AgreementPopupOpener::OpenPopup();
    ads.AskConsent();
    if (!Global<platform::Device>().IsNetworkReachable()) {
        // This notice can be closed, and if it is left alone it also loads the menu again by
        // itself.
        AddNoInternetScreen(GetObject().GetScene().Root(), RestartApplication, true, true);
    }
    // The cast drops the fraction, so 0.9 counts as 0 and shows nothing. A setting of 1 brings a
    // notice that can be closed, 2 one that cannot.
    const auto maintenance = static_cast<int>(Global<platform::Settings>().Number("maintenance"));
    if (maintenance > 0) AddMainteinanceCanvas(GetObject().GetScene().Root(), maintenance);
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::cover_view);
    ads.PrepareInterstitial();
}

// Readiness and sign-in are asked for every frame, so an advert that becomes ready or a change of
// account shows without any event. It relies on Awake having made both buttons.
void MainMenu::Update() {
    UpdateSigninButtons();
    // The offer is made only while it can be kept.
    playWithLivesButton->GetObject().SetActive(Global<Adverts>().IsRewardedAdsReady());
}

void MainMenu::AddButtons() {
    auto& play = ui::IconTextButton(canvas, "Play", "ui/play", "menu_play", ui::Tint::Green,
                                    {.anchor = anchor::kBottom, .at = {0, 22}, .size = {480, 164}});
    play.OnTap(this, &MainMenu::PlayButtonClicked);
    play.GetObject().Add<PingPongScaler>(kPlayPulse, kPlayPulseSeconds);

    playWithLivesButton =
        ui::IconTextButton(canvas, "PlayWithLives", "ui/video", "menu_play_with_lives", ui::Tint::Purple,
                           {.anchor = anchor::kBottom, .at = {520, 28}, .size = {460, 136}});
    playWithLivesButton->OnTap(this, &MainMenu::PlayButtonClickedWithInfiniteLives);
    playWithLivesButton->Caption().SetStyle(ui::Sized(ui::kCaption, 36));
    Image& livesTime = ui::Icon(playWithLivesButton->Face(), "ui/heart_infinite",
                                {.anchor = anchor::kTopRight, .at = kLivesBadgeOut, .size = kLivesBadgeSize});
    // The caption leaves the badge its corner.
    Object& caption = playWithLivesButton->Caption().GetObject();
    // The badge covers 110 - 36 = 74 of the button's width. The caption gets 74 narrower and moves
    // 37 to the left, so it gives up room on the right side only.
    const float cornerTaken = kLivesBadgeSize.x - kLivesBadgeOut.x;
    caption.SetSize(caption.Size() - Vec2{cornerTaken, 0});
    caption.SetPosition(caption.Position() - Vec2{cornerTaken / 2, 0});
    livesTime.GetObject().SetName("LivesTime");
    livesTime.GetObject().Add<InfiniteLivesTimeSprite>(
        livesTime, std::array<Sprite, 3>{"bank/lives_15", "bank/lives_30", "bank/lives_60"});
    // Hidden until Update finds a rewarded advert ready, so the offer does not flash up in a menu
    // that has none.
    playWithLivesButton->GetObject().SetActive(false);

    // Both play buttons share one wave, in this order, and the controller starts it again after
    // the pause.
    const ShimmerWave glints{{play.Face().Add<ShimmerVFX>(), playWithLivesButton->Face().Add<ShimmerVFX>()}};
    GetObject().Add<ShimmerCycleController>(glints, kSecondsBetweenGlints);

    const ui::Place size{.size = kCornerButtonSize};
    Object& right = ui::Row(canvas, ui::kGap, {.anchor = anchor::kTopRight, .at = {-kEdge, -kEdge}});
    ui::SquareButton(right, "Settings", "ui/gear", ui::Tint::Blue, size).OnTap(this, SettingsPanel::Open);
    Object& left = ui::Row(canvas, ui::kGap, {.anchor = anchor::kTopLeft, .at = {kEdge, -kEdge}});
    ui::SquareButton(left, "Rate", "ui/star", ui::Tint::Purple, size).OnTap(this, NativeReviewUIInvoker::ShowReviewUI);
    likeButton =
        ui::SquareButton(left, "Like", "ui/like", ui::Tint::Blue, size).OnTap(this, OpenFacebookPage).GetObject();
    AddSignInButton(canvas, {.anchor = anchor::kBottom, .at = {-520, 28}, .size = {460, 136}});
    // Sets the like button right at once rather than at the first Update. It needs `likeButton`,
    // so it comes after the rows.
    UpdateSigninButtons();
}

// The like button leads to a Facebook page, so it is there only for a player signed in with
// Facebook.
void MainMenu::UpdateSigninButtons() {
    likeButton->SetActive(Global<ExternalAuthController>().ActiveSignInProvider() == AuthProvider::Facebook);
}

void MainMenu::PlayButtonClicked() {
    ReportPlayClick();
    if (Global<AdsSettings>().InterstitialPlayFlag) {
        // The same function serves as both callbacks, so the player reaches the lobby whichever of
        // them is called.
        Global<Adverts>().ShowInterstitialAd(OpenLobby, OpenLobby);
    } else {
        OpenLobby();
    }
}

void MainMenu::PlayButtonClickedWithInfiniteLives() {
    // Stops a second tap from asking for another video while this one is on its way. Only the
    // cancel callback makes the button usable again, since the other one leaves the menu.
    playWithLivesButton->SetInteractable(false);
    // Captures nothing of the menu, so the reward does not depend on the menu still being there
    // when the video ends.
    const auto videoCallback = [] {
        // The player's as the video ends, in the frame that saves it, whatever becomes of the way to the lobby.
        Global<Lives>().AddFreeUnlimitedLives(Global<RemoteConfiguration>().InfinieLivesTimeInMinutes());
        ReportPlayClick();
        OpenLobby();
    };
    // Holds its own reference to the button and checks it, because the menu may have gone by the
    // time the video is cancelled.
    const auto videoCancel = [button = playWithLivesButton] {
        if (button) button->SetInteractable(true);
    };
    Global<Adverts>().ShowVideo("playWithInfiniteLives", videoCallback, videoCancel);
}

}  // namespace vantorel

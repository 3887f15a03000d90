/*
 * Builds the tablet's frame once and refills its screen each time a tab is selected. Tab buttons
 * and OnEnable both go through ButtonClicked, which remembers the tab, updates the buttons,
 * reports the choice and has FillPanel build the contents. Opening and closing both start with
 * StopMotion, which turns taps off; they come back when the device has finished growing.
 */
#include "lobby/tablet/tablet_menu.h"

#include "core/analytics/analytics_events.h"
#include "core/model/app_model.h"
#include "core/motion/scale_effects.h"
#include "core/services/milestone_events.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/wallet/wallet.h"
#include "engine/input/collider.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "lobby/lobby_events.h"
#include "lobby/popups/building_finished_popup.h"
#include "lobby/tablet/tablet_panels.h"
#include "lobby/todo/open_tasks.h"
#include "lobby/todo/to_do_panel_controller.h"

namespace vantorel {
namespace {

/// It leaves the top panel in view.
constexpr Vec2 kDeviceAt{0, -62};
constexpr Vec2 kTabSize{220, 232};
constexpr float kAppearSeconds = 0.35f;
constexpr float kCloseSeconds = 0.18f;
constexpr float kFadeSeconds = 0.18f;
constexpr float kSmallScale = 0.6f;
constexpr float kPanelFadeSeconds = 0.15f;
constexpr int kStarsForSun = 2;

// Since OnEnable also selects a tab, a showing is reported just as a tap is. News sends nothing.
void ReportTab(TabletMenuTab tab) {
    if (tab == TabletMenuTab::ToDos) {
        ReportTabletEvent(NewFirebaseEvents::checklist_modal_view);
        ReportTabletEvent(NewFirebaseEvents::checklist_todos_click);
    } else if (tab == TabletMenuTab::Jobs) {
        ReportTabletEvent(NewFirebaseEvents::checklist_jobs_click);
    }
}

/// Once the device has grown to its size it takes taps, and the lessons that point into it may show.
class TabletMenuScaleFinishHandler : public ScaleInOutFinishHandler {
    void OnComplete() override {
        // Taps are turned on before the event goes out, so its listeners find a device that
        // already responds.
        GetObject().Require<InputGroup>().interactable = true;
        GetEvent<TabletMenuPreparedEvent>().InvokeForGlobal();
    }
};

}  // namespace

void TabletMenu::Awake() {
    GetObject().Add<Canvas>().FollowCamera();
    shade = ui::Shade(GetObject(), ui::kShade.WithAlpha(0.5f));
    // Under the top panel, to and from which the stars fly.
    shade->SetSorting(layer::kTopPanel, -1);

    device = ui::Panel(GetObject(), "Device", "lobby/device", {.at = kDeviceAt, .size = {1720, 930}});
    device->Add<Collider>();
    // StopMotion and the finish handler both require this group on the device.
    device->Add<InputGroup>();
    // It does not play by itself, because AppearAnimation must first clear what an earlier closing
    // left behind.
    device->Add<ScaleInOut>(ScaleInOutSettings{.scaleInTime = kAppearSeconds, .playOnAwake = false});
    device->Add<TabletMenuScaleFinishHandler>();
    ui::Icon(device, "lobby/lens", {.anchor = anchor::kLeft, .at = {20, 10}});
    ui::Icon(device, "lobby/speaker", {.anchor = anchor::kRight, .at = {-25, 10}});
    screen = device->AddChild("Screen");
    screen->Stretch(366, 62, 96, 76);

    Object& rail = ui::Column(device, 20, {.anchor = anchor::kLeft, .at = {94, 6}});
    // The tabs must be added in the order of the enum, since ButtonClicked compares a button's
    // index with the tab's value.
    AddTab(rail, TabletMenuTab::ToDos, "ToDosTab", "lobby/checklist", "tablet_todos");
    AddTab(rail, TabletMenuTab::Jobs, "JobsTab", "lobby/chef_hat", "tablet_jobs");
    AddTab(rail, TabletMenuTab::News, "NewsTab", "lobby/newspaper", "tablet_news");
    sun = ui::Rays(*allButton.front()->GetObject().Find("Face"), {.at = {0, 30}, .size = {270, 270}});
    // As the first child of the face, the rays are drawn behind the icon and the caption.
    sun->SetAsFirstSibling();
    ui::CloseButton(device).OnTap(this, [this] { CloseButtonClick(); });
}

void TabletMenu::AddTab(Object& rail, TabletMenuTab tab, std::string name, const char* icon, const char* captionKey) {
    Toggle& button = ui::Choice(rail, std::move(name), "lobby/tab_off", "ui/button_gold", {.size = kTabSize});
    Object& face = *button.GetObject().Find("Face");
    ui::Icon(face, icon, {.at = {0, 34}, .size = {140, 140}});
    ui::Text(face, captionKey, ui::Sized(ui::kCaption, 38), {.at = {0, -62}, .size = {196, 56}});
    button.clicked.Subscribe(this, [this, tab] { ButtonClicked(tab); });
    allButton.emplace_back(button);
}

void TabletMenu::SetTab(TabletMenuTab tab) {
    if (State() != PopupState::OnScreen) calledTab = tab;
}

void TabletMenu::ButtonClicked(TabletMenuTab tab) {
    // A popup that takes the tablet's place for a while gives it back on the same tab.
    calledTab = tab;
    // Exactly one button ends up on: Jobs has the value 1, so the second is on and the other two
    // are off.
    for (int index = 0; const Ref<Toggle>& button : allButton) button->SetOn(index++ == static_cast<int>(tab));
    // This is worked out only when a tab is selected, so stars gained in between show at the next
    // selection.
    sun->SetActive(Global<Wallet>().TotalStar() >= kStarsForSun && !OpenTasks().empty());
    ReportTab(tab);

    ui::Clear(screen);
    Object& panel = ui::Fill(screen, "Panel");
    FillPanel(panel, tab);
    // The opacity is set on the parent of all the contents, so they fade in as one.
    panel.SetOpacity(0);
    TweenOpacity(panel, 1, kPanelFadeSeconds);
}

void TabletMenu::FillPanel(Object& panel, TabletMenuTab tab) {
    switch (tab) {
        case TabletMenuTab::ToDos:
            // A finished building is tested first, as it may have no open tasks either and would
            // then get the wrong cover.
            if (IsBuildingFinished()) return AddAllDone(panel);
            // An empty list must stop here, because the controller divides its height by the
            // number of tasks.
            if (OpenTasks().empty()) return AddComingSoon(panel, "lobby/soon_rooms", "soon_rooms");
            panel.Add<ToDoPanelController>(*this);
            return;
        case TabletMenuTab::Jobs:
            if (Global<AppModel>().AllRestaurantsCompleted())
                return AddComingSoon(panel, "lobby/soon_jobs", "soon_jobs");
            return AddJobs(panel);
        case TabletMenuTab::News:
            return AddNews(panel);
    }
}

Task<> TabletMenu::AppearAnimation() {
    SoundManager::PlaySFXSound("PopupOpen");
    StopMotion();
    // A closing leaves the device at 0.6 of its size, so the scale is reset before the scaler
    // starts.
    device->SetScale(1);
    GetObject().SetOpacity(0);
    const Ref scaler = device->Require<ScaleInOut>();
    scaler->Scale();
    fading = TweenOpacity(GetObject(), 1, kFadeSeconds, Ease::Linear).EndWith(this);
    // The wait also ends if the scaler is gone, since it could then never report that it is
    // complete.
    co_await Until([&scaler] { return !scaler || scaler->IsAnimationComplete(); });
}

Task<> TabletMenu::ClosingAnimation() {
    StopMotion();
    // The sequence belongs to this component, so that KillTweens in StopMotion can end it when the
    // tablet is opened again midway.
    const Sequence closing(*this);
    closing.Append(TweenScale(device, kSmallScale, kCloseSeconds, Ease::InBack));
    closing.Join(TweenOpacity(GetObject(), 0, kCloseSeconds, Ease::Linear));
    co_await closing;
}

void TabletMenu::StopMotion() {
    device->Require<InputGroup>().interactable = false;
    KillTweens(*device);
    KillTweens(*this);
    // The fade runs on the popup's own object, so it is ended through its handle.
    fading.Kill();
}

}  // namespace vantorel

/*
 * Builds the lobby's object tree in code and hands each controller the parts it works with. The
 * screen half makes the pages, the tablet, the input blocker and the two popup queues; the world
 * half makes the camera, the cast and the building. What the lessons and live events add comes in
 * through the arguments, so nothing here names them. Each half collects its objects in a Parts
 * value and moves it into its controller as the last step.
 */
#include "lobby/lobby_scene.h"

#include "core/popups/popup_manager.h"
#include "core/ui/kit.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/camera/last_save_state_manager.h"
#include "lobby/characters/lobby_cast.h"
#include "lobby/characters/tobrin_say_hi_popup.h"
#include "lobby/fill_your_name.h"
#include "lobby/lobby_controller.h"
#include "lobby/popups/building_finished_popup.h"
#include "lobby/popups/restaurant_completed_popup.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/building.h"
#include "lobby/rooms/room_loader.h"
#include "lobby/tablet/tablet_menu.h"
#include "lobby/top_menu/top_menu.h"
#include "monetization/xpromo/xpromo_v2_controller.h"
#include "screens/settings/rate_us.h"

namespace vantorel {
namespace {

/// The entrance and the first room.
constexpr RoomCameraPosition kFirstView{{-0.25f, 0.23f}, 7};
/// The lawn is the camera's background, which spares painting the whole screen once more.
constexpr Color kGrass = Color::Hex(0x93cf62);
constexpr int kPopupsAtOnce = 2;
constexpr int kOverTopMenu = 10;

/// Tells the top menu which of its button groups each popup leaves in view.
class LobbyPopupManager : public PopupManager {
    // Sent as a global event, so the popup manager needs no reference to the top menu.
    void OnPopupStartShow(LobbyButtonsGroup visibleButtons) override {
        GetEvent<ButtonsHideEvent>().InvokeForGlobal(visibleButtons);
    }
    // Closing the last popup is told as one more show that leaves every group visible, so
    // listeners handle a single event for both cases.
    void OnAllPopupsClosed() override { OnPopupStartShow(LobbyButtonsGroup::AllButtons); }
};

// Returns the object it was given, so that hiding can be nested in the expression that builds it.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

void AddWorld(Object& root, ReferenceHolder& lobby) {
    Object& camera = root.AddChild("Camera", kFirstView.position);
    camera.Add<Camera>(kFirstView.orthographicSize, CameraFit::KeepWidth).SetBackground(kGrass);
    ReferenceHolder::Parts parts{.cameraHandler = camera.Add<CameraHandler>(Ref<IRoomHost>(lobby))};
    parts.world = root.AddChild("World");
    Object& stories = ui::MakeCanvas(root, "Stories", layer::kTopPanel, kOverTopMenu);
    parts.hideOnRestaurantsOpen = {camera, parts.world};
    // The cast comes before the building, because the room loaders are made with `parts.cast`.
    AddCast(lobby, parts, stories);
    parts.roomLoaders = AddBuilding(parts.world->AddChild("Building"), lobby, parts.cast);
    lobby.SetParts(std::move(parts));
}

// The order of the lists is the order of the queues. With two event openers A and B, startup holds
// the greeting, restaurant completed, building finished, A, B and RateUs; restore holds restaurant
// completed, A, B and RateUs.
void AddPopupQueues(LobbyController::Parts& screen, const LobbyEventParts& events) {
    const PopupQueueItem restaurantCompleted{Global<RestaurantCompletedPopupOpener>(), true};
    const PopupQueueItem buildingFinished{Global<BuildingFinishedPopupOpener>(), true};
    std::vector<PopupQueueItem> startup{
        {Global<TobrinSayHiPopupOpener>(), true}, restaurantCompleted, buildingFinished};
    std::vector<PopupQueueItem> restore{restaurantCompleted};
    for (const Ref<AutoPopupOpener>& opener : events.openers) {
        startup.push_back({opener});
        restore.push_back({opener});
    }
    const PopupQueueItem rateUs{Global<RateUsPopupOpener>()};
    startup.push_back(rateUs);
    restore.push_back(rateUs);
    screen.startupPopupsQueue = {std::move(startup), kPopupsAtOnce};
    screen.restorePopupsQueue = {std::move(restore), kPopupsAtOnce};
}

void AddScreen(Object& root, const LobbyLessons& lessons, const LobbyEventParts& events) {
    Object& pages = ui::MakeCanvas(root, "Pages", layer::kTopPanel);
    LobbyController& screen = pages.Add<LobbyController>();
    LobbyController::Parts parts{.popupManager = pages.Add<LobbyPopupManager>()};
    // Made before the top menu, which takes the tablet as an argument. It hangs from the root, so
    // it is not one of the controller's pages.
    TabletMenu& tablet = Hidden(root.AddChild("TabletMenu")).Add<TabletMenu>();
    parts.topmenu = TopMenu::AddTo(Hidden(ui::Fill(pages, lobby_pages::kTopMenu)), tablet);
    Hidden(pages.AddChild(lobby_pages::kFillYourName)).Add<FillYourName>();
    // On a canvas and layer of its own, apart from the pages; the collider gives it a surface that
    // catches presses while it is active.
    parts.imgBlocker = Hidden(ui::MakeCanvas(root, "InputBlocker", layer::kEffects));
    parts.imgBlocker->Add<Collider>();
    parts.tutorialLobbyButtonHighlighter = lessons.buttonHighlighter;
    AddPopupQueues(parts, events);
    screen.SetParts(std::move(parts));
}

}  // namespace

// The order matters: the reference holder exists before the world is built around it, and it has
// received its parts by the time the event and prologue hooks get it. Either hook may be empty,
// hence the checks.
void BuildLobby(Object& root, const LobbyLessons& lessons, const LobbyEventParts& events) {
    Object& holder = root.AddChild("ReferenceHolder");
    ReferenceHolder& lobby = holder.Add<ReferenceHolder>();
    holder.Add<LastSaveStateManager>();
    holder.Add<XPromoV2Controller>();
    AddScreen(root, lessons, events);
    AddWorld(root, lobby);
    if (events.addParts) events.addParts(root, lobby);
    if (lessons.addPrologue) lessons.addPrologue(root, lobby);
}

}  // namespace vantorel

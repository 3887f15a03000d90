/*
 * Shows the agreement popup, with its policy links and two answers, and records the answer. Awake
 * builds the content with Tobrin hidden, and AppearAnimation brings him up while the dialog itself
 * appears. Both answer buttons end in Answer, which stores the state, reports it and closes the
 * popup.
 */
#include "core/services/privacy/agreement.h"

#include "core/analytics/analytics.h"
#include "core/popups/open_popup.h"
#include "core/services/links.h"
#include "core/ui/kit.h"
#include "engine/animation/rig.h"
#include "engine/render/clip_rect.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kTobrinDelaySeconds = 1.2f;
constexpr float kTobrinRiseSeconds = 0.5f;
constexpr float kTobrinScale = 104;
/// Of his feet, from the middle of the hatch: out of sight, and with his waist at the counter.
constexpr float kTobrinDown = -900;
constexpr float kTobrinUp = -380;

}  // namespace

void AgreementPopupOpener::OpenPopup() {
    // The qualification is needed: the plain name would find this OpenPopup first, not the free
    // function.
    vantorel::OpenPopup(CreatorOf<Agreement>(LobbyButtonsGroup::TopPanel), PopupOpenMode::Replace);
}

void Agreement::Awake() {
    Object& body = MakeFrame({.title = "agreement_title", .size = {1500, 800}, .closeButton = false});
    AddTobrin(body);
    Object& column = ui::Column(body, 22, {.anchor = anchor::kRight, .at = {-8, 0}});
    ui::Text(column, "agreement_question", ui::Sized(ui::kHeading, 48), {.size = {840, 130}});
    ui::Text(column, "agreement_text", ui::Sized(ui::kBody, 36), {.size = {840, 200}});
    AddPolicyButtons(ui::Row(column), {408, 92});

    Object& answers = ui::Row(column);
    const ui::Place place{.size = {408, 124}};
    ui::TextButton(answers, "Decline", "agreement_decline", ui::Tint::Blue, place)
        .OnTap(this, &Agreement::NotAcceptAgreement);
    ui::TextButton(answers, "Accept", "agreement_accept", ui::Tint::Green, place)
        .OnTap(this, &Agreement::AcceptAgreement);
}

// He comes up behind the counter of a serving hatch.
void Agreement::AddTobrin(Object& body) {
    Object& hatch = ui::Icon(body, "account/hatch_inside", {.anchor = anchor::kLeft, .at = {4, 0}}).GetObject();
    // Tobrin is a child of this clipped box, inset from the hatch, so whatever of him is outside
    // it stays unseen. The frame is added to the hatch itself and is not clipped.
    Object& opening = ui::Fill(hatch, "Opening");
    opening.Stretch(30, 30, 30, 110);
    opening.Add<ClipRect>();
    Rig& rig = AddRig(opening, "tobrin");
    rig.GetAnimator().Play("Wave");
    tobrin = rig.GetObject();
    tobrin->SetScale(kTobrinScale);
    tobrin->SetPosition({0, kTobrinDown});
    tobrin->SetActive(false);
    ui::Icon(hatch, "account/hatch_frame");
}

Task<> Agreement::AppearAnimation() {
    // Both run side by side, and the popup counts as appeared when the later one ends.
    return WhenAll(Dialog::AppearAnimation(), ShowTobrinWithTimeout());
}

Task<> Agreement::ShowTobrinWithTimeout() {
    co_await RealSeconds(kTobrinDelaySeconds);
    tobrin->SetActive(true);
    // The rise is not awaited, so the task ends as he starts to move. OutBack carries him a little
    // above kTobrinUp before he settles.
    TweenPositionY(tobrin, kTobrinUp, kTobrinRiseSeconds, Ease::OutBack);
}

void Agreement::AcceptAgreement() {
    Answer(AgreementState::Accepted, AllAnalyticsEvents::GDPRAccept);
}

void Agreement::NotAcceptAgreement() {
    Answer(AgreementState::Declined, AllAnalyticsEvents::GDPRDecline);
}

void Agreement::Answer(AgreementState answer, std::string_view eventName) {
    // A second tap while the popup is closing would otherwise overwrite the first answer and send
    // another event.
    if (IsClosing()) return;
    AgreementStateHolder::SetState(answer);
    FirebaseManager::SendEvent(eventName);
    CloseButtonClick();
}

}  // namespace vantorel

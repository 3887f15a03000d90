/*
 * Asks whether the player enjoys the game, and sends them to the native review or to a feedback
 * form. One saved number drives when the popup opens: an answer ends the offers for good, while
 * closing it puts the next one off by seven levels.
 */
#include "screens/settings/rate_us.h"

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/model/progress.h"
#include "core/motion/pops.h"
#include "core/popups/open_popup.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/services/links.h"
#include "core/text/parse.h"
#include "core/ui/kit.h"

namespace vantorel {
namespace {

/// The total of levels won at which the popup opens next.
constexpr std::string_view kNextLevelKey = "RateUsPopup";
constexpr int firstLevelToShowPopup = 8;
constexpr int kLevelsBetweenOffers = 7;
// A total of levels won is not negative, so it cannot match this.
constexpr int kNever = -1;

int NextLevel() {
    return GPrefs::GetInt(kNextLevelKey, firstLevelToShowPopup);
}

/// Five stars in an arc, which pop up one after another.
void AddStars(Object& parent) {
    Object& arc = ui::Box(parent, "Stars", {.size = {800, 210}});
    for (int i = -2; i <= 2; ++i) {
        const auto step = static_cast<float>(i);
        // The outer stars are lower, smaller and tilted: at `step` -2 the star lies at -316, -30,
        // measures 128 and turns by 18. It also pops in first, after 0.19 seconds, and the
        // rightmost last, after 0.51.
        const ui::Place place{.at = {step * 158, 14 - step * step * 11}, .size = Vec2{176 - std::abs(step) * 24}};
        Object& star = ui::Icon(arc, "ui/star", place).GetObject();
        star.SetRotation(step * -9);
        PopIn(star, 0.4f).SetDelay(0.35f + step * 0.08f).SetUnscaled();
    }
}

}  // namespace

void RateUs::Awake() {
    Object& body = MakeFrame({.title = "rate_title", .size = {1000, 680}, .tint = ui::Tint::Gold});
    AddQuestion(body);
    AddFeedbackForm(body);
}

void RateUs::AddQuestion(Object& body) {
    form1 = ui::Column(body);
    AddStars(form1);
    ui::Text(form1, "rate_question", ui::kHeading, {.size = {860, 110}});
    Object& answers = ui::Row(form1);
    ui::TextButton(answers, "No", "rate_no", ui::Tint::Blue).OnTap(this, &RateUs::NotEnjoyingTheGame);
    ui::TextButton(answers, "Yes", "rate_yes", ui::Tint::Green).OnTap(this, &RateUs::EnjoyingTheGame);
}

void RateUs::AddFeedbackForm(Object& body) {
    form2 = ui::Column(body, 18);
    form2->SetActive(false);
    ui::Text(form2, "rate_feedback", ui::kHeading, {.size = {860, 76}});
    InputField& inputMessage = ui::TextField(form2, "Message", "rate_placeholder", {.size = {860, 270}});
    auto& sendMail = ui::IconTextButton(form2, "Send", "ui/mail", "rate_send", ui::Tint::Green);
    sendMail.OnTap(this, &RateUs::Answer);
    // Spaces alone do not count as a message, so they leave the button disabled.
    inputMessage.Text().Subscribe(
        &sendMail, [&sendMail](const std::string& text) { sendMail.SetInteractable(!Trim(text).empty()); });
}

void RateUs::EnjoyingTheGame() {
    NativeReviewUIInvoker::ShowReviewUI();
    Answer();
}

void RateUs::NotEnjoyingTheGame() {
    form1->SetActive(false);
    form2->SetActive(true);
}

void RateUs::Answer() {
    FirebaseManager::SendIfAgreed(AllAnalyticsEvents::RateButtonOnFeedback);
    GPrefs::SetInt(kNextLevelKey, kNever);
    // Calls the base method on purpose: the one of this class would replace kNever with -1 + 7 =
    // 6, and the offers would go on.
    Dialog::CloseButtonClick();
}

void RateUs::CloseButtonClick() {
    // A second tap during the closing would put the offer off by another seven levels, and one
    // after an answer would undo kNever.
    if (IsClosing()) return;
    // Closed at 8, the popup comes next at 15. The sum is saturated, so it cannot wrap round.
    GPrefs::SetInt(kNextLevelKey, AddSaturated(NextLevel(), kLevelsBetweenOffers));
    Dialog::CloseButtonClick();
}

bool RateUsPopupOpener::ShouldShowPopup() {
    // The totals must be equal: with 8 saved, neither 7 nor 9 levels won opens the popup.
    return Progress::LevelsWon() == NextLevel();
}

std::shared_ptr<IPopupCreator> RateUsPopupOpener::GetPopupCreator() {
    return CreatorOf<RateUs>(LobbyButtonsGroup::None);
}

}  // namespace vantorel

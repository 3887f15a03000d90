/*
 * Builds a dialog whose inset shows one of three pages: an invitation to sign in, the player's
 * amounts, or the question before deletion. ShowAccount chooses between the first two by the
 * sign-in state; it runs as the dialog opens, when the account signs out, when deletion is
 * declined and after a deletion attempt. The question is reached from the data page alone. Awake
 * has to build the pages before it calls ShowAccount, which uses both the page switcher and the
 * delete button.
 */
#include "core/services/privacy/data_privacy.h"

#include "core/analytics/analytics.h"
#include "core/model/progress.h"
#include "core/services/account/external_auth_controller.h"
#include "core/services/database_manager.h"
#include "core/services/links.h"
#include "core/ui/info_canvas.h"
#include "core/ui/kit.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/text/localization.h"

namespace vantorel {
namespace {

// Passed to pages.ChangeTo, so the order here must match the order in which Awake lists the pages.
enum Page { kSignedOut, kData, kDeleteQuestion };

constexpr float kWidth = 1280;
constexpr ui::Place kLine{.size = {1180, 64}};
constexpr ui::Place kButton{.size = {480, 112}};
constexpr float kLinkHeight = 92;

// The amount is written once, as the page is built; ShowAccount does not refresh it.
void AddAmount(Object& row, std::string name, Sprite icon, int amount) {
    ui::Counter(row, std::move(name), icon, {.size = {228, 84}}).value.SetText(std::to_string(amount));
}

// Three buttons of 410 take 1230 of the 1280 in kWidth, which leaves 50 for the two gaps between
// them.
void AddServiceLinks(Object& row) {
    const auto add = [&row](std::string name, std::string_view key, std::string_view setting) {
        AddLinkButton(row, std::move(name), key, setting, {410, kLinkHeight});
    };
    add("AnalyticsPolicy", "privacy_analytics", "links.analytics_privacy");
    add("AdvertsPolicy", "privacy_adverts", "links.adverts_privacy");
    add("SignInPolicy", "privacy_sign_in", "links.social_privacy");
}

// Does not turn the page itself: that happens in ShowAccount, through the OnSignOut subscription
// made in Awake.
void SignOut() {
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::settings_fb_logout_click);
    Global<ExternalAuthController>().Logout(false);
}

}  // namespace

void DataPrivacy::Awake() {
    // The height of 0 is a placeholder; FitHeightTo sets the real one below, once the column has
    // all its rows.
    Object& column = ui::Column(MakeFrame({.title = "privacy_title", .size = {kWidth + 120, 0}}), 18);
    Object& inset = ui::Panel(column, "Account", "ui/inset", {.size = {kWidth, 400}});
    // A braced list is evaluated from left to right, so the pages are created in the order of
    // Page. AddDataPage also fills deleteButton, which ShowAccount needs.
    pages = {AddSignedOutPage(inset), AddDataPage(inset), AddDeleteQuestion(inset)};
    // Two buttons and the gap between them fill the width: were the gap 20, each would be (1280 -
    // 20) / 2 = 630 wide.
    AddPolicyButtons(ui::Row(column), {(kWidth - ui::kGap) / 2, kLinkHeight});
    ui::Text(column, "privacy_services", ui::kNote, {.size = {kWidth, 50}});
    AddServiceLinks(ui::Row(column));
    Frame().FitHeightTo(column);

    ShowAccount();
    Global<ExternalAuthController>().OnSignOut.Subscribe(this, &DataPrivacy::ShowAccount);
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::settings_confidential_click);
}

Object& DataPrivacy::AddSignedOutPage(Object& inset) {
    Object& page = ui::Row(inset, 40);
    ui::Icon(page, "account/safe_phone", {.size = {300, 300}});
    Object& column = ui::Column(page);
    ui::Text(column, "privacy_no_data", ui::kBody, {.size = {800, 170}});
    ui::IconTextButton(column, "SignIn", "ui/cloud", "sign_in", ui::Tint::Green, kButton).OnTap(this, [] {
        FirebaseManager::SendIfAgreed(NewFirebaseEvents::settings_fb_login_click);
        Global<ExternalAuthController>().SignIn(AuthProvider::Facebook, {}, true);
    });
    return page;
}

Object& DataPrivacy::AddDataPage(Object& inset) {
    Object& page = ui::Column(inset, 30);
    ui::Text(page, "privacy_data", ui::kBody, kLine);
    Object& amounts = ui::Row(page, 16);
    const Wallet& wallet = Global<Wallet>();
    const Lives& lives = Global<Lives>();
    AddAmount(amounts, "Levels", "account/trophy", Progress::LevelsWon());
    AddAmount(amounts, "Lives", "ui/heart", lives.Count());
    AddAmount(amounts, "Coins", "ui/coin", wallet.TotalCoin());
    AddAmount(amounts, "Stars", "ui/star", wallet.TotalStar());
    AddAmount(amounts, "Gems", "ui/gem", wallet.TotalGems());

    Object& buttons = ui::Row(page);
    ui::TextButton(buttons, "SignOut", "privacy_sign_out", ui::Tint::Blue, kButton).OnTap(this, SignOut);
    deleteButton = ui::TextButton(buttons, "Delete", "privacy_delete", ui::Tint::Red, kButton);
    deleteButton->OnTap(this, [this] { pages.ChangeTo(kDeleteQuestion); });
    return page;
}

Object& DataPrivacy::AddDeleteQuestion(Object& inset) {
    Object& page = ui::Column(inset, 20);
    ui::Text(page, "privacy_delete_question", ui::Colored(ui::kHeading, ui::kRed), {.size = {1180, 76}});
    ui::Text(page, "privacy_delete_text", ui::Sized(ui::kBody, 36), {.size = {1100, 110}});
    Object& buttons = ui::Row(page);
    // Not where the button that led here was, so that a double tap deletes nothing.
    ui::TextButton(buttons, "Yes", "privacy_delete_yes", ui::Tint::Red, kButton).OnTap(this, &DataPrivacy::YesButton);
    // Goes through ShowAccount and not straight to kData, so the sign-in state is asked again and
    // may lead to the signed-out page.
    ui::TextButton(buttons, "No", "privacy_delete_no", ui::Tint::Blue, kButton).OnTap(this, &DataPrivacy::ShowAccount);
    return page;
}

// Being signed in and having a token are asked separately: a signed-in player without a token
// still sees the data page, but with the delete button disabled.
void DataPrivacy::ShowAccount() {
    pages.ChangeTo(Global<ExternalAuthController>().IsSignedIn() ? kData : kSignedOut);
    deleteButton->SetInteractable(Global<DatabaseManager>().HasToken());
}

Task<> DataPrivacy::YesButton() {
    using enum DatabaseManager::ServerResponse;
    const auto outcome = co_await Global<DatabaseManager>().DeleteUser();
    // Failure is the starting assumption, so a response other than the two tested below is
    // reported as a failed deletion.
    const char* message = "privacy_delete_failed";
    if (outcome == Ok) message = "privacy_deleted";
    if (outcome == IdIsOnUseOnAnotherDevice) message = "another_device_logged_by_this_facebook_id";
    InfoCanvas::ShowInfo(Translate(message));
    // Runs whatever the outcome, so the question never stays open after an answer.
    ShowAccount();
}

}  // namespace vantorel

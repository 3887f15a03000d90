#include "core/services/account/sign_in_button.h"
#include "core/services/links.h"
#include "core/ui/kit.h"
#include "lobby/tablet/tablet_panels.h"

namespace vantorel {
namespace {

/// A card: its picture, and the keys of its texts, which are `key` with "_title" and "_text".
struct NewsCard {
    const char* name;
    const char* picture;
    std::string_view key;
};

Object& AddCard(Object& row, const NewsCard& card) {
    const std::string key(card.key);
    Object& panel = ui::Panel(row, card.name, "ui/card", {.size = {400, 690}});
    ui::Icon(panel, card.picture, {.anchor = anchor::kTop, .at = {0, -18}});
    ui::Text(panel, key + "_title", ui::Sized(ui::kHeading, 40), {.at = {0, -14}, .size = {360, 60}});
    ui::Text(panel, key + "_text", ui::Sized(ui::kNote, 30), {.at = {0, -112}, .size = {350, 136}});
    return panel;
}

constexpr ui::Place kButtonPlace{.anchor = anchor::kBottom, .at = {0, 32}, .size = {372, 100}};

}  // namespace

// The store's rating, and a sign-in with each of the two services. The maker's pages are not offered here.
void AddNews(Object& panel) {
    AddPanelTitle(panel, "news_title", 720);
    Object& row = ui::Row(panel, ui::kGap, {.anchor = anchor::kBottom, .at = {0, 10}});
    Object& rate = AddCard(row, {"Rate", "lobby/news_rate", "news_rate"});
    ui::TextButton(rate, "Open", "news_rate_button", ui::Tint::Green,
                   {.anchor = anchor::kBottom, .at = {0, 32}, .size = {330, 0}})
        .OnTap(&rate, NativeReviewUIInvoker::ShowReviewUI);
    AddSignInButton(AddCard(row, {"SocialNetwork", "lobby/news_club", "news_social"}), kButtonPlace,
                    AuthProvider::Facebook);
    AddSignInButton(AddCard(row, {"Platform", "lobby/news_phone", "news_platform"}), kButtonPlace, AuthProvider::Apple);
}

}  // namespace vantorel

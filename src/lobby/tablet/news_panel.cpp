#include "core/screens/links.h"
#include "core/services/account/sign_in_button.h"
#include "core/ui/kit.h"
#include "lobby/tablet/tablet_panels.h"

namespace vantorel {
namespace {

struct NewsItem {
    const char* name;
    const char* picture;
    /// The keys of its texts are this with "_title", "_text" and "_button".
    std::string_view key;
    ui::Tint tint;
    void (*open)();
};

constexpr NewsItem kNews[] = {
    {"Rate", "lobby/news_rate", "news_rate", ui::Tint::Green, NativeReviewUIInvoker::ShowReviewUI},
    {"LikeUs", "lobby/news_like", "news_like", ui::Tint::Blue, OpenFacebookPage},
    {"FollowUs", "lobby/news_follow", "news_follow", ui::Tint::Purple, OpenInstagramPage},
};

void AddNewsCard(Object& row, const NewsItem& item) {
    const std::string key(item.key);
    Object& card = ui::Panel(row, item.name, "ui/card", {.size = {400, 690}});
    ui::Icon(card, item.picture, {.anchor = anchor::kTop, .at = {0, -18}});
    ui::Text(card, key + "_title", ui::Sized(ui::kHeading, 40), {.at = {0, -14}, .size = {360, 60}});
    ui::Text(card, key + "_text", ui::Sized(ui::kNote, 30), {.at = {0, -112}, .size = {350, 136}});
    ui::TextButton(card, "Open", key + "_button", item.tint,
                   {.anchor = anchor::kBottom, .at = {0, 32}, .size = {330, 0}})
        .OnTap(&card, item.open);
}

}  // namespace

void AddNews(Object& panel) {
    AddPanelTitle(panel, "news_title", 720);
    AddSignInButton(panel, {.anchor = anchor::kTopRight, .at = {-8, 8}, .size = {420, 100}});
    Object& row = ui::Row(panel, ui::kGap, {.anchor = anchor::kBottom, .at = {0, 10}});
    for (const NewsItem& item : kNews) AddNewsCard(row, item);
}

}  // namespace vantorel

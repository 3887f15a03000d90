/*
 * Builds the heading that the tablet's panels share and the two covers that stand in for a tab's
 * contents, adding them to the given panel and keeping no state.
 */
#include "lobby/tablet/tablet_panels.h"

#include "core/ui/kit.h"

namespace vantorel {

void AddPanelTitle(Object& panel, std::string_view key, float width) {
    ui::Text(panel, key, ui::Aligned(ui::kHeading, TextAlign::Left),
             {.anchor = anchor::kTopLeft, .at = {12, 4}, .size = {width, 72}});
}

void AddComingSoon(Object& panel, Sprite picture, std::string_view textKey) {
    Object& cover = ui::Column(panel, 12);
    cover.SetName("ComingSoon");
    ui::Icon(cover, picture);
    // The title is the same for each tab, and only the picture and the text below it vary.
    ui::Title(cover, "coming_soon", ui::Tint::Gold);
    ui::Text(cover, textKey, ui::kBody, {.size = {1000, 120}});
}

void AddAllDone(Object& panel) {
    Object& cover = ui::Column(panel, 12);
    cover.SetName("AllDone");
    ui::Icon(cover, "lobby/room_medal", {.size = {360, 315}});
    ui::Title(cover, "building_done", ui::Tint::Gold);
    ui::Text(cover, "building_done_text", ui::kBody, {.size = {1100, 150}});
}

}  // namespace vantorel

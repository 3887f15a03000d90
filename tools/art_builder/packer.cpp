/*
 * Groups the items, has stb_rect_pack fill one page after another for each group, and records
 * where every sprite lands. Items too large to share go straight to pages of their own, which
 * therefore come before all shared ones. Rectangles include the margins; placements point past
 * them and name their item by its index in the input.
 */
#include "packer.h"

#include <algorithm>
#include <map>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <vector>

namespace art {
namespace {

constexpr int kPageSide = 2048;
constexpr int kBackdropArea = kPageSide * kPageSide / 4;

void Place(Page& page, const stbrp_rect& rect) {
    // A 10 by 6 sprite has an 18 by 14 rectangle; at the origin its pixels start at 4, 4 and the
    // page becomes 20 by 16.
    page.placements.push_back({rect.id, rect.x + kMargin, rect.y + kMargin});
    // A page halves twice without remainder, so that its mipmaps line up with it.
    const auto roundUp = [](int length) { return (length + 3) / 4 * 4; };
    page.size = {std::max(page.size.width, roundUp(rect.x + rect.w)),
                 std::max(page.size.height, roundUp(rect.y + rect.h))};
}

/// Takes as many of the rectangles as fit on one page.
Page FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    // With as many nodes as the page is wide, the packer need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&context, waiting.data(), int(waiting.size()));
    Page page;
    for (const stbrp_rect& rect : waiting) {
        if (rect.was_packed) Place(page, rect);
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

}  // namespace

std::vector<Page> Pack(const std::vector<Item>& items) {
    std::vector<Page> pages;
    std::map<int, std::vector<stbrp_rect>> waiting;
    for (int i = 0; i < int(items.size()); ++i) {
        const auto& [size, group] = items[i];
        const stbrp_rect rect{.id = i, .w = size.width + 2 * kMargin, .h = size.height + 2 * kMargin};
        // This also lets the loop below end: every rectangle that waits fits an empty page, so
        // each pass removes at least one.
        if (std::max(rect.w, rect.h) > kPageSide || rect.w * rect.h > kBackdropArea) {
            Place(pages.emplace_back(), rect);
            continue;
        }
        waiting[group].push_back(rect);
    }
    for (auto& [group, rects] : waiting) {
        while (!rects.empty()) pages.push_back(FillPage(rects));
    }
    return pages;
}

}  // namespace art

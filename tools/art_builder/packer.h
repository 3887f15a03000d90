#pragma once

#include <vector>

namespace art {

/// The pixels kept free on every side of a sprite: enough for two halvings of the page.
constexpr int kMargin = 4;

struct Size {
    int width = 0;
    int height = 0;
};

/// Where the top left pixel of an item lies.
struct Placement {
    int item = 0;
    int x = 0;
    int y = 0;
};

/// What is packed: a sprite's size, and its group. Items of different groups never share a page.
struct Item {
    Size size;
    int group = 0;
};

struct Page {
    Size size;
    std::vector<Placement> placements;
};

/// Spreads items over pages that are no larger than they need be. A backdrop gets a page of its own, so that it
/// takes memory only while it is shown. Groups take their pages in the order of their numbers.
std::vector<Page> Pack(const std::vector<Item>& items);

}  // namespace art

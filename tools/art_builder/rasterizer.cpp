/*
 * Turns a sheet's symbols into images with librsvg and cairo. The sheet's markup goes inside defs,
 * where it paints nothing by itself, and a body of use elements picks the shapes to show.
 * Rasterizer parses once, with one named layer for each symbol, and Draw renders a single layer at
 * that symbol's pixel size; the contact sheet is parsed separately and rendered whole. Both end in
 * Render, which hands back straight rather than premultiplied alpha.
 */
#include "rasterizer.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace art {
namespace {

constexpr int kLargestSide = 4088;  // With its margins, the texture size that every graphics card takes.

/// A document that shows `body` and knows the sheet's shapes. Without a size, it fills what it is drawn into.
std::shared_ptr<void> Parse(const Sheet& sheet, std::string_view body) {
    const std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(stroke-linejoin="round" stroke-linecap="round"><defs>{}</defs>{}</svg>)",
                    sheet.content, body);
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) throw std::runtime_error(fmt::format("the sheet of {}: {}", sheet.symbols[0].place, error->message));
    return {handle, g_object_unref};
}

/// Cairo's pixels are native-endian ARGB words with premultiplied alpha.
Pixel FromCairo(Pixel stored) {
    const auto argb = std::bit_cast<uint32_t>(stored);
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const uint32_t value = argb >> shift & 0xff;
        // Undoes the premultiplication, rounding to nearest: a stored 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. Alpha 0 has returned above, so nothing divides by zero.
        return uint8_t(alpha == 0xff ? value : (value * 0xff + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

/// Draws the element `layer`, or with a null pointer the whole document.
Image Render(void* document, const char* layer, int width, int height, const std::string& place) {
    Image image(width, height);
    // Cairo draws straight into the image's own memory and does not own it, so the image must
    // outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    g_autoptr(GError) error = nullptr;
    const bool drawn = rsvg_handle_render_layer(RSVG_HANDLE(document), context, layer, &viewport, &error);
    // Both go before the error check, so that a throw leaks neither, and before the pixels are
    // read, since destroying the surface completes pending drawing.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) throw std::runtime_error(fmt::format("{}: {}", place, error->message));
    std::ranges::transform(image.pixels, image.pixels.begin(), FromCairo);
    return image;
}

// A very thin symbol still gets one pixel: 0.3 at scale 1 rounds to 0 and becomes 1.
int PixelCount(float length, float scale) {
    return std::max(1, int(std::lround(length * scale)));
}

}  // namespace

Rasterizer::Rasterizer(const Sheet& sheet) {
    // The viewBox stretches a symbol to whole pixels; otherwise rounding would leave a see-through edge.
    std::string layers;
    for (const Symbol& symbol : sheet.symbols) {
        layers += fmt::format(R"(<svg id="layer.{0}" viewBox="0 0 {1} {2}" preserveAspectRatio="none">)"
                              R"(<use href="#{0}" width="{1}" height="{2}"/></svg>)",
                              symbol.id, symbol.width, symbol.height);
    }
    document = Parse(sheet, layers);
}

// The symbol must come from the sheet given to the constructor, as its layer is looked up by id.
Image Rasterizer::Draw(const Symbol& symbol) const {
    const int width = PixelCount(symbol.width, symbol.scale);
    const int height = PixelCount(symbol.height, symbol.scale);
    if (std::max(width, height) > kLargestSide) {
        throw std::runtime_error(fmt::format("{}: {}x{} pixels is more than {} a side; lower its data-scale",
                                             symbol.place, width, height, kLargestSide));
    }
    return Render(document.get(), ("#layer." + symbol.id).c_str(), width, height, symbol.place);
}

Image DrawContactSheet(const Sheet& sheet, int cellSize) {
    constexpr int kWidth = 1920;
    constexpr int kCaption = 24;
    const int columns = std::max(1, kWidth / cellSize);
    std::string cells = R"(<rect width="100%" height="100%" fill="#a9c4c2"/>)";
    int index = 0;
    int bottom = 0;
    for (const Symbol& symbol : sheet.symbols) {
        // A 400 by 100 symbol in cells of 200 is scaled by 190 / 400 and takes 190 by 47.5; small
        // ones are never enlarged.
        const float scale = std::min(1.f, 0.95f * cellSize / std::max(symbol.width, symbol.height));
        const float width = symbol.width * scale;
        const float height = symbol.height * scale;
        const float centre = (index % columns + 0.5f) * cellSize;
        // Cells of 200 make 9 columns, so index 9 starts the second row, whose bottom is (1 + 1) *
        // 224 = 448. After the loop this is the picture's height.
        bottom = (index++ / columns + 1) * (cellSize + kCaption);
        cells += fmt::format(R"(<svg x="{1}" y="{2}" width="{3}" height="{4}"><use href="#{0}"/></svg>)"
                             R"(<text x="{5}" y="{6}" font-size="15" text-anchor="middle">{0}</text>)",
                             symbol.id, centre - width / 2, bottom - kCaption - (cellSize + height) / 2, width, height,
                             centre, bottom - kCaption / 3);
    }
    return Render(Parse(sheet, cells).get(), nullptr, columns * cellSize, bottom, "the contact sheet");
}

}  // namespace art

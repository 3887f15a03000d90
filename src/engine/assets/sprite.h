#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One image of an atlas: a PNG with straight alpha whose colours bleed into the clear pixels around each sprite.
struct AtlasPage {
    int id = 0;        ///< Its index in AtlasPages().
    std::string file;  ///< An asset name, for AssetPath.
    int width = 0;
    int height = 0;
};

/// The fixed borders of a nine-slice sprite, in design pixels.
struct SpriteSlice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsSet() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// Where a sprite shows, from the art builder: bit x of row y is set where the cell in column x and row y, counted
/// from the top left of a grid of kCells by kCells over the picture, is not clear within two pixels of it.
struct SpriteCoverage {
    static constexpr int kCells = 16;
    std::array<std::uint16_t, kCells> rows{};
};

/// The art builder's outline of a sprite: a convex polygon within it that holds every pixel that is not clear, with
/// room for filtering, in fractions of its size from its top left. Empty where its rectangle is drawn.
using SpriteOutline = std::vector<glm::vec2>;

/// A rectangle of the sprite, in fractions of its size from its top left, whose pixels are wholly opaque.
struct SpriteOpaqueBox {
    glm::vec2 min{};
    glm::vec2 max{};
};

struct SpriteInfo {
    std::string name;
    glm::vec2 size{};
    glm::vec2 pivot{};
    SpriteSlice slice;
    int page = 0;
    glm::vec2 uvMin{};
    glm::vec2 uvMax{};
    /// Left unknown by an index without it.
    bool hasCoverage = false;
    SpriteCoverage coverage;
    SpriteOutline outline;
    /// The share of the rectangle that the outline covers.
    float outlineShare = 1;
    bool hasOpaqueBox = false;
    SpriteOpaqueBox opaqueBox;
};

/// A picture of an atlas, as cheap as a pointer and valid for ever. Knowing a sprite loads no image.
class Sprite {
public:
    /// No picture. It tests false, and its accessors throw.
    Sprite() = default;
    /// Looks up "<atlas>/<symbol>". Throws AssetError if there is none; the empty name gives no picture.
    Sprite(std::string_view name);
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(const char* name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);
    /// Every sprite whose name starts with `prefix`, in the order of their names.
    static std::vector<Sprite> All(std::string_view prefix = "");

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for no picture.
    std::string_view Name() const { return info ? std::string_view(info->name) : std::string_view(); }
    /// In design pixels, whatever the resolution of the image.
    glm::vec2 Size() const { return Info().size; }
    /// As a fraction of the size: (0, 0) is the bottom left corner, (1, 1) the top right.
    glm::vec2 Pivot() const { return Info().pivot; }
    const SpriteSlice& Slice() const { return Info().slice; }
    const AtlasPage& Page() const;
    /// Texture coordinates of the picture's top left and bottom right corners; v grows downwards.
    glm::vec2 UvMin() const { return Info().uvMin; }
    glm::vec2 UvMax() const { return Info().uvMax; }
    /// Where the picture is not clear, or null if that is not known.
    const SpriteCoverage* Coverage() const { return Info().hasCoverage ? &Info().coverage : nullptr; }
    /// Drawn in place of its rectangle where it is not empty (SpriteInfo::outline).
    std::span<const glm::vec2> Outline() const { return Info().outline; }
    /// The share of its rectangle that its outline covers, 1 without one.
    float OutlineShare() const { return Info().outlineShare; }
    /// The part that hides what lies under it, or null if it has none that is large.
    const SpriteOpaqueBox* OpaqueBox() const { return Info().hasOpaqueBox ? &Info().opaqueBox : nullptr; }

private:
    const SpriteInfo& Info() const {
        if (!info) ThrowEmpty();
        return *info;
    }
    [[noreturn]] static void ThrowEmpty();

    const SpriteInfo* info = nullptr;
};

/// The pages of all atlases.
std::span<const AtlasPage> AtlasPages();

}  // namespace engine

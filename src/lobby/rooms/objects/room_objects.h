#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "core/text/named_enum.h"
#include "engine/assets/data_lines.h"
#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "lobby/rooms/room_depth.h"

namespace vantorel {

/// How a piece keeps alive, a clip of room_idle.clips: a plant sways, a lamp glows, a fire flickers.
NAMED_ENUM(Motion, sway, glow, flicker, drift, billow);

/// One sprite of a room object, placed in the world.
struct Piece {
    Sprite sprite;
    Vec2 position{0, 0};
    RoomLayer layer = RoomLayer::standing;
    /// The height on the screen at which it touches the ground.
    float foot = 0;
    bool flip = false;
    float scale = 1;
    Color tint;
    std::optional<Motion> motion;
    std::string name = "Piece";
    bool tappable = false;
    /// How far the picture reaches to the upper right, upper left, lower left and lower right, measured square to the
    /// floor's axes; empty if it fills its corners.
    std::vector<float> reach;
};

/// A piece with this name starts hidden, and is shown while the head chef sweeps.
inline constexpr char kSweepDust[] = "sweep";

/// Something that a room shows or a task changes: a sofa, four plants, a whole floor.
struct ObjectTemplate {
    std::string name;
    std::vector<Piece> pieces;
    /// For an object whose first piece would make a poor icon, as a tile of a floor does.
    Sprite swatch;

    /// Makes an object with a child for each piece. `parent` must stand at the world's origin.
    Object& Instantiate(Object& parent) const;
    Sprite Icon() const { return swatch ? swatch : pieces.front().sprite; }
};

/// The styles of one object, by the index that the save keeps.
using Variants = std::vector<const ObjectTemplate*>;

/// Hides a room object at once, destroys it and empties the handle.
void Release(Ref<Object>& instance);

/// The objects of one area of the building, from assets/rooms/<area>.objects.
class RoomObjects {
public:
    explicit RoomObjects(std::vector<DataLine> lines);
    /// Read once, and kept for the rest of the run.
    static const RoomObjects& Of(const std::string& area);

    const ObjectTemplate* Find(std::string_view name) const;
    /// Throws AssetError if there is none.
    const ObjectTemplate& Get(std::string_view name) const;
    /// The objects "name.0", "name.1" and so on; none if there are none.
    Variants FindVariants(std::string_view name) const;

private:
    std::map<std::string, ObjectTemplate, std::less<>> objects;
};

/// The next word of a line as an enumerator.
template <class Enum>
Enum ReadEnum(DataLine& line) {
    const std::string word = line.Word();
    const auto value = TryParseEnum<Enum>(word);
    if (!value) line.Fail("'" + word + "' is not one of: " + std::string(EnumNameList(Enum{})));
    return *value;
}

}  // namespace vantorel

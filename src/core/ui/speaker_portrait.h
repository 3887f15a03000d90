#pragma once

#include <string>
#include <string_view>

#include "core/text/named_enum.h"
#include "engine/scene/object.h"

namespace engine {
class Rig;
}

namespace vantorel {

NAMED_ENUM(Speaker, Tobrin, Ruvizavedu, Emma, Charlee, Mike);
NAMED_ENUM(Mood, Calm, Glad, Curious, Worried);

/// How a line is said, by its last mark: "!" is glad, "?" curious and "..." worried.
Mood MoodOf(std::string_view line);

/// The chef's other picture: off duty, in a straw hat and a flowered shirt.
inline constexpr std::string_view kOffDutySkin = "OffDuty";

/// A living bust for a canvas, looking to the right. Its origin is at the waist, and nothing is drawn below it; at
/// scale 1 it is 250 design pixels wide and, with the chef's hat, 430 high.
class SpeakerPortrait : public Component {
public:
    /// In the rig's `skin`, or else its first.
    static SpeakerPortrait& Create(Object& parent, Speaker speaker, std::string_view skin = {});
    SpeakerPortrait(Speaker speaker, std::string_view skin, Ref<Rig> rig) : speaker(speaker), skin(skin), rig(rig) {}

    Speaker Who() const { return speaker; }
    std::string_view Skin() const { return skin; }
    void Show(Mood mood, bool talking);
    /// Any clip of speaker.clips, such as "Wave", "Point" or "Applause".
    void Play(std::string_view clip);
    /// Shades one who only listens.
    void SetDimmed(bool dimmed);

private:
    Speaker speaker;
    std::string skin;
    Ref<Rig> rig;
};

}  // namespace vantorel

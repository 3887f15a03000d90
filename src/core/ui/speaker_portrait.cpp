/*
 * Sets up a character rig as a bust on a canvas and plays its clips by name. Create builds the rig
 * under a root object and hands it to the component; Show turns a mood into a clip name and passes
 * it to Play. MoodOf supplies a mood from the punctuation of a line.
 */
#include "core/ui/speaker_portrait.h"

#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/search.h"

namespace vantorel {
namespace {

/// In the order of Speaker.
constexpr std::array kRigs{"tobrin", "ruvizavedu", "emma", "charlee", "mike_at_the_bar"};
constexpr float kWaistHeight = 168;
constexpr Color kListening = Color::Hex(0xdcd0d0);

}  // namespace

// Only the very end counts: "Well...?" is Curious, while "Well?..." is Worried.
Mood MoodOf(std::string_view line) {
    if (line.ends_with('!')) return Mood::Glad;
    if (line.ends_with('?')) return Mood::Curious;
    return line.ends_with("...") ? Mood::Worried : Mood::Calm;
}

SpeakerPortrait& SpeakerPortrait::Create(Object& parent, Speaker speaker, std::string_view skin) {
    Object& root = parent.AddChild(EnumName(speaker) + "Portrait");
    // The speaker's value is the index into kRigs; at() throws if a new speaker has no entry
    // there.
    Rig& rig = AddRig(root, kRigs.at(static_cast<size_t>(speaker)), skin);
    // Lowered by the waist's height, so that the waist and not the rig's own origin falls on the
    // root's origin.
    rig.GetObject().SetPosition({0, -kWaistHeight});
    rig.GetObject().SetScale(kPixelsPerUnit);
    rig.GetAnimator().SetUnscaled(true);
    for (const char* bone : {"shadow", "hip_l", "hip_r", "skirt"}) rig.Bone(bone).SetActive(false);
    return root.Add<SpeakerPortrait>(speaker, skin, rig);
}

void SpeakerPortrait::Show(Mood mood, bool talking) {
    // Glad gives the clip "Glad", or "GladTalk" while talking, so each mood needs both clips in
    // the rig.
    Play(EnumName(mood) + (talking ? "Talk" : ""));
}

void SpeakerPortrait::Play(std::string_view clip) {
    rig->GetAnimator().Continue(clip);
}

// Inactive parts are coloured too, so one that a clip switches on later does not stand out in the
// old shade.
void SpeakerPortrait::SetDimmed(bool dimmed) {
    for (Graphic* part : FindAll<Graphic>(&GetObject(), Inactive::Include))
        part->SetColor(dimmed ? kListening : kWhite);
}

}  // namespace vantorel

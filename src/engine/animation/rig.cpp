/*
 * Builds figures from rig files. A file is read line by line into a RigData, which is kept in a
 * global map, and AddRig turns that data into objects: the figure with its Rig, the bones as a
 * tree below it, then the Animator. Bones lie in a flat list in which a parent comes before its
 * children, and AddBones relies on that order to find the parent's object.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/asset_files.h"
#include "engine/assets/data_lines.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/global.h"
#include "engine/scene/search.h"

namespace engine {
namespace {

struct BoneData {
    std::string name;
    int parent = -1;  ///< An earlier bone, or -1 for the figure itself.
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    std::string picture;  ///< Empty for a bare joint; "-" for a bone that only clips give a picture.
};

struct Skin {
    std::string name;
    std::vector<std::string> prefixes;
};

class RigData {
public:
    void Read(const std::string& name) {
        for (DataLine& line : ReadDataLines("rigs/" + name + ".rig")) {
            ReadLine(line);
            line.ExpectEnd();
        }
    }

    std::string clips;
    std::vector<Skin> skins;
    std::vector<BoneData> bones;

private:
    void ReadLine(DataLine& line) {
        if (line.Accept("include")) {
            // The other file's bones join the same list, so later "bone" and "change" lines can
            // name them, and a later "clips" line wins.
            Read(line.Word());
        } else if (line.Accept("clips")) {
            clips = line.Word();
        } else if (line.Accept("skin")) {
            skins.push_back({line.Word()});
            while (!line.AtEnd()) skins.back().prefixes.push_back(line.Word());
        } else if (line.Accept("bone")) {
            BoneData bone{.name = line.Word(), .parent = line.Accept(".") ? -1 : Latest(line)};
            ReadSettings(line, bone);
            bones.push_back(std::move(bone));
        } else if (line.Accept("change")) {
            Change(line);
        } else {
            line.Fail("expected include, clips, skin, bone or change");
        }
    }

    /// Reads a bone's name, and finds the last one of that name so far.
    int Latest(DataLine& line) const {
        const std::string name = line.Word();
        const auto found = std::ranges::find(bones.rbegin(), bones.rend(), name, &BoneData::name);
        if (found == bones.rend()) line.Fail(fmt::format("there is no bone '{}' above this line", name));
        // Turns a reverse position into an index: of 5 bones, a match at index 3 lies 4 before
        // rend, and 4 - 1 = 3.
        return static_cast<int>(bones.rend() - found) - 1;
    }

    void Change(DataLine& line) {
        const std::string name = bones[Latest(line)].name;
        const DataLine settings = line;
        for (BoneData& bone : bones) {
            // Each bone of the name reads the same words, so the line is wound back to just after
            // the name. The last pass leaves it read, as ExpectEnd needs.
            if (bone.name == name) ReadSettings(line = settings, bone);
        }
    }

    // Each setting is optional, but their order is fixed. What a line leaves out keeps its value,
    // which Change relies on.
    static void ReadSettings(DataLine& line, BoneData& bone) {
        if (line.NextIsNumber()) bone.position = line.Pair() / kPixelsPerUnit;
        if (line.Accept("rotation")) bone.rotation = line.Number();
        if (line.Accept("scale")) bone.scale = line.Pair();
        if (line.Accept("shows")) bone.picture = line.Word();
    }
};

struct LoadedRigs {
    const RigData& Get(const std::string& name) {
        if (!byName.contains(name)) {
            // Stored only after the whole read, so a file that throws leaves no half-filled entry.
            RigData data;
            data.Read(name);
            byName.emplace(name, std::move(data));
        }
        return byName.at(name);
    }

    std::map<std::string, RigData> byName;
};

void AddBones(const RigData& data, const Rig& rig) {
    std::vector<Object*> made;
    for (const BoneData& bone : data.bones) {
        Object& object = (bone.parent < 0 ? rig.GetObject() : *made[bone.parent]).AddChild(bone.name, bone.position);
        object.SetRotation(bone.rotation);
        object.SetScale(bone.scale);
        // A bone with "-" gets a renderer with an empty sprite for clips to fill; a bare joint
        // gets none.
        if (!bone.picture.empty()) object.Add<SpriteRenderer>(rig.Picture(bone.picture));
        made.push_back(&object);
    }
}

}  // namespace

Animator& Rig::GetAnimator() const {
    return GetObject().Require<Animator>();
}

Object& Rig::Bone(std::string_view name) const {
    Object* bone = FindObject(&GetObject(), Inactive::Include, [&](Object& object) { return object.Name() == name; });
    if (!bone) throw AssetError(fmt::format("The rig {} has no bone '{}'", GetObject().Path(), name));
    return *bone;
}

Sprite Rig::Picture(std::string_view name) const {
    if (name == "-") return {};
    const bool isOptional = name.ends_with('?');
    if (isOptional) name.remove_suffix(1);
    // The first prefix that has a sprite wins: "a/" and "b/" with the name "arm" try "a/arm", then
    // "b/arm".
    for (const std::string& prefix : prefixes) {
        if (const std::string sprite = prefix + std::string(name); Sprite::Exists(sprite)) return sprite;
    }
    if (isOptional) return {};
    throw AssetError(fmt::format("No sprite '{}' after any of {}", name, fmt::join(prefixes, " ")));
}

Rig& AddRig(Object& parent, const std::string& name, std::string_view skin) {
    const RigData& data = Global<LoadedRigs>().Get(name);
    // If the file has no skins, both ways yield end(), and the next line throws.
    const auto worn = skin.empty() ? data.skins.begin() : std::ranges::find(data.skins, skin, &Skin::name);
    if (worn == data.skins.end()) throw AssetError(fmt::format("rigs/{}.rig has no skin '{}'", name, skin));
    const auto wire = [&](Object& figure) {
        // The Rig must exist first, as AddBones asks it for pictures; the Animator is added once
        // the bones are there.
        AddBones(data, figure.Add<Rig>(worn->prefixes));
        figure.Add<Animator>(data.clips);
    };
    // Drops the folders: "figures/knight" becomes "knight". Without a slash, npos + 1 wraps to 0
    // and the whole name is kept.
    return Build(parent, name.substr(name.rfind('/') + 1), wire).Require<Rig>();
}

}  // namespace engine

/*
 * Reads the room objects of an area from its data file and builds them in the scene.
 * RoomObjects::Of parses an area on first use and keeps the result; the constructor attaches each
 * piece or swatch line to the object line above it. ObjectTemplate::Instantiate then makes one
 * child for each piece and runs the post-init actions last.
 */
#include "lobby/rooms/objects/room_objects.h"

#include <fmt/core.h>

#include <cmath>

#include "core/motion/idle_animation.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_files.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/object.h"
#include "engine/scene/search.h"

namespace vantorel {

namespace {

// In the order of Piece::reach, because AddPiece pairs the two by index: upper right, upper left,
// lower left, lower right.
constexpr Vec2 kCornerDirections[] = {{0.5f, 1}, {-0.5f, 1}, {-0.5f, -1}, {0.5f, -1}};

struct LoadedAreas {
    // Adding to a std::map moves no entry, so references given out by RoomObjects::Of stay valid
    // while further areas are read.
    std::map<std::string, RoomObjects> byName;
};

Color ReadColor(DataLine& line) {
    const auto color = Color::Parse(line.Word());
    if (!color) line.Fail("expected a colour such as #ffe0c0");
    // Relies on Fail not returning, as an empty optional must not be dereferenced.
    return *color;
}

void ReadSetting(DataLine& line, Piece& piece) {
    if (line.Accept("foot")) {
        piece.foot = line.Number();
    } else if (line.Accept("flip")) {
        piece.flip = true;
    } else if (line.Accept("scale")) {
        piece.scale = line.Number();
    } else if (line.Accept("tint")) {
        piece.tint = ReadColor(line);
    } else if (line.Accept("motion")) {
        piece.motion = ReadEnum<Motion>(line);
    } else if (line.Accept("name")) {
        piece.name = line.Word();
    } else if (line.Accept("tappable")) {
        piece.tappable = true;
    } else if (line.Accept("reach")) {
        // A braced list is evaluated from left to right, so the four numbers are taken in the
        // order of the line.
        piece.reach = {line.Number(), line.Number(), line.Number(), line.Number()};
    } else {
        // ReadPiece calls only while words are left, so an unknown setting arrives here and is
        // rejected as unexpected text.
        line.ExpectEnd();
    }
}

Sprite ReadSprite(DataLine& line) {
    const std::string name = line.Word();
    if (!Sprite::Exists(name)) line.Fail(fmt::format("Cannot load sprite {}", name));
    return name;
}

Piece ReadPiece(DataLine& line) {
    Piece piece;
    piece.sprite = ReadSprite(line);
    piece.position = line.Pair();
    // A default that a "foot" setting may replace, so it has to be set before the settings are
    // read.
    piece.foot = piece.position.y;
    piece.layer = ReadEnum<RoomLayer>(line);
    while (!line.AtEnd()) ReadSetting(line, piece);
    return piece;
}

void AddPiece(Object& parent, const Piece& piece) {
    Object& object = parent.AddChild(piece.name, piece.position);
    object.SetActive(piece.name != kSweepDust);
    object.SetScale(piece.scale);
    SortInRoom(object, piece.layer, piece.foot);
    auto& picture = object.Add<SpriteRenderer>(piece.sprite);
    picture.SetFlip(piece.flip);
    picture.SetColor(piece.tint);
    // Does nothing for a piece without a "reach" setting, whose list is empty.
    for (std::size_t i = 0; i < piece.reach.size(); ++i) picture.TrimCorner(kCornerDirections[i], piece.reach[i]);
    if (piece.motion) {
        object.Add<Animator>("room_idle");
        // Its place gives each piece its own phase.
        const double phase = std::abs(piece.position.x * 0.73 + piece.position.y * 1.31);
        // The enumerator's name is also the clip's name, so the two must be renamed together. A
        // piece at (2, 1) gets a phase of 1.46 + 1.31 = 2.77.
        object.Add<IdleAnimation>(EnumName(*piece.motion), static_cast<float>(Time::Now() + phase));
    }
    if (piece.tappable) object.Add<Collider>(picture.Outline());
}

}  // namespace

Object& ObjectTemplate::Instantiate(Object& parent) const {
    Object& object = parent.AddChild(name);
    for (const Piece& piece : pieces) AddPiece(object, piece);
    // Runs once all the pieces exist, and includes those that start hidden, such as the sweep
    // dust.
    for (IRoomObjectPostInit* action : FindAll<IRoomObjectPostInit>(&object, Inactive::Include)) action->Execute();
    return object;
}

void Release(Ref<Object>& instance) {
    // The handle is emptied below, so releasing it twice is harmless.
    if (!instance) return;
    instance->SetActive(false);
    instance->Destroy();
    instance = nullptr;
}

RoomObjects::RoomObjects(std::vector<DataLine> lines) {
    ObjectTemplate* current = nullptr;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->Accept("object")) {
            const std::string name = line->Word();
            if (Find(name)) line->Fail(fmt::format("there is already an object '{}'", name));
            // Guarantees at least one piece for each object, which Icon needs when it takes the
            // front one. A swatch line therefore has to come after the first piece.
            if (line + 1 == lines.end() || line[1].Peek() != "piece") line->Fail("the object has no pieces");
            current = &objects[name];
            current->name = name;
        } else if (current && line->Accept("piece")) {
            current->pieces.push_back(ReadPiece(*line));
        } else if (current && line->Accept("swatch")) {
            current->swatch = ReadSprite(*line);
        }
        // Also rejects a piece or swatch line that stands before the first object: with `current`
        // null its first word is never consumed.
        line->ExpectEnd();
    }
}

const RoomObjects& RoomObjects::Of(const std::string& area) {
    auto& loaded = Global<LoadedAreas>().byName;
    // The test comes first because the arguments of emplace are evaluated in any case, which would
    // read the file on every call.
    if (!loaded.contains(area)) loaded.emplace(area, ReadDataLines("rooms/" + area + ".objects"));
    return loaded.at(area);
}

const ObjectTemplate* RoomObjects::Find(std::string_view name) const {
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : &found->second;
}

const ObjectTemplate& RoomObjects::Get(std::string_view name) const {
    if (const ObjectTemplate* object = Find(name)) return *object;
    throw AssetError(fmt::format("there is no room object '{}'", name));
}

Variants RoomObjects::FindVariants(std::string_view name) const {
    Variants variants;
    // The count so far is the next index, so the search ends at the first gap: with .0, .1 and .3
    // present it gives two variants.
    while (const ObjectTemplate* variant = Find(fmt::format("{}.{}", name, variants.size()))) {
        variants.push_back(variant);
    }
    return variants;
}

}  // namespace vantorel

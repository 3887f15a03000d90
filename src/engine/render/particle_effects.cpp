/*
 * Turns the .fx assets into named effects that emitters look up by name. The constructor hands
 * each file's lines to Add, which cuts them at the "effect" headings and passes the lines between
 * to ReadSetting, one key a line. Each heading yields one layer, so a name that comes up again,
 * even in another file, gains a layer. A bad line ends the loading through Fail.
 */
#include "engine/render/particle_effects.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/asset_files.h"

namespace engine {
namespace {

template <class T>
using Field = std::pair<std::string_view, T ParticleLayer::*>;

// Keys that take one number, each with the field it fills. ReadNumbers goes through this table, so
// a new key of this kind needs just a field and an entry.
constexpr Field<float> kNumbers[] = {
    {"rate", &ParticleLayer::rate}, {"duration", &ParticleLayer::duration}, {"gravity", &ParticleLayer::gravity},
    {"drag", &ParticleLayer::drag}, {"grow", &ParticleLayer::grow},         {"flutter", &ParticleLayer::flutter},
    {"glow", &ParticleLayer::glow},
};
constexpr Field<Vec2> kPairs[] = {
    {"area", &ParticleLayer::area},   {"lifetime", &ParticleLayer::lifetime},
    {"speed", &ParticleLayer::speed}, {"direction", &ParticleLayer::direction},
    {"size", &ParticleLayer::size},   {"rotation", &ParticleLayer::rotation},
    {"spin", &ParticleLayer::spin},   {"fade", &ParticleLayer::fade},
};

Sprite ReadSprite(DataLine& line) {
    const std::string name = line.Word();
    if (!Sprite::Exists(name)) line.Fail("unknown sprite " + name);
    return name;
}

std::vector<Sprite> ReadSprites(DataLine& line) {
    std::vector<Sprite> sprites;
    do {
        sprites.push_back(ReadSprite(line));
    } while (!line.AtEnd());
    return sprites;
}

std::vector<Color> ReadColors(DataLine& line) {
    std::vector<Color> colors;
    do {
        const std::string word = line.Word();
        const std::optional<Color> color = Color::Parse(word);
        if (!color) line.Fail(word + " is not a colour");
        colors.push_back(*color);
    } while (!line.AtEnd());
    return colors;
}

// False means that no key matched, which lets ReadSetting report the line.
bool ReadNumbers(DataLine& line, ParticleLayer& layer) {
    for (const auto& [key, field] : kNumbers) {
        if (!line.Accept(key)) continue;
        layer.*field = line.Number();
        return true;
    }
    for (const auto& [key, field] : kPairs) {
        if (!line.Accept(key)) continue;
        const float first = line.Number();
        // One number stands for both ends: "speed 40" gives (40, 40) and "speed 40 90" gives (40,
        // 90).
        layer.*field = {first, line.AtEnd() ? first : line.Number()};
        return true;
    }
    return false;
}

void ReadSetting(DataLine& line, ParticleLayer& layer) {
    if (line.Accept("sprites")) {
        layer.sprites = ReadSprites(line);
    } else if (line.Accept("colors")) {
        layer.colors = ReadColors(line);
    } else if (line.Accept("burst")) {
        layer.burst = line.Integer();
    } else if (line.Accept("loop")) {
        layer.loop = true;
    } else if (!ReadNumbers(line, layer)) {
        // This has to be the last branch: Word names the key that nothing before it has accepted.
        line.Fail("unknown key " + line.Word());
    }
    line.ExpectEnd();
}

}  // namespace

bool ParticleEffect::IsLooping() const {
    return std::ranges::any_of(layers, &ParticleLayer::loop);
}

float ParticleEffect::Duration() const {
    // Needs at least one layer, as the result of max_element is dereferenced at once.
    return std::ranges::max_element(layers, {}, &ParticleLayer::duration)->duration;
}

float ParticleEffect::LifeTime() const {
    float longest = 0;
    // Both ends count, so a range written with the larger number first still gives the longest
    // life.
    for (const ParticleLayer& layer : layers) longest = std::max({longest, layer.lifetime.x, layer.lifetime.y});
    return longest;
}

ParticleEffects::ParticleEffects() {
    for (const std::string& file : ListAssets("effects", ".fx")) Add(ReadDataLines(file));
}

void ParticleEffects::Add(std::vector<DataLine> lines) {
    for (auto line = lines.begin(); line != lines.end();) {
        DataLine& heading = *line++;
        if (!heading.Accept("effect")) heading.Fail("expected \"effect\"");
        const std::string name = heading.Word();
        if (heading.Accept("head")) effects[name].head = ReadSprite(heading);
        heading.ExpectEnd();
        // A fresh layer for each heading: keys left out keep their defaults and take nothing from
        // the layer before.
        ParticleLayer layer;
        while (line != lines.end() && line->Peek() != "effect") ReadSetting(*line++, layer);
        // Spawn picks a sprite at random from this list, so it must not be empty.
        if (layer.sprites.empty()) heading.Fail("the layer has no sprites");
        effects[name].layers.push_back(std::move(layer));
    }
}

const ParticleEffect& ParticleEffects::Get(std::string_view name) const {
    const auto found = effects.find(name);
    if (found == effects.end()) throw std::invalid_argument("Unknown effect " + std::string(name));
    return found->second;
}

}  // namespace engine

#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Shows on its picture how long the main menu's unlimited lives for a video last: 15 minutes, 30 minutes or an
/// hour, as remote configuration says. Any other length leaves the picture as it is.
class InfiniteLivesTimeSprite : public Component {
public:
    InfiniteLivesTimeSprite(Image& image, std::array<Sprite, 3> sprites) : image(image), sprites(sprites) {}

private:
    void Start() override;

    Ref<Image> image;
    std::array<Sprite, 3> sprites;
};

}  // namespace vantorel

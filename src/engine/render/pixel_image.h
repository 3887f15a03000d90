#pragma once

#include <memory>

#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/pixels.h"

namespace engine {

/// Draws Pixels in its object's rectangle. It sends them to the graphics card when first drawn after each Show, so
/// the pixels of a clip can change every frame.
class PixelImage : public Graphic {
public:
    explicit PixelImage(ImageFit fit = ImageFit::Contain);
    ~PixelImage() override;

    /// Null shows nothing.
    void Show(std::shared_ptr<const Pixels> value);
    /// Tells that the pixels shown have changed in place.
    void Changed() { ++version; }
    const std::shared_ptr<const Pixels>& Shown() const { return pixels; }

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;

private:
    struct OnCard;

    ImageFit fit;
    std::shared_ptr<const Pixels> pixels;
    int version = 0;
    mutable std::unique_ptr<OnCard> onCard;
};

}  // namespace engine

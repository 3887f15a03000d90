#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/assets/sprite.h"

namespace vantorel {

struct ProductLook {
    /// In the player's language.
    std::string title;
    Sprite picture;
};

/// How the local store's sheet presents a product.
ProductLook LookOfProduct(const std::string& productId);

}  // namespace vantorel

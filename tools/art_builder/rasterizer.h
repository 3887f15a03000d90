#pragma once

#include <memory>

#include "image.h"
#include "sheet.h"

namespace art {

/// A parsed sheet whose symbols can be drawn. To be used by one thread.
class Rasterizer {
public:
    explicit Rasterizer(const Sheet& sheet);

    Image Draw(const Symbol& symbol) const;

private:
    std::shared_ptr<void> document;
};

/// All symbols of a sheet side by side, each over its name.
Image DrawContactSheet(const Sheet& sheet, int cellSize);

}  // namespace art

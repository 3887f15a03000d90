#pragma once

#include <vector>

#include "core/ui/elements.h"

namespace vantorel {

/// A row of stars, of which the first ones are lit.
class StarsPanel : public Component {
public:
    static StarsPanel& Make(Object& parent, int count, float starSize, ui::Place place = {});

    void ShowStars(int count);
    /// The same, and the last lit star throbs.
    void PopStar(int count);
    /// In the world; stars count from 1.
    Vec2 GetStarPosition(int number) const;

private:
    std::vector<Ref<Image>> stars;
};

}  // namespace vantorel

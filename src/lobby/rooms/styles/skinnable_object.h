#pragma once

#include "engine/scene/object.h"
#include "lobby/rooms/objects/room_objects.h"

namespace vantorel {

/// A room object that comes in several styles. It shows one at a time, as a child of its own object.
class SkinnableObject : public Component {
public:
    explicit SkinnableObject(Variants variants) : variants(std::move(variants)) {}

    int VariantCount() const { return static_cast<int>(variants.size()); }
    Sprite Icon(int index) const { return variants.at(index)->Icon(); }

    /// Gives the new view.
    Object& ShowVariant(int index) {
        ReleaseView();
        view = variants.at(index)->Instantiate(GetObject());
        return view;
    }
    void ReleaseView() { Release(view); }

private:
    Variants variants;
    Ref<Object> view;
};

}  // namespace vantorel

#pragma once

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace vantorel {

class ReferenceHolder;

/// Keeps the camera's view and the head chef's place from one visit of the lobby to the next. It sits beside the
/// ReferenceHolder.
class LastSaveStateManager : public Component {
public:
    /// Whether a view has been saved at all.
    static bool HasSaved();
    void SaveData();

private:
    void Start() override;
    void OnDisable() override { SaveUnlessScripted(); }
    void OnQuit() override { SaveUnlessScripted(); }
    void GetData();
    void SaveUnlessScripted();

    Ref<ReferenceHolder> lobby;
};

}  // namespace vantorel

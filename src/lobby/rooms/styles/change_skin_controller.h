#pragma once

#include "engine/scene/component.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {

class ReusableObject;

/// Answers a tap on a restylable object with a small prompt at that place, which leads to the style chooser.
class ChangeSkinController : public Component {
public:
    explicit ChangeSkinController(Ref<IRoomHost> host) : host(std::move(host)) {}

private:
    void OnEnable() override;
    void OnDisable() override { Cancel(); }
    void LateUpdate() override;

    void ChangeSkinCall(Ref<ReusableObject> tapped, Vec2 position);
    void MakePrompt();
    void Apply();
    void Cancel();

    Ref<IRoomHost> host;
    Ref<ReusableObject> reusable;
    Vec2 tappedPosition{0, 0};
    Ref<Object> canvas;
    Ref<Object> prompt;
    Task<> restyling;
};

}  // namespace vantorel

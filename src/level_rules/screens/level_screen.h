#pragma once

#include "core/ui/dialog.h"
#include "engine/base/fault.h"

namespace engine {
class Animator;
}

namespace vantorel {

class IMainRestaurant;

/// The base of the screens at a level's end. They lie over the HUD and under every popup, in the look of the level's
/// difficulty, and are made when they are needed.
class LevelScreen : public Component {
public:
    /// The screen's object is named after its class.
    template <class Screen, class... Args>
    static Screen& Open(Object& parent, IMainRestaurant& level, Args... args) {
        Screen& screen = AddRoot(parent, TypeName(typeid(Screen))).template Add<Screen>(level, std::move(args)...);
        static_cast<LevelScreen&>(screen).Present();
        return screen;
    }

    explicit LevelScreen(IMainRestaurant& level) : level(level) {}

protected:
    /// Starts with MakeFrame. Unlike Awake it may throw at the caller, who then knows that there is no screen.
    virtual void Wire() = 0;
    /// Returns the frame's body.
    Object& MakeFrame(Vec2 size);
    /// Stands the head chef left of the panel.
    Animator& AddChef(std::string_view clip);

    IMainRestaurant& level;
    Ref<ui::DialogFrame> frame;

private:
    static Object& AddRoot(Object& parent, std::string name);
    void Present();
};

}  // namespace vantorel

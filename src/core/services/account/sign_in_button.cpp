/*
 * Fills a box with two buttons of the same size and shows one of them, depending on whether this
 * provider's sign-in is active and the cloud save has a token. The choice is made again in every
 * Update, so nothing has to tell the buttons of a sign-in or a sign-out. Both start the same
 * SignIn, without a callback.
 */
#include "core/services/account/sign_in_button.h"

#include "core/motion/scale_effects.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/account/external_auth_controller.h"
#include "core/services/database_manager.h"
#include "core/ui/change_active_ui.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"

namespace vantorel {
namespace {

class SignInButton : public Component {
public:
    explicit SignInButton(AuthProvider provider) : provider(provider) {}

private:
    void Awake() override {
        ui::PushButton& signIn = AddButton("SignIn", "ui/cloud", "sign_in", 42);
        // Settled once, on waking, and only for SignIn; Account never carries the star.
        if (!GPrefs::GetBool(SaveKeys::HasFacebookLoginRewardCollected)) AddReward(signIn.Face());
        // The order matters: SwitchOfTwo gets true for the signed-in look, which is the first.
        looks = {AddButton("Account", "ui/check_round", "signed_in", 34).GetObject(), signIn.GetObject()};
        Update();
    }

    void Update() override {
        const bool through = Global<ExternalAuthController>().ActiveSignInProvider() == provider;
        // A login without a token still shows SignIn, which lets the player try again.
        looks.SwitchOfTwo(through && Global<DatabaseManager>().HasToken());
    }

    ui::PushButton& AddButton(std::string name, Sprite icon, std::string_view key, float textSize) {
        auto& button =
            ui::IconTextButton(GetObject(), std::move(name), icon, key, ui::Tint::Blue, {.size = GetObject().Size()});
        button.Caption().SetStyle(ui::Sized(ui::kCaption, textSize));
        return button.OnTap(this, [this] { Global<ExternalAuthController>().SignIn(provider); });
    }

    static void AddReward(Object& face) {
        const ui::Place place{.anchor = anchor::kTopLeft, .at = {-56, 28}, .size = {108, 108}};
        Object& star = ui::Icon(face, "ui/star", place).GetObject();
        star.Add<JellyEffect>();
        ui::Value(star, "Reward", ui::Sized(ui::kCaption, 36), {.at = {0, -4}, .size = {100, 0}})
            .SetText(fmt::format("+{}", DatabaseManager::kSignInStars));
    }

    AuthProvider provider;
    ChangeActiveUI looks;
};

}  // namespace

void AddSignInButton(Object& parent, ui::Place place, AuthProvider provider) {
    ui::Box(parent, "SignInButton", place).Add<SignInButton>(provider);
}

}  // namespace vantorel

/*
 * Builds a tray of style buttons that slides up from the bottom, and shows each tapped style on
 * the object itself. Show returns at once: its caller watches State until it leaves Choosing and
 * then reads SelectedIndex. Saving the choice, or undoing the preview after a cancel, is left to
 * that caller.
 */
#include "lobby/rooms/styles/choose_skinnable_ui.h"

#include <fmt/core.h>

#include "core/ui/kit.h"
#include "engine/input/collider.h"
#include "engine/tween/tweens.h"
#include "lobby/rooms/styles/skinnable_object.h"

namespace vantorel {

namespace {

constexpr Vec2 kCardSize{210, 190};
constexpr Vec2 kAnswerSize{128, 128};
constexpr float kTrayHeight = 260;
constexpr float kTrayMargin = 56;
constexpr float kSlideSeconds = 0.35f;

}  // namespace

void ChooseSkinnableUI::Show(SkinnableObject& skinnable, int firstIndex) {
    // Must be reset here, because the answer of an earlier round would end the caller's wait at
    // once.
    state = ChooseSkinnableUIState::Choosing;
    object = skinnable;
    buttons.clear();

    // Three styles take 3 * 210 = 630 and the two answer buttons with their margins 2 * (128 + 56)
    // = 368, so the tray is 998 wide plus four gaps.
    const float cards = static_cast<float>(skinnable.VariantCount()) * (kCardSize.x + ui::kGap);
    const Vec2 size{cards + 2 * (kAnswerSize.x + kTrayMargin) + ui::kGap, kTrayHeight};
    Object& canvas = ui::MakeCanvas(GetObject(), "Canvas", layer::kTopPanel);
    tray = ui::Panel(canvas, "StyleTray", "ui/panel", {.anchor = anchor::kBottom, .at = {0, 12}, .size = size});
    tray->Add<Collider>();

    Object& row = ui::Row(tray, ui::kGap, {.at = {0, 4}});
    ui::SpriteButton(row, "CancelStyle", "ui/close", {.size = kAnswerSize}).OnTap(this, [this] {
        Close(ChooseSkinnableUIState::Canceled);
    });
    for (int index = 0; index < skinnable.VariantCount(); ++index) AddStyleButton(row, index);
    ui::SpriteButton(row, "SelectStyle", "ui/check_round", {.size = kAnswerSize}).OnTap(this, [this] {
        Close(ChooseSkinnableUIState::Selected);
    });

    // Read before the tray is moved out of view, so that the slide ends where the layout had put
    // it.
    const float restY = tray->Position().y;
    tray->SetPosition({0, -kTrayHeight});
    TweenPositionY(tray, restY, kSlideSeconds, Ease::OutBack);
    // Previews the starting style, so that Select has a valid index even if no style is tapped.
    // The buttons must exist by now, since this also marks one of them.
    OnItemClick(firstIndex);
}

void ChooseSkinnableUI::AddStyleButton(Object& row, int index) {
    auto& button = ui::SpriteButton(row, fmt::format("Style{}", index + 1), "ui/tile", {.size = kCardSize});
    ui::Icon(button.Face(), object->Icon(index), {.at = {0, 4}, .size = kCardSize - Vec2(44)});
    button.OnTap(this, [this, index] { OnItemClick(index); });
    buttons.emplace_back(button);
}

void ChooseSkinnableUI::OnItemClick(int index) {
    selectedIndex = index;
    for (Object* piece : object->ShowVariant(index).Children()) PunchPosition(*piece, {0, 0.12f}, 0.25f, 4, 0);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->SetFrame(i == index ? "ui/card_selected" : "ui/tile");
        TweenScale(buttons[i]->GetObject(), i == index ? 1.08f : 0.96f, 0.15f);
    }
}

void ChooseSkinnableUI::Close(ChooseSkinnableUIState answer) {
    state = answer;
    // The answer already counts while the tray slides out, so its buttons are switched off to keep
    // a late tap from changing it.
    tray->Add<InputGroup>().interactable = false;
    Object* canvas = tray->Parent();
    // The callback holds the canvas itself and not `tray`, which a new Show may have pointed at
    // another tray by then.
    TweenPositionY(tray, -kTrayHeight, kSlideSeconds, Ease::InBack).OnComplete([canvas] { canvas->Destroy(); });
}

}  // namespace vantorel

#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/scene/object.h"

// The game's pages on the web. Their addresses are the "links.*" settings.
namespace vantorel {

namespace NativeReviewUIInvoker {
/// Opens the game's page in the store.
void ShowReviewUI();
}  // namespace NativeReviewUIInvoker

void OpenFacebookPage();
void OpenInstagramPage();

/// A quiet button, captioned with the text `key`, that opens the address in `setting`. Both must be literals.
void AddLinkButton(Object& parent, std::string name, std::string_view key, std::string_view setting, Vec2 size);
/// The buttons for the privacy policy and the terms, each of that size.
void AddPolicyButtons(Object& row, Vec2 size);

}  // namespace vantorel

#pragma once

// The game's pages on the web. Their addresses are the "links.*" settings.
namespace vantorel {

namespace NativeReviewUIInvoker {
/// Opens the game's page in the store.
void ShowReviewUI();
}  // namespace NativeReviewUIInvoker

void OpenFacebookPage();
void OpenInstagramPage();

}  // namespace vantorel

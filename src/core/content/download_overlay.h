#pragma once

#include <functional>

#include "core/hub/mono_singleton.h"
#include "engine/base/ref.h"

namespace engine {
class Label;
}

namespace vantorel {

namespace ui {
class Bar;
class PushButton;
}  // namespace ui

/// A bar over every scene for content that comes from the content store. It starts with the game and again after a
/// cloud restore: the store gets ready and the bar runs to the end in half a second. A game whose content is all on
/// disk has nothing to show, so the panel stays hidden there.
class DownloadOverlay : public MonoSingleton<DownloadOverlay> {
public:
    static constexpr float kRunSeconds = 0.5f;

    /// Gets the store ready, and runs the bar to the end, then hides it.
    void Restart();
    /// Shows a download's progress: "Downloading 42%...", the share cut, not rounded.
    void Follow(float fraction);
    /// Runs the bar to the end, then hides it.
    void Finish();
    /// Says that the download failed and offers Retry, which calls `retry`; nothing retries by itself.
    void ShowFailure(std::function<void()> retry);

    /// "Downloading 99%..." for 0.999.
    static std::string Percentage(float fraction);

private:
    void DoOnAwake() override;
    void Open();
    void Show(float fraction);

    Ref<Object> panel;
    Ref<ui::Bar> bar;
    Ref<engine::Label> text;
    Ref<ui::PushButton> retry;
    std::function<void()> onRetry;
};

}  // namespace vantorel

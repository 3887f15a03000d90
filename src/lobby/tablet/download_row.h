#pragma once

#include <string>

#include "core/content/pack_downloads.h"
#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace vantorel {

namespace ui {
class Bar;
class PushButton;
}  // namespace ui

/// The foot of a restaurant's card. It shows Play once the restaurant's content is on the device; before that,
/// Download with a pointing hand and a bar that rises with the download, and Retry after a failure. Nothing retries
/// by itself. It decides 0.1 s after it is shown, and a download goes on while the tablet is closed.
class DownloadRow : public Component {
public:
    static constexpr float kDecideDelay = 0.1f;

    /// `play` is the card's own button, which the row shows or hides. The download's bar takes the place of
    /// `levels`, the restaurant's progress, until the content is on the device.
    DownloadRow(std::string pack, Object& play, Object& levels) : pack(std::move(pack)), play(play), levels(levels) {}

    void Awake() override;
    void Update() override;

private:
    void Decide();
    void Show(PackDownloads::Status status);
    void OnDownload();

    std::string pack;
    Ref<Object> play;
    Ref<Object> levels;
    Ref<ui::PushButton> download;
    Ref<ui::PushButton> retry;
    Ref<Object> hand;
    Ref<Object> progress;
    Ref<ui::Bar> bar;
    Ref<Label> percent;
    bool decided = false;
};

}  // namespace vantorel

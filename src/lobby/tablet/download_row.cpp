/*
 * Keeps the foot of a card in step with the state of its content pack. Awake builds the controls
 * and hides them, and a delayed Decide asks for the pack to be checked. From then on Update polls
 * the status in each frame, and Show alone turns it into what is visible.
 */
#include "lobby/tablet/download_row.h"

#include <fmt/core.h>

#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

using Status = PackDownloads::Status;

constexpr Vec2 kFootSize{340, 120};
constexpr ui::Place kFoot{.anchor = anchor::kBottom, .at = {0, 32}, .size = kFootSize};
constexpr float kHandSeconds = 0.6f;

}  // namespace

void DownloadRow::Awake() {
    Object& card = GetObject();
    download = ui::TextButton(card, "Download", "jobs_download", ui::Tint::Blue, kFoot);
    download->OnTap(this, &DownloadRow::OnDownload);
    retry = ui::TextButton(card, "Retry", "jobs_retry", ui::Tint::Gold, kFoot);
    // Retry shares the handler of Download, so a second attempt starts in the same way as the
    // first.
    retry->OnTap(this, &DownloadRow::OnDownload);

    hand = ui::Icon(download->GetObject(), "tutorial/hand").GetObject();
    hand->SetName("Hand");
    hand->SetPivot({0.36f, 0.97f});
    hand->SetRotation(28);
    hand->SetPosition({110, -30});
    TweenPosition(*hand, {90, -6}, kHandSeconds, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);

    const Vec2 size = levels->Size();
    // The bar copies the parent, position and size of `levels`, so the two can swap without moving
    // the layout.
    progress = ui::Box(*levels->Parent(), "DownloadProgress", {.at = levels->Position(), .size = size});
    bar = ui::ProgressBar(*progress, "Bar", ui::Tint::Green, {.size = size});
    percent = ui::Value(*progress, "Percent", ui::kSmallCaption, {.size = {size.x - 20, size.y - 4}});

    for (Object* part : {&*play, &download->GetObject(), &retry->GetObject(), &*progress}) part->SetActive(false);
    After(this, kDecideDelay, [this] { Decide(); });
}

void DownloadRow::Update() {
    // Until Decide has run, the status isn't shown and the controls stay hidden.
    if (decided) Show(Global<PackDownloads>().StatusOf(pack));
}

void DownloadRow::Decide() {
    Global<PackDownloads>().Check(pack);
    decided = true;
    Show(Global<PackDownloads>().StatusOf(pack));
}

void DownloadRow::Show(Status status) {
    // While the store is asked, the row keeps what it showed.
    if (status == Status::Checking || status == Status::Unknown) return;
    const float fill = Global<PackDownloads>().Fraction(pack);
    play->SetActive(status == Status::OnDevice);
    // The button stays visible during a download but can't be tapped, and the hand is gone by
    // then.
    download->GetObject().SetActive(status == Status::NeedsDownload || status == Status::Downloading);
    download->SetInteractable(status == Status::NeedsDownload);
    hand->SetActive(status == Status::NeedsDownload);
    retry->GetObject().SetActive(status == Status::Failed);
    progress->SetActive(status != Status::OnDevice);
    levels->SetActive(status == Status::OnDevice);
    bar->SetShare(status == Status::NeedsDownload ? 0 : fill);
    // The number is taken from the bar, so the two agree. It is cut and not rounded: a share of
    // 0.379 reads 37%.
    percent->SetText(status == Status::Failed ? Translate("jobs_download_failed")
                                              : fmt::format("{}%", static_cast<int>(bar->Share() * 100)));
}

void DownloadRow::OnDownload() {
    Global<PackDownloads>().Start(pack);
    // Shows the new status at once, without waiting for the next Update.
    Show(Global<PackDownloads>().StatusOf(pack));
}

}  // namespace vantorel

/*
 * Builds and runs the two cross-promotion popups, each on its own canvas under the persistent
 * root. The first kind is made with its picture, starts its timer in Awake and destroys itself on
 * closing. The second is built hidden, and Open fills it, shows it and starts the wait before it
 * may close; Close only hides it, so it can be opened again. In both, canBeClosed is the gate
 * between the timer and the ways of closing. Clip, sound and music muting are undone together in
 * StopClip.
 */
#include "monetization/xpromo/xpromo_popups.h"

#include "core/layers.h"
#include "core/motion/pops.h"
#include "core/ui/kit.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "platform/url_opener.h"

namespace vantorel {
namespace {

/// Above the popups of any scene, below the loading screen and the messages.
constexpr int kOverPopups = 100;
// Close to 16:9, as 1160 * 9 / 16 is 652.5; other shapes are fitted inside by ImageFit::Contain.
constexpr Vec2 kPictureBox{1160, 653};
constexpr Vec2 kFrameSize{1240, 820};
constexpr float kAppearSeconds = 0.35f;

Object& OwnCanvas(std::string name) {
    return ui::MakeCanvas(Scenes().Persistent(), std::move(name), layer::kPopup, kOverPopups);
}

void SetMusicMuted(bool muted) {
    Global<Audio>().SetGroupVolume(SoundGroup::Music, muted ? 0 : 1);
}

}  // namespace

XPromoPopup& XPromoPopup::Create(std::shared_ptr<engine::Pixels> picture, XPromoCampaign campaign) {
    return OwnCanvas("XPromoPopup").Add<XPromoPopup>(std::move(picture), std::move(campaign));
}

XPromoPopup::XPromoPopup(std::shared_ptr<engine::Pixels> picture, XPromoCampaign campaign)
    : picture(std::move(picture)), xPromoCampaign(std::move(campaign)) {}

void XPromoPopup::Awake() {
    Object& root = GetObject();
    ui::Shade(root).Add<Button>().clicked.Subscribe(this, &XPromoPopup::TapOutside);
    Object& frame = ui::Panel(root, "Frame", "ui/panel", {.at = {0, 20}, .size = kFrameSize});
    Object& pictureBox = ui::Box(frame, "Picture", {.at = {0, 50}, .size = kPictureBox});
    pictureBox.Add<engine::PixelImage>(ImageFit::Contain).Show(picture);
    // The campaign's own text wins. The key is then left empty and the caption is set directly
    // below; otherwise the button takes the translated default.
    const std::string_view key = xPromoCampaign.buttonText.empty() ? "xpromo_get" : "";
    ui::PushButton& button = ui::TextButton(frame, "Store", key, ui::Tint::Green,
                                            {.anchor = anchor::kBottom, .at = {0, -10}, .size = {520, 130}});
    if (key.empty()) button.Caption().SetText(xPromoCampaign.buttonText);
    button.OnTap(this, &XPromoPopup::OpenURL);
    PopIn(frame, kAppearSeconds).SetUnscaled();
    timer = CloseTimer();
}

Routine XPromoPopup::CloseTimer() {
    co_await RealSeconds(preventCloseTime);
    canBeClosed = true;
    // Counted from the end of the first wait: with the defaults, taps outside work after 4 seconds
    // and the popup goes by itself after 4 + 3 = 7.
    co_await RealSeconds(closeTime);
    TapOutside();
}

void XPromoPopup::TapOutside() {
    if (canBeClosed) Close();
}

void XPromoPopup::OpenURL() {
    Global<platform::UrlOpener>().Open(xPromoCampaign.storeUrl);
    Close();
}

void XPromoPopup::Close() {
    GetObject().Destroy();
}

XPromoV2Popup& XPromoV2Popup::Create() {
    return OwnCanvas("XPromoV2Popup").Add<XPromoV2Popup>();
}

void XPromoV2Popup::Awake() {
    Log("XPromoV2Popup instatiate");
    Object& panel = ui::Fill(GetObject(), "Popup");
    popup = panel;
    ui::Shade(panel, Color::Hex(0x000000));
    Object& creative = ui::Fill(panel, "Creative");
    bgImage = creative.Add<engine::PixelImage>(ImageFit::Contain);
    creative.Add<Button>().clicked.Subscribe(this, &XPromoV2Popup::OpenURL);
    closeButton = ui::SpriteButton(panel, "Close", "ui/close",
                                   {.anchor = anchor::kTopRight, .at = {-ui::kGap, -ui::kGap}, .size = {104, 112}});
    closeButton->OnTap(this, &XPromoV2Popup::Close);
    ui::TextButton(panel, "Store", "xpromo_get", ui::Tint::Green,
                   {.anchor = anchor::kBottomRight, .at = {-ui::kGap * 2, ui::kGap * 2}, .size = {460, 130}})
        .OnTap(this, &XPromoV2Popup::OpenURL);
    // Stays hidden until Open, which is what IsShown reports.
    panel.SetActive(false);
}

bool XPromoV2Popup::IsShown() const {
    return popup && popup->IsActiveSelf();
}

const engine::Pixels* XPromoV2Popup::Picture() const {
    return bgImage ? bgImage->Shown().get() : nullptr;
}

void XPromoV2Popup::Open(std::shared_ptr<engine::Pixels> texture) {
    // Ends a clip left from an earlier opening, with its sound, its end timer and the muted music,
    // before the new picture goes up.
    StopClip();
    bgImage->Show(std::move(texture));
    canBeClosed = false;
    closeButton->SetInteractable(false);
    popup->SetActive(true);
    // A timer still running from an earlier opening would unlock this one too soon.
    timer.Stop();
    timer = CloseTimer();
}

void XPromoV2Popup::Open(std::shared_ptr<engine::OggClip> video, std::shared_ptr<const std::vector<std::int16_t>> track,
                         float videoTime) {
    // This must come first: it calls StopClip, which would clear the clip, sound and mute flag set
    // below. The first frame's pixels stay with bgImage, and Update relies on FrameAt redrawing
    // them in place.
    Open(video->FrameAt(0));
    clip = std::move(video);
    clipSeconds = 0;
    SetMusicMuted(true);
    musicMuted = true;
    if (track && !track->empty()) sound = Global<Audio>().PlaySamples("xpromo_clip", std::move(track));
    // At 0 no end is scheduled, and the clip stays up until it is closed.
    if (videoTime > 0) clipEnd = EndOfClip(videoTime);
}

void XPromoV2Popup::Update() {
    if (!clip || !IsShown()) return;
    clipSeconds += Time::RealDelta();
    clip->FrameAt(clipSeconds);
    bgImage->Changed();
}

Routine XPromoV2Popup::CloseTimer() {
    co_await RealSeconds(preventCloseTime);
    canBeClosed = true;
    closeButton->SetInteractable(true);
}

Task<> XPromoV2Popup::EndOfClip(float seconds) {
    co_await RealSeconds(seconds);
    StopClip();
    GetObject().Destroy();
}

// Can be called with nothing playing. Each part is reset as it is released, and the exchange lets
// the music be turned up only by the call that finds it muted.
void XPromoV2Popup::StopClip() {
    if (sound != engine::SoundHandle::None) Global<Audio>().Stop(sound);
    sound = engine::SoundHandle::None;
    clip.reset();
    clipEnd.Stop();
    if (std::exchange(musicMuted, false)) SetMusicMuted(false);
}

void XPromoV2Popup::Close() {
    if (!canBeClosed) return;
    if (OnPromoClosed) OnPromoClosed();
    StopClip();
    SetMusicMuted(false);
    // Makes a second Close do nothing until the next opening's timer has run, so OnPromoClosed
    // runs once per opening, even if focus is lost when the store opens.
    canBeClosed = false;
    popup->SetActive(false);
}

void XPromoV2Popup::OpenURL() {
    // A tap on the creative or the store button skips the wait, since Close would otherwise return
    // at its guard.
    canBeClosed = true;
    Close();
    const XPromoV2Campaign* campaign = Global<XPromoConfig>().CurrentV2Campaign();
    if (campaign) Global<platform::UrlOpener>().Open(campaign->storeUrl);
}

void XPromoV2Popup::OnFocus(bool hasFocus) {
    // Losing focus counts as closing, but during the first seconds Close still refuses and the
    // popup stays.
    if (!hasFocus) Close();
}

void XPromoV2Popup::OnDestroy() {
    StopClip();
}

}  // namespace vantorel

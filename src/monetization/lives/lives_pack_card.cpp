/*
 * Runs the card that sells one lives pack. ShowPack asks for the current pack, throws the old
 * content away and builds either the offer or the thanks; it runs on enabling and after a
 * purchase. The timer refreshes only the price. A purchase works from copies, since `pack` is
 * replaced whenever the card is rebuilt.
 */
#include "monetization/lives/lives_pack_card.h"

#include "core/events/core_events.h"
#include "core/save/gprefs.h"
#include "core/sound/sound_manager.h"
#include "core/ui/speaker_portrait.h"
#include "engine/render/clip_rect.h"
#include "monetization/lives/lives_offers.h"
#include "monetization/purchases/selling.h"

namespace vantorel {
namespace {

constexpr float kCardRim = 11;

class LivesPackCard : public Component {
    // A purchase in the in-app panel, which hides this one meanwhile, changes the pack too.
    void OnEnable() override {
        ShowPack();
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { ShowPackPrice(); });
    }

    void ShowPack() {
        if (face) face->Destroy();
        face = ui::Fill(GetObject(), "Offer");
        pack = CurrentLivesPack();
        if (pack) {
            AddOffer();
        } else {
            AddChef();
        }
    }

    void AddOffer() {
        ui::Text(face, "lives_pack", ui::kCaption, {.anchor = anchor::kTop, .at = {0, -10}, .size = {480, 0}});
        ui::Icon(face, "ui/glow", {.at = {0, 96}, .size = {380, 380}});
        ui::Icon(face, "bank/lives_pack", {.at = {0, 96}, .size = {310, 248}});
        pack->contents.AddIcons(ui::Row(face, 30, {.at = {0, -88}}), 120);
        auto& buy =
            ui::Spends(ui::TextButton(face, "Buy", "", ui::Tint::Green, {.anchor = anchor::kBottom, .at = {0, 22}}));
        packPriceTxt = buy.OnTap(this, &LivesPackCard::BuyPack).Caption();
        ShowPackPrice();
    }

    void AddChef() {
        ui::Text(face, "lives_pack_thanks", ui::Sized(ui::kCaption, 34),
                 {.anchor = anchor::kTop, .at = {0, -12}, .size = {490, 66}});
        Object& window = ui::Fill(face, "Window", kCardRim);
        window.Add<ClipRect>();
        SpeakerPortrait& chef = SpeakerPortrait::Create(window, Speaker::Tobrin);
        // Puts the portrait at the lower edge of the window: on a card 596 high, at 11 - 298 =
        // -287 from the centre.
        chef.GetObject().SetPosition({0, kCardRim - GetObject().Size().y / 2});
        chef.GetObject().SetScale(1.1f);
        chef.Play("Wave");
    }

    void ShowPackPrice() {
        // Without a pack there is no price label to write to: the last one, if there was one, went
        // with its face.
        if (pack) ShowPrice(packPriceTxt, pack->productSku, " $");
    }

    void BuyPack() {
        // Captures a copy of the pack and not `this`, so the goods can be credited without the
        // card. It needs a pack, which holds because only AddOffer makes the button that leads
        // here.
        const auto grant = [bought = *pack] {
            GPrefs::SetBool(bought.name, true);
            bought.contents.Grant();
        };
        const auto celebrate = [this, contents = pack->contents] {
            SoundManager::PlaySFXSound(AllAudioType::BankBundle);
            // Starts from the card and not from the face, which ShowPack destroys next.
            contents.Celebrate(GetObject());
            ShowPack();
        };
        Global<InAppManager>().BuyProductID(pack->productSku, Granting(pack->productSku, grant, this, celebrate));
    }

    std::optional<LivesPack> pack;
    Ref<Object> face;
    Ref<Label> packPriceTxt;
};

}  // namespace

void AddLivesPackCard(Object& parent, ui::Place place) {
    ui::Panel(parent, "Pack", "bank/tile_pack", place).Add<LivesPackCard>();
}

}  // namespace vantorel

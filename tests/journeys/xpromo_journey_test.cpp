#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/asset_files.h"
#include "engine/audio/audio.h"
#include "engine/runtime/global.h"
#include "monetization/xpromo/xpromo_manager.h"
#include "platform/files.h"
#include "platform/promo_media.h"
#include "platform/stored_settings.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "support/ogg_pages.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using platform::LocalPromoMedia;

constexpr char kStore[] = "https://vantorel.example/scoops";

class CrossPromotion : public Journey {
protected:
    /// The no-adverts offer of the lobby's first start has been seen, and stays out of the way.
    CrossPromotion() { Set("NoAdsShown", "1"); }

    /// A campaign document in the data folder, as a player's local configuration would give it.
    void UseCampaign(std::string_view picture, std::string_view creative) {
        platform::DiskFiles(folder.Path())
            .Write("remote_config.json", fmt::format(R"({{
                "KTV508_current_campaign": "scoops",
                "KTV508_xpromo_campaigns": {{"xpromo_campaigns": [{{"campaign_name": "scoops", "store_url": "{0}",
                    "promoImage_url": "{1}", "buttonText": "Get Scoops!"}}]}},
                "KTV508_v2_current_campaign": "scoops",
                "KTV508_v2_xpromo_campaigns": {{"xpromo_campaigns": [{{"campaign_name": "scoops", "store_url": "{0}",
                    "creative_url": "{2}"}}]}},
                "KTV508_v2_trigger_xpromo": -1}})",
                                                     kStore, picture, creative));
    }

    /// Wins the fifth level, after which the first generation's popup is asked for.
    void WinTheFifthLevel() {
        Play("level BurgerResturant 5");
        EXPECT_THAT(Play("autoplay"), testing::StartsWith("won"));
    }

    /// Buys the juicer in the burger shop, after which the full-screen promotion is shown.
    void BuyInTheShop() {
        Play("lobby BurgerResturant 6; until TopMenu/Shop; tap TopMenu/Shop; until Juicer; tap Juicer");
        Play("until ToolUpgradePanel/Confirm; tap ToolUpgradePanel/Confirm; wait 0.5");
    }
};

TEST_F(CrossPromotion, ACampaignShowsItsPictureAfterAWinAndItsClipAfterAPurchase) {
    UseCampaign(LocalPromoMedia::kPictureUrl, LocalPromoMedia::kClipUrl);
    WinTheFifthLevel();
    Play("until XPromoPopup/Frame/Store 2");
    EXPECT_EQ(TextOf("XPromoPopup/Frame/Store"), "Get Scoops!");
    ExpectTextsFit();
    Play("tap XPromoPopup/Frame/Store; gone XPromoPopup 1");
    EXPECT_THAT(OpenedPages(), testing::ElementsAre(kStore));

    BuyInTheShop();
    ASSERT_TRUE(IsShown("XPromoV2Popup/Popup/Creative"));
    ExpectTextsFit();
    EXPECT_EQ(Global<Audio>().GroupVolume(SoundGroup::Music), 0);
    EXPECT_TRUE(Global<Audio>().IsPlaying("xpromo_clip"));
    // It cannot be closed in its first seconds.
    Play("tap XPromoV2Popup/Popup/Close; wait 0.5");
    ASSERT_TRUE(IsShown("XPromoV2Popup/Popup/Creative"));
    Play("wait 2.2; tap XPromoV2Popup/Popup/Close; gone XPromoV2Popup/Popup 1");
    EXPECT_EQ(Global<Audio>().GroupVolume(SoundGroup::Music), 1);
    EXPECT_FALSE(Global<Audio>().IsPlaying("xpromo_clip"));
    EXPECT_TRUE(CanTap("ShopTopPanel/Back"));
}

TEST_F(CrossPromotion, APictureThatIsNoneAndABadAddressAreNeverShown) {
    UseCampaign(LocalPromoMedia::kClipUrl, "https://xpromo.vantorel.example/../sample.ogv");
    WinTheFifthLevel();
    Play("wait 1");
    EXPECT_FALSE(IsShown("XPromoPopup"));
    BuyInTheShop();
    EXPECT_FALSE(IsShown("XPromoV2Popup"));
    const auto logged = [&](std::string_view part) {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged(fmt::format("{} is not an image or video", LocalPromoMedia::kClipUrl)));
    EXPECT_TRUE(logged("Error checking media type for https://xpromo.vantorel.example/../sample.ogv"));
}

TEST_F(CrossPromotion, SwitchedOffItAsksForNoMediaWhenItsTriggerComesRound) {
    // The shipped configuration names no campaign, and its trigger falls due with the tenth level.
    Play("lobby BurgerResturant 10; wait 2");
    ASSERT_EQ(Global<platform::StoredSettings>().GetInt(XpromoV2Manager::kDueKey), 1);
    for (const std::string& line : log) EXPECT_EQ(line.find("media type"), std::string::npos) << line;
    EXPECT_FALSE(IsShown("XPromoV2Popup"));
}

/// With a media server named in the settings, as a release that serves its own campaigns would have it.
class CrossPromotionFromAServer : public CrossPromotion {
protected:
    CrossPromotionFromAServer() { options.game.settings.Set("xpromo.url", server.Url() + "media/"); }

    /// Set before the game asks for it.
    std::string clip;
    LoopbackServer server{[this](const LoopbackServer::Request& request) {
        return request.path == "/media/long.ogv" ? LoopbackServer::Reply{clip, 200, "video/ogg"}
                                                 : LoopbackServer::Reply{.status = 404};
    }};
};

TEST_F(CrossPromotionFromAServer, AClipLongerThanAMinuteIsNeverShown) {
    UseCampaign("", server.Url() + "media/long.ogv");
    // The sample's 96 frames at one a second.
    clip = engine::ReadAsset("xpromo/sample.ogv");
    SetFrameRate(clip, 1, 1);
    WinTheFifthLevel();
    BuyInTheShop();
    Play("wait 1");
    EXPECT_FALSE(IsShown("XPromoV2Popup"));
    EXPECT_TRUE(
        std::ranges::any_of(log, [](const std::string& line) { return line.find("too long") != std::string::npos; }));
    EXPECT_FALSE(server.Requests().empty());
    EXPECT_EQ(Global<Audio>().GroupVolume(SoundGroup::Music), 1);
}

}  // namespace
}  // namespace vantorel

/*
 * Runs both generations of the promotion popups against campaigns placed in the configuration,
 * with media from local samples or a loopback server. The first generation downloads its picture
 * when ShowPopup is called; the second must fetch and check its creative through PrepareXPromo,
 * and ShowPopup then shows only what is ready. Both work across frames, so Settle steps frames
 * until the download or preparation is over. The tests watch effects outside the popups as well:
 * logged errors, sent impressions, music volume, opened pages and the requests that reached the
 * server.
 */
#include <gmock/gmock.h>

#include "core/analytics/analytics.h"
#include "core/model/xpromo_campaigns.h"
#include "core/scenes/scene_management.h"
#include "core/services/remote_configuration.h"
#include "core/text/parse.h"
#include "engine/assets/asset_files.h"
#include "engine/audio/audio.h"
#include "monetization/xpromo/xpromo_manager.h"
#include "monetization/xpromo/xpromo_media.h"
#include "monetization/xpromo/xpromo_popups.h"
#include "monetization/xpromo/xpromo_v2_controller.h"
#include "platform/files.h"
#include "platform/promo_media.h"
#include "platform/stored_settings.h"
#include "support/loopback_server.h"
#include "support/model_test.h"
#include "support/ogg_pages.h"

namespace vantorel {
namespace {

using platform::LocalPromoMedia;
using Type = XpromoV2Manager::PromoType;

constexpr char kStore[] = "https://vantorel.example/scoops";
constexpr char kImpression[] = "xpromo_impression_full_screen";

class XPromo : public ModelTest {
protected:
    /// With the built-in remote configuration.
    XPromo() { Global<RemoteConfiguration>(); }

    static XpromoManager& First() { return Global<XpromoManager>(); }
    static XpromoV2Manager& Second() { return Global<XpromoV2Manager>(); }
    // Reads the stored flag, which closing a clip sets to 0 and a clip played to its end leaves at
    // 1.
    static int DueFlag() { return Global<platform::StoredSettings>().GetInt(XpromoV2Manager::kDueKey); }

    /// One active campaign of each generation, named "scoops".
    static void UseCampaigns(std::string picture, std::string creative) {
        XPromoConfig& config = Global<XPromoConfig>();
        config.currentCampaign = config.currentV2Campaign = "scoops";
        config.campaigns.campaigns = {{"scoops", kStore, std::move(picture), "Get Scoops!"}};
        config.v2Campaigns.campaigns = {{"scoops", kStore, std::move(creative)}};
    }

    /// Media from a server on this machine, which answers each path from `files` with its Content-Type.
    void UseServer(std::map<std::string, LoopbackServer::Reply> files) {
        // The handler keeps its own copy of `files`, since it answers requests after this call has
        // returned; an unlisted path gets 404.
        server = std::make_unique<LoopbackServer>([files](const LoopbackServer::Request& request) {
            const auto found = files.find(request.path);
            return found == files.end() ? LoopbackServer::Reply{.status = 404} : found->second;
        });
        // The media root is "media/", so an address elsewhere on the same server can be used to
        // test refusal.
        Provide<platform::PromoMedia>(std::make_unique<platform::WebPromoMedia>(server->Url() + "media/"));
    }
    // The server's URL already ends in a slash, so the path's leading one is dropped. UseServer
    // must have run first.
    std::string Address(std::string_view path) const { return server->Url() + std::string(path.substr(1)); }

    void Settle(const std::function<bool()>& done) {
        ASSERT_TRUE(StepUntil([&] { Frames(); }, done)) << "it never settled";
    }
    void Prepare() {
        Second().PrepareXPromo();
        Settle([] { return !Second().IsPreparing(); });
    }
    void ShowFirst() {
        First().ShowPopup();
        Settle([] { return !First().IsDownloading(); });
    }

    std::unique_ptr<LoopbackServer> server;
};

TEST_F(XPromo, CampaignsReadAsTheyStandAndTheActiveOneTakesItsTextsFromTheFirstAndItsMediaFromTheLast) {
    // The name "b" stands twice: its button text and store page come from the first entry and its
    // picture from the last, so one campaign can be put together from two entries.
    XPromoConfig config{
        .currentCampaign = "b",
        .campaigns = XPromoCampaignsData::Read(R"({"xpromo_campaigns": [
            {"campaign_name": "a", "buttonText": "A"},
            {"campaign_name": "b", "store_url": "https://b/1", "promoImage_url": "https://b/1.png", "buttonText": "One"},
            {"campaign_name": "B", "promoImage_url": "https://B.png"},
            {"campaign_name": "b", "store_url": "https://b/2", "promoImage_url": "https://b/2.png"}]})"),
        .currentV2Campaign = "v",
        .v2Campaigns = XPromoV2CampaignsData::Read(R"({"xpromo_campaigns": [
            {"campaign_name": "v", "store_url": "https://v/1", "creative_url": "https://v/1.ogv"},
            {"campaign_name": "v", "creative_url": "https://v/2.png"}]})"),
    };
    ASSERT_TRUE(config.CurrentCampaign());
    EXPECT_EQ(config.CurrentCampaign()->buttonText, "One");
    EXPECT_EQ(config.CurrentCampaign()->storeUrl, "https://b/1");
    EXPECT_EQ(config.CurrentImageUrl(), "https://b/2.png");
    EXPECT_EQ(config.CurrentV2Campaign()->storeUrl, "https://v/1");
    EXPECT_EQ(config.CurrentCreativeUrl(), "https://v/2.png");
    config.currentCampaign = config.currentV2Campaign = "";
    EXPECT_FALSE(config.CurrentCampaign());
    EXPECT_FALSE(config.CurrentV2Campaign());
    EXPECT_EQ(config.CurrentImageUrl(), "");

    // Only text is taken from outside, and a button's text stays plain and short.
    EXPECT_EQ(PlainButtonText("<color=#ff0000>Free\n</color>"), "color=#ff0000Free/color");
    // The cut falls after 40 characters, 30 plus the 10 of "ñandúes y ", and counts ñ and ú as one
    // each, not by their bytes.
    EXPECT_EQ(PlainButtonText(std::string(30, 'a') + "ñandúes y más"), std::string(30, 'a') + "ñandúes y ");
    // A wrong type at any of these levels, a cut-off document and an empty one throw, while an
    // object without the list reads as no campaigns.
    for (const char* wrong : {"[]", "{\"xpromo_campaigns\": {}}", "{\"xpromo_campaigns\": [5]}",
                              "{\"xpromo_campaigns\": [{\"buttonText\": 5}]}", "{\"xpromo_campaigns\": [", ""}) {
        EXPECT_THROW(XPromoCampaignsData::Read(wrong), FormatError) << wrong;
    }
    EXPECT_TRUE(XPromoV2CampaignsData::Read("{}").campaigns.empty());
}

TEST_F(XPromo, TheShippedDefaultsShowNothing) {
    ShowFirst();
    Prepare();
    Second().ShowPopup();
    EXPECT_FALSE(First().CurrentPopup());
    EXPECT_FALSE(Second().CurrentPopup());
    // The defaults' campaigns, once named, still give a picture address that is refused.
    Global<XPromoConfig>().currentCampaign = "first";
    ShowFirst();
    EXPECT_FALSE(First().CurrentPopup());
    EXPECT_TRUE(Logged("Error downloading image: not a web address"));
}

TEST_F(XPromo, ALocalCampaignDocumentShowsThePictureOnceUntilItIsClosed) {
    // Written before Init, through which its values reach the configuration. Doubled braces are
    // literal ones for fmt; the two single pairs take the store page and the picture address.
    Global<platform::Files>().Write("remote_config.json", fmt::format(R"({{
        "KTV508_current_campaign": "scoops",
        "KTV508_xpromo_campaigns": {{"xpromo_campaigns": [{{"campaign_name": "scoops", "store_url": "{}",
            "promoImage_url": "{}", "buttonText": "Get Scoops!"}}]}}}})",
                                                                      kStore, LocalPromoMedia::kPictureUrl));
    const Task<> init = FirebaseManager::Init();
    Settle([&] { return !init.IsRunning(); });
    ShowFirst();
    const Ref<XPromoPopup> popup = First().CurrentPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Picture().width, 960);
    EXPECT_EQ(popup->Campaign().buttonText, "Get Scoops!");
    ShowFirst();
    EXPECT_EQ(First().CurrentPopup(), popup);
    EXPECT_EQ(Scenes().Persistent().Find("XPromoPopup"), &popup->GetObject());

    // A tap outside counts only after about 4 seconds: at 3.9 it does nothing, at 4.1 it closes
    // the popup.
    RunFor(3.9f);
    popup->TapOutside();
    Frames();
    ASSERT_TRUE(popup);
    RunFor(0.2f);
    popup->TapOutside();
    Frames();
    EXPECT_FALSE(popup);

    ShowFirst();
    // Left alone, the popup closes by itself at about 7 seconds.
    RunFor(6.9f);
    EXPECT_TRUE(First().CurrentPopup());
    RunFor(0.2f);
    EXPECT_FALSE(First().CurrentPopup());

    ShowFirst();
    First().CurrentPopup()->OpenURL();
    Frames();
    EXPECT_FALSE(First().CurrentPopup());
    EXPECT_THAT(OpenedPages(), testing::ElementsAre(kStore));
}

TEST_F(XPromo, EachShowingDownloadsThePictureOnceAndABadOneShowsNothing) {
    UseServer({{"/media/a.png", {ReadAsset("xpromo/sample.png"), 200, "image/png"}},
               {"/media/fake.png", {"<html>nothing here</html>", 200, "image/png"}}});
    UseCampaigns(Address("/media/a.png"), "");
    ShowFirst();
    First().ShowPopup();
    Settle([] { return !First().IsDownloading(); });
    ASSERT_TRUE(First().CurrentPopup());
    EXPECT_EQ(server->Requests().size(), 1u);

    // The open popup is removed first, because while it stands a new showing would keep it and the
    // bad pictures would not be tried.
    First().CurrentPopup()->GetObject().Destroy();
    Frames();
    for (const std::string& picture : {Address("/media/fake.png"), Address("/media/none.png"), Address("/outside.png"),
                                       std::string("url"), std::string("javascript:alert(1)")}) {
        UseCampaigns(picture, "");
        ShowFirst();
        EXPECT_FALSE(First().CurrentPopup()) << picture;
    }
    // Of the five addresses two reach the server, the web page sent as a PNG and the missing file,
    // which makes 3 with the first picture. The other three are refused before a request.
    EXPECT_EQ(server->Requests().size(), 3u);
}

TEST_F(XPromo, TheLobbyDueFlagFollowsTheTrigger) {
    const struct {
        int won;
        int trigger;
        bool due;
    } cases[] = {{4, 5, true},  {9, 5, true},  {14, 5, true}, {5, 5, false},   {19, 5, true}, {20, 7, false},
                 {0, 0, false}, {9, 0, false}, {3, -1, true}, {20, -1, false}, {0, 1, true}};
    // In these rows the win still to come is what counts: 4 won with trigger 5 is due, as the next
    // is the fifth. At 20 won nothing is due, although 21 is a multiple of 7, and neither is a
    // trigger of 0.
    for (const auto& [won, trigger, due] : cases) {
        EXPECT_EQ(XPromoV2Controller::IsDue(won, trigger), due) << won << " won, trigger " << trigger;
    }
}

TEST_F(XPromo, TheClipIsPreparedWhenTheLobbyOpensAndPlaysWithItsSoundOverSilentMusic) {
    UseCampaigns("", LocalPromoMedia::kClipUrl);
    Global<platform::StoredSettings>().SetInt(XpromoV2Manager::kDueKey, 1);
    Root().AddChild("Lobby").Add<XPromoV2Controller>();
    // Lets the controller start before the lobby event is published, so that it is there to
    // receive it.
    Frames();
    Global<SceneManagement>().OnLobbyOpened.Publish();
    Settle([] { return !Second().IsPreparing(); });
    EXPECT_EQ(Second().Type(), Type::Video);
    ASSERT_TRUE(Second().IsDownload());
    EXPECT_FLOAT_EQ(Second().ClipTime(), 4);

    Second().ShowPopup();
    const Ref<XPromoV2Popup> popup = Second().CurrentPopup();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_EQ(Sent(kImpression).size(), 1u);
    EXPECT_EQ(Global<Audio>().GroupVolume(SoundGroup::Music), 0);
    EXPECT_TRUE(Global<Audio>().IsPlaying("xpromo_clip"));
    // A copy of the pixels, because the popup's picture changes as the clip plays and the
    // comparison needs the opening image.
    const std::vector<std::uint32_t> opening = popup->Picture()->data;
    RunFor(1);
    EXPECT_NE(popup->Picture()->data, opening);

    // Neither a close nor a pause ends it in its first seconds.
    popup->Close();
    popup->OnFocus(false);
    EXPECT_TRUE(popup->IsShown());
    // The popup has now been up for about 3.1 seconds, so the loss of focus that was ignored at 1
    // second closes it.
    RunFor(2.1f);
    popup->OnFocus(false);
    EXPECT_FALSE(popup->IsShown());
    // Ending the clip this way uses the promotion up: the flag is cleared and the prepared clip
    // dropped, so the next ShowPopup shows nothing and sends no impression.
    EXPECT_EQ(DueFlag(), 0);
    EXPECT_EQ(Second().Type(), Type::None);
    EXPECT_FALSE(Second().IsDownload());
    EXPECT_EQ(Global<Audio>().GroupVolume(SoundGroup::Music), 1);
    EXPECT_FALSE(Global<Audio>().IsPlaying("xpromo_clip"));
    Second().ShowPopup();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Sent(kImpression).size(), 1u);
}

TEST_F(XPromo, AClipThatPlaysToItsEndTakesThePopupAndKeepsTheClipForTheNextShow) {
    UseCampaigns("", LocalPromoMedia::kClipUrl);
    Global<platform::StoredSettings>().SetInt(XpromoV2Manager::kDueKey, 1);
    Prepare();
    Second().ShowPopup();
    RunFor(3.9f);
    ASSERT_TRUE(Second().CurrentPopup());
    RunFor(0.2f);
    EXPECT_FALSE(Second().CurrentPopup());
    EXPECT_EQ(Global<Audio>().GroupVolume(SoundGroup::Music), 1);
    // Unlike a close, playing to the end keeps both the flag and the prepared clip, so the next
    // ShowPopup works without another Prepare and sends a second impression.
    EXPECT_EQ(DueFlag(), 1);
    EXPECT_EQ(Second().Type(), Type::Video);
    Second().ShowPopup();
    ASSERT_TRUE(Second().CurrentPopup());
    EXPECT_TRUE(Second().CurrentPopup()->IsShown());
    EXPECT_EQ(Sent(kImpression).size(), 2u);
}

TEST_F(XPromo, APictureCreativeOpensTheStorePageFromItsTap) {
    UseCampaigns("", LocalPromoMedia::kPictureUrl);
    Prepare();
    EXPECT_EQ(Second().Type(), Type::Image);
    Second().ShowPopup();
    const Ref<XPromoV2Popup> popup = Second().CurrentPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Picture()->width, 960);
    // The tap takes effect at once: the page opens, the popup hides and the music returns without
    // a frame in between.
    popup->OpenURL();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_THAT(OpenedPages(), testing::ElementsAre(kStore));
    EXPECT_EQ(Global<Audio>().GroupVolume(SoundGroup::Music), 1);
}

TEST_F(XPromo, ACreativeThatIsNotAPictureOrAClipWithinTheCapsIsNeverShownNorFetchedAgain) {
    std::string slow = ReadAsset("xpromo/sample.ogv");
    // Keeps the sample's frames but declares one per second, which stretches the same clip beyond
    // the permitted length.
    SetFrameRate(slow, 1, 1);
    std::string huge = ReadAsset("xpromo/sample.ogv");
    // One byte past the cap, so the reply is refused for its length, whatever it holds.
    huge.resize(xpromo::kMostClipBytes + 1);
    UseServer({
        {"/media/huge.ogv", {huge, 200, "video/ogg"}},
        {"/media/page", {"<html></html>", 200, "text/html"}},
        {"/media/fake.png", {"GIF89a", 200, "image/png"}},
        {"/media/clip.mp4", {ReadAsset("xpromo/sample.png"), 200, "video/mp4"}},
        {"/media/long.ogv", {slow, 200, "video/ogg"}},
        {"/media/untyped", {ReadAsset("xpromo/sample.png"), 200, ""}},
    });
    // A creative is judged by its declared type and by its content: GIF bytes sent as PNG and a
    // PNG sent as video both fail, and so does a real PNG without a type.
    const struct {
        std::string url;
        std::string logged;
    } cases[] = {
        {Address("/media/page"), " is not an image or video"},
        {Address("/media/fake.png"), " is not an image or video"},
        {Address("/media/clip.mp4"), "no Theora video"},
        {Address("/media/long.ogv"), "too long"},
        {Address("/media/huge.ogv"), "The reply is too long"},
        {Address("/media/untyped"), " is not an image or video"},
        {Address("/media/none.ogv"), "Error checking media type for " + Address("/media/none.ogv")},
        {Address("/elsewhere.png"), "is not under the media server"},
        {"url", "Error checking media type for url: not a web address"},
    };
    for (const auto& [url, logged] : cases) {
        log.clear();
        UseCampaigns("", url);
        Prepare();
        EXPECT_TRUE(Logged(logged)) << url;
        EXPECT_EQ(Second().Type(), Type::None) << url;
        Second().ShowPopup();
        EXPECT_FALSE(Second().CurrentPopup()) << url;
    }
    EXPECT_TRUE(Sent(kImpression).empty());
    for (const auto& request : server->Requests()) EXPECT_TRUE(request.path.starts_with("/media/")) << request.path;

    // At the next lobby openings only the address that was not there is asked again.
    const std::size_t asked = server->Requests().size();
    for (const auto& [url, logged] : cases) {
        UseCampaigns("", url);
        Prepare();
        Prepare();
    }
    // The missing "/media/none.ogv" is requested once for each of the two Prepare calls. Creatives
    // already refused for their type, content or length stay refused without a new request.
    EXPECT_EQ(server->Requests().size() - asked, 2u);
}

}  // namespace
}  // namespace vantorel

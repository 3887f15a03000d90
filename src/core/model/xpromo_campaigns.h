#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

/// A first-generation campaign: a picture with a labelled button.
struct XPromoCampaign {
    std::string campaignName;
    std::string storeUrl;
    std::string promoImageUrl;
    /// Plain text, at most kMostButtonLetters letters.
    std::string buttonText;
};

/// A second-generation campaign: a full-screen picture or clip.
struct XPromoV2Campaign {
    std::string campaignName;
    std::string storeUrl;
    std::string creativeUrl;
};

inline constexpr std::size_t kMostButtonLetters = 40;

/// The first generation's document, {"xpromo_campaigns": [...]}; a field left out reads as empty.
struct XPromoCampaignsData {
    std::vector<XPromoCampaign> campaigns;

    /// Throws FormatError for a text that is not such a document.
    static XPromoCampaignsData Read(std::string_view json);
};

struct XPromoV2CampaignsData {
    std::vector<XPromoV2Campaign> campaigns;

    static XPromoV2CampaignsData Read(std::string_view json);
};

/// The campaigns of the remote configuration and the names of the active ones. Reached as `Global<XPromoConfig>()`.
struct XPromoConfig {
    std::string currentCampaign;
    XPromoCampaignsData campaigns;
    std::string currentV2Campaign;
    XPromoV2CampaignsData v2Campaigns;

    /// The first campaign of the active name, which gives the button and the store link; none without a name.
    const XPromoCampaign* CurrentCampaign() const;
    const XPromoV2Campaign* CurrentV2Campaign() const;
    /// From the last campaign of the active name, "" when none has it.
    std::string CurrentImageUrl() const;
    std::string CurrentCreativeUrl() const;
};

/// At most `most` letters of `text`, with control characters and the label's tag brackets left out, so that a text
/// from outside shows as it stands.
std::string PlainButtonText(std::string_view text, std::size_t most = kMostButtonLetters);

}  // namespace vantorel

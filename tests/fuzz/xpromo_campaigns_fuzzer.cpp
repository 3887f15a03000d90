// Any text either reads as a campaign document or throws FormatError. What reads keeps its button texts plain and
// short, and the active campaign is found among those read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/model/xpromo_campaigns.h"
#include "core/text/parse.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        XPromoConfig config{.campaigns = XPromoCampaignsData::Read(text),
                            .v2Campaigns = XPromoV2CampaignsData::Read(text)};
        for (const XPromoCampaign& campaign : config.campaigns.campaigns) {
            if (PlainButtonText(campaign.buttonText) != campaign.buttonText) std::abort();
            if (campaign.buttonText.find_first_of("<>\n") != std::string::npos) std::abort();
            config.currentCampaign = campaign.campaignName;
            const XPromoCampaign* found = config.CurrentCampaign();
            if (!campaign.campaignName.empty() && (!found || found->campaignName != campaign.campaignName))
                std::abort();
            config.CurrentImageUrl();
        }
        for (const XPromoV2Campaign& campaign : config.v2Campaigns.campaigns) {
            config.currentV2Campaign = campaign.campaignName;
            if (!campaign.campaignName.empty() && !config.CurrentV2Campaign()) std::abort();
            config.CurrentCreativeUrl();
        }
    } catch (const FormatError&) {
    }
    return 0;
}

/*
 * Reads the two generations of cross-promotion documents from JSON and picks the active campaign
 * of each. Both Read functions go through Parse, CampaignList and TextMember, which throw
 * FormatError for a wrong shape, so one bad entry refuses the whole document. XPromoConfig then
 * searches by name: the first match gives the campaign itself, the last one its picture or
 * creative address.
 */
#include "core/model/xpromo_campaigns.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/text/parse.h"

namespace vantorel {
namespace {

using nlohmann::json;

// An absent member and a null both read as empty; a number or other type is an error and is not
// converted.
std::string TextMember(const json& entry, const char* name) {
    const auto found = entry.find(name);
    if (found == entry.end() || found->is_null()) return "";
    if (!found->is_string()) throw FormatError(fmt::format("a cross-promotion campaign's \"{}\" is not a text", name));
    return found->get<std::string>();
}

/// The campaigns' list, each an object.
const json& CampaignList(const json& document) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const json kNone = json::array();
    if (!document.is_object()) throw FormatError("a cross-promotion document is not an object");
    const auto found = document.find("xpromo_campaigns");
    if (found == document.end() || found->is_null()) return kNone;
    if (!found->is_array()) throw FormatError("\"xpromo_campaigns\" is not a list");
    // Checked before an entry is read, because find on a value that is not an object reports no
    // member, and such an entry would pass as a campaign with empty fields.
    for (const json& entry : *found) {
        if (!entry.is_object()) throw FormatError("a cross-promotion campaign is not an object");
    }
    return *found;
}

json Parse(std::string_view text) {
    // The false turns the parser's exceptions off, so bad text comes back as a discarded value and
    // can be reported as a FormatError.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw FormatError("a cross-promotion document is not JSON");
    return document;
}

template <class Campaign>
const Campaign* FirstNamed(const std::vector<Campaign>& campaigns, const std::string& name) {
    // A campaign without a name is stored with an empty one, which an empty active name would
    // otherwise match.
    if (name.empty()) return nullptr;
    const auto found = std::ranges::find(campaigns, name, &Campaign::campaignName);
    // The pointer leads into the caller's vector and is valid only until that vector changes.
    return found == campaigns.end() ? nullptr : &*found;
}

template <class Campaign>
const Campaign* LastNamed(const std::vector<Campaign>& campaigns, const std::string& name) {
    if (name.empty()) return nullptr;
    const auto found = std::find_if(campaigns.rbegin(), campaigns.rend(),
                                    [&](const Campaign& campaign) { return campaign.campaignName == name; });
    return found == campaigns.rend() ? nullptr : &*found;
}

}  // namespace

XPromoCampaignsData XPromoCampaignsData::Read(std::string_view text) {
    XPromoCampaignsData data;
    // Kept in a named variable because CampaignList returns a reference into it, which the loop
    // walks.
    const json document = Parse(text);
    for (const json& entry : CampaignList(document)) {
        data.campaigns.push_back({
            .campaignName = TextMember(entry, "campaign_name"),
            .storeUrl = TextMember(entry, "store_url"),
            .promoImageUrl = TextMember(entry, "promoImage_url"),
            .buttonText = PlainButtonText(TextMember(entry, "buttonText")),
        });
    }
    return data;
}

XPromoV2CampaignsData XPromoV2CampaignsData::Read(std::string_view text) {
    XPromoV2CampaignsData data;
    const json document = Parse(text);
    for (const json& entry : CampaignList(document)) {
        data.campaigns.push_back({
            .campaignName = TextMember(entry, "campaign_name"),
            .storeUrl = TextMember(entry, "store_url"),
            .creativeUrl = TextMember(entry, "creative_url"),
        });
    }
    return data;
}

const XPromoCampaign* XPromoConfig::CurrentCampaign() const {
    return FirstNamed(campaigns.campaigns, currentCampaign);
}

const XPromoV2Campaign* XPromoConfig::CurrentV2Campaign() const {
    return FirstNamed(v2Campaigns.campaigns, currentV2Campaign);
}

// With two campaigns of the active name, the picture comes from the second, while CurrentCampaign
// gives the first one's button and link.
std::string XPromoConfig::CurrentImageUrl() const {
    const XPromoCampaign* last = LastNamed(campaigns.campaigns, currentCampaign);
    return last ? last->promoImageUrl : "";
}

std::string XPromoConfig::CurrentCreativeUrl() const {
    const XPromoV2Campaign* last = LastNamed(v2Campaigns.campaigns, currentV2Campaign);
    return last ? last->creativeUrl : "";
}

// Counts UTF-8 sequences, not bytes, so that the limit does not cut a letter in half: a lead byte
// of 0xc3 takes two bytes and counts once.
std::string PlainButtonText(std::string_view text, std::size_t most) {
    std::string plain;
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of a UTF-8 sequence from its first byte; a stray continuation byte counts alone.
        const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // substr stops at the end of the text, so a sequence cut short there is taken as far as it
        // goes.
        const std::string_view letter = text.substr(i, length);
        i += length;
        // Skipped characters do not use up the limit, and only the brackets go, not what they
        // enclose: "<b>Play" with a `most` of 3 becomes "bPl".
        if (lead < 0x20 || lead == 0x7f || lead == '<' || lead == '>') continue;
        if (letters == most) break;
        plain += letter;
        ++letters;
    }
    return plain;
}

}  // namespace vantorel

#include "core/services/cloud/cloud_reply.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/text/parse.h"
#include "engine/base/log.h"
#include "platform/cloud_server.h"

namespace vantorel {
namespace {

using Kind = JsonNode::Kind;

/// A reader's caps keep a large document from taking memory out of proportion to it; hitting one is not damage.
std::optional<JsonNode> TryParse(std::string_view text) {
    try {
        return ParseJsonText(text);
    } catch (const JsonTooLarge&) {
        throw;
    } catch (const FormatError& error) {
        LogError("The cloud-save server sent something unreadable: {}", error.what());
        return std::nullopt;
    }
}

/// A number or an object is no token, nor is a text that could not be kept as one.
std::string ReadToken(const JsonNode& result) {
    const JsonNode* token = result.Find(platform::cloud_protocol::kAccessToken);
    if (!token) return "";
    const bool isText = token->GetKind() == Kind::Leaf && !token->IsBare();
    if (isText && CloudReply::IsToken(token->Text())) return token->Text();
    LogError("The cloud-save server sent a token that is not one: {}",
             isText ? fmt::format("a text of {} bytes", token->Text().size()) : "not a text");
    return "";
}

bool IsNothing(const JsonNode& node) {
    return node.GetKind() == Kind::Leaf ? node.Text() == "null" : node.Children().empty();
}

}  // namespace

bool CloudReply::IsToken(std::string_view text) {
    const auto visible = [](char letter) { return letter > ' ' && letter < 0x7F; };
    return !text.empty() && text.size() <= kMostTokenBytes && std::ranges::all_of(text, visible);
}

CloudReply CloudReply::Read(std::string_view body) {
    try {
        return ReadWithinCaps(body);
    } catch (const JsonTooLarge& error) {
        return {.impossibleCopy = error.what()};
    }
}

CloudReply CloudReply::ReadWithinCaps(std::string_view body) {
    JsonNode root = TryParse(body).value_or(JsonNode());
    CloudReply reply{.status = std::string(root.TextOf("status"))};
    JsonNode* result = root.Find("result");
    if (!result) return reply;
    reply.accessToken = ReadToken(*result);

    JsonNode* userData = result->Find(platform::cloud_protocol::kUserData);
    if (!userData) return reply;
    // A server may hand the save back as the text that it was given. The copy is moved, never copied, since it may be
    // large.
    std::optional<JsonNode> copy =
        userData->GetKind() == Kind::Leaf ? TryParse(userData->Text()) : std::move(*userData);
    if (copy && IsNothing(*copy)) return reply;
    reply.isCopyDamaged = !copy || copy->GetKind() != Kind::Object;
    if (!reply.isCopyDamaged) reply.copy = std::move(copy);
    return reply;
}

}  // namespace vantorel

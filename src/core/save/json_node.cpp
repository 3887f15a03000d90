#include "core/save/json_node.h"

#include <algorithm>

namespace vantorel {

JsonNode JsonNode::Array() {
    JsonNode node;
    node.kind = Kind::Array;
    return node;
}

JsonNode JsonNode::Leaf(std::string text) {
    const bool isNumber =
        text.find_first_not_of("0123456789.") == std::string::npos && std::ranges::count(text, '.') <= 1;
    JsonNode node = QuotedLeaf(std::move(text));
    node.bare = isNumber;
    return node;
}

JsonNode JsonNode::QuotedLeaf(std::string text) {
    JsonNode node;
    node.kind = Kind::Leaf;
    node.text = std::move(text);
    return node;
}

void JsonNode::Set(std::string_view key, JsonNode value) {
    if (const auto found = positions.find(key); found != positions.end()) {
        children[found->second] = std::move(value);
        return;
    }
    positions.emplace(key, children.size());
    keys.emplace_back(key);
    children.push_back(std::move(value));
}

void JsonNode::Remove(std::string_view key) {
    const auto found = positions.find(key);
    if (found == positions.end()) return;
    const size_t removed = found->second;
    positions.erase(found);
    keys.erase(keys.begin() + removed);
    children.erase(children.begin() + removed);
    for (auto& entry : positions) {
        if (entry.second > removed) --entry.second;
    }
}

const JsonNode* JsonNode::Find(std::string_view key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &children[found->second];
}

std::string_view JsonNode::TextOf(std::string_view key) const {
    const JsonNode* member = Find(key);
    return member ? std::string_view(member->text) : "";
}

}  // namespace vantorel

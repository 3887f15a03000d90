/*
 * Builds, copies and edits the nodes of the save tree. An object's values and names lie at the
 * same index in children and members->keys, and positions maps each name to that index, so Set and
 * Remove must change all three together. Nodes without named members have no Members, which is why
 * lookups test for null first.
 */
#include "core/save/json_node.h"

#include <algorithm>
#include <utility>

namespace vantorel {

JsonNode JsonNode::Array() {
    JsonNode node;
    node.kind = Kind::Array;
    return node;
}

JsonNode JsonNode::Leaf(std::string text) {
    // "1.5" counts as a number; "-3" and "1.2.3" do not. An empty text passes too and becomes
    // bare.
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

JsonNode::JsonNode(const JsonNode& other)
    : kind(other.kind),
      bare(other.bare),
      text(other.text),
      children(other.children),
      members(other.members ? std::make_unique<Members>(*other.members) : nullptr) {}

JsonNode& JsonNode::operator=(const JsonNode& other) {
    // The copy is complete before the old content goes, so a node can be assigned one of its own
    // descendants.
    if (this != &other) *this = JsonNode(other);
    return *this;
}

void JsonNode::Set(std::string_view key, JsonNode value) {
    if (JsonNode* member = Find(key)) {
        *member = std::move(value);
        return;
    }
    if (!members) members = std::make_unique<Members>();
    members->positions.emplace(key, children.size());
    members->keys.emplace_back(key);
    children.push_back(std::move(value));
}

void JsonNode::Remove(std::string_view key) {
    if (!members) return;
    auto& positions = members->positions;
    const auto found = positions.find(key);
    if (found == positions.end()) return;
    // Copied out because erasing the entry invalidates the iterator.
    const size_t removed = found->second;
    positions.erase(found);
    members->keys.erase(members->keys.begin() + removed);
    children.erase(children.begin() + removed);
    // Later members move down one place: with index 1 removed, the entry at 2 becomes 1.
    for (auto& entry : positions) {
        if (entry.second > removed) --entry.second;
    }
}

const JsonNode* JsonNode::Find(std::string_view key) const {
    if (!members) return nullptr;
    const auto found = members->positions.find(key);
    return found == members->positions.end() ? nullptr : &children[found->second];
}

JsonNode* JsonNode::Find(std::string_view key) {
    return const_cast<JsonNode*>(std::as_const(*this).Find(key));
}

std::string_view JsonNode::TextOf(std::string_view key) const {
    const JsonNode* member = Find(key);
    return member ? std::string_view(member->text) : "";
}

}  // namespace vantorel

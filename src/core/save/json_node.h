#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "core/text/parse.h"

namespace vantorel {

/// The save store's tree: objects, arrays, and leaves that hold every value as text.
class JsonNode {
public:
    enum class Kind { Object, Array, Leaf };
    /// Readers refuse deeper nesting, so that no input can exhaust the stack, and more nodes, so that none can take
    /// memory out of all proportion to its size. A whole game's save is one object of a few thousand texts.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxNodes = 1 << 16;

    /// An empty object.
    JsonNode() = default;
    JsonNode(const JsonNode& other);
    JsonNode& operator=(const JsonNode& other);
    JsonNode(JsonNode&&) noexcept = default;
    JsonNode& operator=(JsonNode&&) noexcept = default;
    ~JsonNode() = default;
    static JsonNode Array();
    /// In JSON text, a leaf of digits with at most one point goes without quotes.
    static JsonNode Leaf(std::string text);
    static JsonNode QuotedLeaf(std::string text);

    Kind GetKind() const { return kind; }
    /// Empty for objects and arrays.
    const std::string& Text() const { return text; }
    bool IsBare() const { return bare; }

    /// The items of an array, or the values of an object's members, in the order they were added.
    const std::vector<JsonNode>& Children() const { return children; }
    const std::string& KeyAt(size_t index) const { return members->keys[index]; }

    void Append(JsonNode item) { children.push_back(std::move(item)); }
    /// Adds a member, or replaces its value in place.
    void Set(std::string_view key, JsonNode value);
    void Remove(std::string_view key);
    const JsonNode* Find(std::string_view key) const;
    JsonNode* Find(std::string_view key);
    /// The text of a member; empty when there is none.
    std::string_view TextOf(std::string_view key) const;

private:
    /// An object's names are kept apart, so that the many leaves and items of a tree stay small.
    struct Members {
        std::vector<std::string> keys;
        std::map<std::string, size_t, std::less<>> positions;
    };

    Kind kind = Kind::Object;
    bool bare = false;
    std::string text;
    std::vector<JsonNode> children;
    /// Made with the first member.
    std::unique_ptr<Members> members;
};

/// What readers and the writer throw for a tree with more nodes or deeper nesting than JsonNode allows.
struct JsonTooLarge : FormatError {
    using FormatError::FormatError;
};

/// The encoded tree; docs/data.md describes it. Throws FormatError for a tree that the readers would refuse.
std::string EncodeSave(const JsonNode& root);
/// Throws FormatError. Bytes after the root are ignored.
JsonNode DecodeSave(std::string_view bytes);
/// The bytes of the save file: the encoded tree and a checksum of it. Throws FormatError as EncodeSave does.
std::string EncodeSaveFile(const JsonNode& root);
/// Throws FormatError, also when the checksum does not match. A file without one, written before there were
/// checksums, is read as the tree alone, and only when the tree takes the whole file.
JsonNode DecodeSaveFile(std::string_view bytes);

/// The store's own dialect of JSON, in which it travels to the cloud-save server.
std::string ToJsonText(const JsonNode& node);
/// Reads that dialect and standard JSON alike. Empty values are left out. Throws FormatError, or JsonTooLarge.
JsonNode ParseJsonText(std::string_view text);

}  // namespace vantorel

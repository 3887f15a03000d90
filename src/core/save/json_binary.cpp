// The save file's encoding of a JsonNode.
#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/save/json_node.h"
#include "core/text/parse.h"
#include "engine/base/checksum.h"

namespace vantorel {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// These numbers are the first byte of each node in existing saves, Array 1 up to Float 7. A new
// type needs a new number; renumbering would make old files unreadable or misread.
enum class Tag : std::uint8_t { Array = 1, Object, Text, Integer, Double, Boolean, Float };

// A string's length is written seven bits to a byte; the eighth bit says that another byte follows.
constexpr unsigned kLengthBits = 7;
constexpr unsigned kMoreFollows = 1u << kLengthBits;
// Five groups of seven bits give 35 bits, enough for any 32-bit length.
constexpr unsigned kLongestLength = 5;

/// Both readers and the writer count the nodes of a tree and refuse one with too many or too deep.
class NodeCount {
public:
    // The root has depth 0, so depth 64 still passes and 65 throws. The count runs on for the life
    // of the object, so each tree needs a fresh Writer or Reader.
    void Add(int depth) {
        if (depth > JsonNode::kMaxDepth) throw JsonTooLarge("Error in the saved JSON. It is nested too deeply");
        if (++count > JsonNode::kMaxNodes) throw JsonTooLarge("Error in the saved JSON. It has too many nodes");
    }

private:
    int count = 0;
};

class Writer {
public:
    void Node(const JsonNode& node, int depth) {
        nodes.Add(depth);
        if (node.GetKind() == JsonNode::Kind::Leaf) return Leaf(node.Text());
        const bool isObject = node.GetKind() == JsonNode::Kind::Object;
        // The child count goes out before the children. One too large for the limits never reaches
        // a caller, because the nodes that follow make Add throw.
        Tagged(isObject ? Tag::Object : Tag::Array, static_cast<std::int32_t>(node.Children().size()));
        for (size_t i = 0; i < node.Children().size(); ++i) {
            if (isObject) String(node.KeyAt(i));
            Node(node.Children()[i], depth + 1);
        }
    }

    std::string bytes;

private:
    /// Takes the first type that gives exactly this text back.
    void Leaf(const std::string& text) {
        // Comparing the printed number with the text keeps odd spellings intact: "7" is stored as
        // an integer, but "007" is not what 7 prints as, so it falls through to the later types.
        if (const auto n = TryParseInt(text); n && std::to_string(*n) == text) return Tagged(Tag::Integer, *n);
        if (const auto n = TryParseFloat(text); n && FloatText(*n) == text) return Tagged(Tag::Float, *n);
        if (const auto n = TryParseDouble(text); n && DoubleText(*n) == text) return Tagged(Tag::Double, *n);
        // The explicit type fixes the value at one byte, which is what the reader takes for this
        // tag.
        if (text == "true" || text == "false") return Tagged<std::uint8_t>(Tag::Boolean, text == "true");
        bytes += static_cast<char>(Tag::Text);
        String(text);
    }

    template <class T>
    void Tagged(Tag tag, T value) {
        bytes += static_cast<char>(tag);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void String(const std::string& text) {
        size_t length = text.size();
        // Lowest bits go first. For 300, the first byte is 44 with the eighth bit set, 172, and
        // the second is 300 >> 7, or 2. The reader adds 44 and 2 << 7 to get 300 again.
        for (; length >= kMoreFollows; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreFollows);
        bytes += static_cast<char>(length);
        bytes += text;
    }

    NodeCount nodes;
};

/// Allocates only for bytes that are really there, whatever a count or length claims.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool IsAtEnd() const { return rest.empty(); }

    JsonNode Node(int depth) {
        // Counted before the tag is read, so hostile nesting is stopped before the next level of
        // recursion goes further.
        nodes.Add(depth);
        const auto tag = Value<std::uint8_t>();
        switch (static_cast<Tag>(tag)) {
            case Tag::Array:
                return Array(depth);
            case Tag::Object:
                return Object(depth);
            case Tag::Text:
                return JsonNode::Leaf(std::string(String()));
            case Tag::Integer:
                // Whether a leaf was bare is not stored. Numbers and booleans come back quoted,
                // while a Text leaf has it worked out again by JsonNode::Leaf.
                return JsonNode::QuotedLeaf(std::to_string(Value<std::int32_t>()));
            case Tag::Double:
                return JsonNode::QuotedLeaf(DoubleText(Value<double>()));
            case Tag::Boolean:
                return JsonNode::QuotedLeaf(Value<std::uint8_t>() ? "true" : "false");
            case Tag::Float:
                return JsonNode::QuotedLeaf(FloatText(Value<float>()));
        }
        throw FormatError(fmt::format("Error deserializing JSON. Unknown tag: {}", tag));
    }

private:
    JsonNode Array(int depth) {
        JsonNode array = JsonNode::Array();
        // A negative count gives an empty array. One that is too high ends in an exception, from
        // Take when the bytes run out or from the node limit.
        for (auto count = Value<std::int32_t>(); count > 0; --count) array.Append(Node(depth + 1));
        return array;
    }

    JsonNode Object(int depth) {
        JsonNode object;
        for (auto count = Value<std::int32_t>(); count > 0; --count) {
            // The key is read in its own statement because the order in which a call's arguments
            // are evaluated is not fixed, and the key lies before its value. A repeated key
            // replaces the earlier value.
            const std::string_view key = String();
            object.Set(key, Node(depth + 1));
        }
        return object;
    }

    std::string_view String() {
        std::uint64_t length = 0;
        for (unsigned i = 0; i < kLongestLength; ++i) {
            const std::uint64_t byte = Value<std::uint8_t>();
            length |= (byte % kMoreFollows) << (i * kLengthBits);
            if (byte < kMoreFollows) return Take(length);
        }
        throw FormatError("Error deserializing JSON. A length does not end");
    }

    template <class T>
    T Value() {
        T value;
        // Copied rather than cast, since a value may start at any byte and need not be aligned.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view Take(std::uint64_t count) {
        // Must come before the cut: substr would quietly return less, and remove_prefix past the
        // end is undefined.
        if (count > rest.size()) throw FormatError("Error deserializing JSON. The data ends inside a node");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
    NodeCount nodes;
};

// After the tree, the file ends with these four bytes and the CRC-32 of the tree. A file without them is older and
// is taken as it is, but only if its tree ends where the file does: a checked file cut short has lost its mark.
constexpr std::string_view kChecksumMark = "csum";
constexpr size_t kTrailerSize = kChecksumMark.size() + sizeof(std::uint32_t);

JsonNode DecodeWholeTree(std::string_view bytes) {
    Reader reader(bytes);
    JsonNode root = reader.Node(0);
    if (!reader.IsAtEnd()) {
        throw FormatError("The save has bytes after its tree and no checksum: it has been cut short");
    }
    return root;
}

}  // namespace

std::string EncodeSaveFile(const JsonNode& root) {
    std::string bytes = EncodeSave(root);
    // Taken before the mark is added, so that it covers the tree alone, as the check in
    // DecodeSaveFile expects.
    const std::uint32_t crc = Crc32(bytes);
    bytes += kChecksumMark;
    bytes.append(reinterpret_cast<const char*>(&crc), sizeof crc);
    return bytes;
}

JsonNode DecodeSaveFile(std::string_view bytes) {
    // The size is tested first because the subtraction would wrap for a shorter file. Take a tree
    // of 100 bytes in a file of 108: cut to 105, it has no mark in place, is read as an unchecked
    // tree, and is refused for the 5 bytes left over.
    const bool isChecked = bytes.size() >= kTrailerSize &&
                           bytes.substr(bytes.size() - kTrailerSize, kChecksumMark.size()) == kChecksumMark;
    if (!isChecked) return DecodeWholeTree(bytes);
    const std::string_view tree = bytes.substr(0, bytes.size() - kTrailerSize);
    std::uint32_t crc = 0;
    std::memcpy(&crc, bytes.data() + bytes.size() - sizeof crc, sizeof crc);
    if (Crc32(tree) != crc) throw FormatError("The save's checksum does not match: it has been changed on the disk");
    return DecodeWholeTree(tree);
}

std::string EncodeSave(const JsonNode& root) {
    Writer writer;
    writer.Node(root, 0);
    // A member of a local is not moved by a plain return, so without the move the whole text would
    // be copied.
    return std::move(writer.bytes);
}

JsonNode DecodeSave(std::string_view bytes) {
    return Reader(bytes).Node(0);
}

}  // namespace vantorel

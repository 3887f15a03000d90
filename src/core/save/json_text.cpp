// The text form of a JsonNode. It is not quite JSON: an empty text is written as nothing at all, and control
// characters without a short escape are written as they are.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "core/save/json_node.h"
#include "core/text/parse.h"

namespace vantorel {
namespace {

// Each character of the first text is written as a backslash and the character below it.
constexpr std::string_view kEscaped = "\b\t\n\f\r\"\\";
constexpr std::string_view kEscapes = "btnfr\"\\";

void WriteQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const size_t escape = kEscaped.find(c);
        if (escape != std::string_view::npos) out += '\\';
        out += escape != std::string_view::npos ? kEscapes[escape] : c;
    }
    out += '"';
}

void Write(std::string& out, const JsonNode& node) {
    if (node.IsBare()) {
        out += node.Text();
        return;
    }
    if (node.GetKind() == JsonNode::Kind::Leaf) return WriteQuoted(out, node.Text());
    const bool isObject = node.GetKind() == JsonNode::Kind::Object;
    out += isObject ? "{" : "[ ";
    for (size_t i = 0; i < node.Children().size(); ++i) {
        if (i > 0) out += ", ";
        if (isObject) {
            WriteQuoted(out, node.KeyAt(i));
            out += ':';
        }
        Write(out, node.Children()[i]);
    }
    out += isObject ? "}" : " ]";
}

void AppendUtf8(std::string& out, unsigned code) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    out += static_cast<char>(kLeadBits[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) out += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

class Parser {
public:
    /// Line breaks count for nothing, also inside texts. The source is not copied, so that a large document takes
    /// memory only for what it holds.
    explicit Parser(std::string_view source) : text(source) {}

    JsonNode Document() {
        JsonNode root = Value(0);
        SkipBlanks();
        if (at < text.size()) Fail("the end");
        return root;
    }

private:
    JsonNode Value(int depth) {
        if (depth > JsonNode::kMaxDepth) TooLarge("is nested too deeply");
        if (++nodes > JsonNode::kMaxNodes) TooLarge(fmt::format("holds more than {} values", JsonNode::kMaxNodes));
        if (Accept('{')) return Object(depth);
        if (Accept('[')) return Array(depth);
        return JsonNode::Leaf(Scalar());
    }

    JsonNode Object(int depth) {
        JsonNode object;
        if (Accept('}')) return object;
        do {
            const std::string key(Trim(Scalar()));
            Expect(':');
            if (JsonNode value = Value(depth + 1); !IsEmpty(value)) object.Set(key, std::move(value));
        } while (Accept(','));
        Expect('}');
        return object;
    }

    JsonNode Array(int depth) {
        JsonNode array = JsonNode::Array();
        do {
            if (JsonNode item = Value(depth + 1); !IsEmpty(item)) array.Append(std::move(item));
        } while (Accept(','));
        Expect(']');
        return array;
    }

    std::string Scalar() {
        if (Accept('"')) return Quoted();
        const size_t start = at;
        at = std::min(text.find_first_of(",:{}[]\"", at), text.size());
        std::string scalar(text.substr(start, at - start));
        std::erase_if(scalar, IsLineBreak);
        return std::string(Trim(scalar));
    }

    std::string Quoted() {
        std::string value;
        // Never longer than its quoted form, so that a long text is not copied as it grows.
        value.reserve(QuotedLength());
        for (char c = Next(); c != '"'; c = Next()) {
            if (c != '\\') {
                value += c;
            } else if (c = Next(); c == 'u') {
                AppendUtf8(value, CodePoint());
            } else {
                const size_t escape = kEscapes.find(c);
                value += escape != std::string_view::npos ? kEscaped[escape] : c;
            }
        }
        return value;
    }

    /// The bytes up to the closing quote, or to the end.
    size_t QuotedLength() const {
        size_t end = at;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        return std::min(end, text.size()) - at;
    }

    /// The digits after "\u", joined with a second escape when the two are a surrogate pair.
    unsigned CodePoint() {
        constexpr unsigned kHigh = 0xD800, kLow = 0xDC00, kRange = 0x400;
        const unsigned first = FourHexDigits();
        if (first - kHigh >= kRange || text.compare(at, 2, "\\u") != 0) return first;
        const size_t afterFirst = at;
        at += 2;
        const unsigned second = FourHexDigits();
        if (second - kLow < kRange) return 0x10000 + (first - kHigh) * kRange + (second - kLow);
        at = afterFirst;
        return first;
    }

    unsigned FourHexDigits() {
        const char digits[] = {Next(), Next(), Next(), Next()};
        unsigned value = 0;
        if (std::from_chars(digits, std::end(digits), value, 16).ptr != std::end(digits)) Fail("hexadecimal digits");
        return value;
    }

    static bool IsEmpty(const JsonNode& node) { return node.GetKind() == JsonNode::Kind::Leaf && node.Text().empty(); }

    static bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

    char Next() {
        while (at < text.size() && IsLineBreak(text[at])) ++at;
        if (at == text.size()) Fail("a closing quote");
        return text[at++];
    }

    void SkipBlanks() { at = std::min(text.find_first_not_of(" \t\n\r", at), text.size()); }

    bool Accept(char c) {
        SkipBlanks();
        if (at == text.size() || text[at] != c) return false;
        ++at;
        return true;
    }

    void Expect(char c) {
        if (!Accept(c)) Fail(fmt::format("'{}'", c));
    }

    [[noreturn]] void TooLarge(std::string_view what) const {
        throw JsonTooLarge(fmt::format("The JSON {} at character {}", what, at));
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw FormatError(fmt::format("Malformed JSON: expected {} at character {}", expected, at));
    }

    std::string_view text;
    size_t at = 0;
    int nodes = 0;
};

}  // namespace

std::string ToJsonText(const JsonNode& node) {
    std::string out;
    Write(out, node);
    return out;
}

JsonNode ParseJsonText(std::string_view text) {
    return Parser(text).Document();
}

}  // namespace vantorel

/*
 * Reads an SVG file in two ways: GLib's parser walks its elements to collect symbols, ids and
 * references, and a plain text search then cuts out the markup inside the root. Mistakes found in
 * an element are held in the scanner until parsing is over, and only the first is thrown. Include
 * must add the shared definitions before CheckReferences runs, as references to them would
 * otherwise count as missing.
 */
#include "sheet.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace art {
namespace {

using Attributes = std::map<std::string, std::string>;

[[noreturn]] void Fail(const std::string& place, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", place, problem));
}

/// The N numbers of an attribute, or `fallback` where it is absent.
template <size_t N>
std::array<float, N> Numbers(const Attributes& attributes, const std::string& name, std::array<float, N> fallback,
                             const std::string& place) {
    if (!attributes.contains(name)) return fallback;
    std::string text = attributes.at(name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::array<float, N> numbers{};
    for (float& number : numbers) words >> number;
    // Too few numbers leave the stream failed, and one word too many is caught by the second read:
    // where four are needed, 0,0,10,20 passes while 0 0 10 does not.
    if (std::string rest; !words || words >> rest) Fail(place, fmt::format("{} needs {} number(s)", name, N));
    return numbers;
}

// Relies on OnElement having checked that there is an id. The pivot is turned from viewBox
// coordinates, where y goes down, into a fraction from the bottom left: with a viewBox of 10 0 100
// 50, the point 35 10 becomes 0.25, 0.8.
Symbol ReadSymbol(const Attributes& attributes, const std::string& place) {
    const auto [x, y, width, height] = Numbers<4>(attributes, "viewBox", {}, place);
    if (width <= 0 || height <= 0) Fail(place, "it needs a viewBox with a width and a height");
    const auto [pivotX, pivotY] = Numbers<2>(attributes, "data-pivot", {x + width / 2, y + height / 2}, place);
    const auto slice = Numbers<4>(attributes, "data-slice", {}, place);
    if (slice[0] + slice[2] > width || slice[1] + slice[3] > height) Fail(place, "data-slice exceeds the viewBox");
    const auto [scale] = Numbers<1>(attributes, "data-scale", {1}, place);
    if (scale <= 0) Fail(place, "data-scale must be above zero");
    return {attributes.at("id"), place, width, height, {(pivotX - x) / width, 1 - (pivotY - y) / height}, slice, scale};
}

/// Collects a sheet's symbols, ids and references while GLib parses the markup.
struct Scanner {
    std::string file;
    Sheet sheet;
    std::string openSymbol;
    std::string firstError;

    void OnElement(std::string_view element, const Attributes& attributes, int line) {
        const std::string id = attributes.contains("id") ? attributes.at("id") : "";
        // Ids and references inside a symbol are reported under its name until EndElement clears
        // this.
        if (element == "symbol") openSymbol = id;
        std::string place = fmt::format("{}:{}", file, line);
        if (!openSymbol.empty()) place += fmt::format(": symbol '{}'", openSymbol);

        if (!id.empty() && !sheet.ids.insert(id).second) Fail(place, fmt::format("the id '{}' is used twice", id));
        for (const auto& [name, value] : attributes) NoteReference(name, value, place);
        if (element != "symbol") return;
        if (id.empty() || id.find_first_of(" /\"#") != id.npos) Fail(place, "a symbol needs an id of one word");
        sheet.symbols.push_back(ReadSymbol(attributes, place));
    }

    void NoteReference(const std::string& name, const std::string& value, const std::string& place) {
        constexpr std::string_view kUrl = "url(#";
        if (name.ends_with("href") && value.starts_with('#')) sheet.references.push_back({value.substr(1), place});
        // One value can hold several. In fill:url(#a) the search finds 5, the id starts at 10, and
        // the next search goes on from there.
        for (size_t at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            sheet.references.push_back({value.substr(at, value.find(')', at) - at), place});
        }
    }
};

void StartElement(GMarkupParseContext* context, const char* element, const char** names, const char** values,
                  void* data, GError**) {
    auto& scanner = *static_cast<Scanner*>(data);
    Attributes attributes;
    for (; *names; ++names, ++values) attributes[*names] = *values;
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    try {
        scanner.OnElement(element, attributes, line);
    } catch (const std::exception& error) {  // It must not unwind through C code.
        // The error is not passed to GLib, so parsing goes on and later elements can fail too;
        // they must not replace the first.
        if (scanner.firstError.empty()) scanner.firstError = error.what();
    }
}

void EndElement(GMarkupParseContext*, const char* element, void* data, GError**) {
    if (std::string_view(element) == "symbol") static_cast<Scanner*>(data)->openSymbol.clear();
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) Fail(file.string(), "cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

Sheet ReadSheet(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    Scanner scanner{.file = file.string()};
    const GMarkupParser parser{.start_element = StartElement, .end_element = EndElement};
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &scanner, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call finds elements left open at the end of the text.
    if (!g_markup_parse_context_parse(context, text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        Fail(scanner.file, error->message);
    }
    if (!scanner.firstError.empty()) throw std::runtime_error(scanner.firstError);

    // A missing root needs no check of its own: the inner search gives npos, and searching from
    // there gives npos again. The last closing tag is taken, so nested svg elements stay whole.
    const size_t rootEnd = text.find('>', text.find("<svg"));
    const size_t closing = text.rfind("</svg>");
    if (rootEnd == text.npos || closing == text.npos) Fail(scanner.file, "it has no <svg> element");
    scanner.sheet.content = text.substr(rootEnd + 1, closing - rootEnd - 1);
    return std::move(scanner.sheet);
}

void Include(Sheet& sheet, const Sheet& shared) {
    sheet.content += shared.content;  // The renderer takes the first of two equal ids.
    // Ids in both are merged quietly, unlike repeats within a file. The shared sheet's lists of
    // symbols and references stay behind, so it adds no sprites here.
    sheet.ids.insert(shared.ids.begin(), shared.ids.end());
}

void CheckReferences(const Sheet& sheet) {
    for (const auto& [id, place] : sheet.references) {
        if (!sheet.ids.contains(id)) Fail(place, fmt::format("'#{}' is neither in this sheet nor in a defs.svg", id));
    }
}

}  // namespace art

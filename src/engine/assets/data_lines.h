#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One line of a data file, read word by word. A read that finds something else throws an AssetError that names
/// the file and the line.
class DataLine {
public:
    DataLine(std::string place, std::vector<std::string> words);

    bool AtEnd() const { return next == words.size(); }
    /// The next word, left unread; empty at the end.
    std::string_view Peek() const;
    /// Reads the next word only if it is `word`.
    bool Accept(std::string_view word);
    bool NextIsNumber() const;

    std::string Word();
    float Number();
    int Integer();
    glm::vec2 Pair();
    /// The next word, cut at each `separator`, as a line of its own.
    DataLine Fields(char separator);
    void ExpectEnd() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string place;
    std::vector<std::string> words;
    size_t next = 0;
};

/// Splits text into lines of words. Blank lines and comments (from a word `#` on) are dropped; "double quotes" make
/// one word of several. `file` is for error messages.
std::vector<DataLine> SplitDataLines(std::string_view text, std::string_view file);

/// The lines of an asset.
std::vector<DataLine> ReadDataLines(std::string_view asset);

}  // namespace engine

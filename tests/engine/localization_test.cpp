/*
 * Checks the shipped texts for matching placeholders, then the lookup, the live switch of language
 * and the faults for bad rows, with small tables added in the test. `TakeFaults` also clears the
 * expected faults, which would otherwise fail the test.
 */
#include <set>

#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

using LocalizationTest = EngineTest;

std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> found;
    // Takes three characters from each brace, enough for a single digit as in "{0}". A set forgets
    // order and repeats, so a translation may move a placeholder or use it twice.
    for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) found.insert(text.substr(at, 3));
    return found;
}

// A missing translation or a malformed row is a fault, which fails the test too.
TEST_F(LocalizationTest, EveryShippedTextHasTheSamePlaceholdersInEveryLanguage) {
    const Localization::Table& texts = Global<Localization>().Texts();
    // With no texts the loop below would pass without checking anything.
    ASSERT_FALSE(texts.empty());
    for (const auto& [key, translations] : texts) {
        for (const std::string& text : translations)
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(translations[0])) << key;
    }
}

TEST_F(LocalizationTest, TranslatesWithArgumentsAndSwitchesLive) {
    auto& localization = Global<Localization>();
    localization.AddTable("t.csv",
                          "key,en,es\r\n# note\r\ntest_order,\"{0} wants {1}, \"\"now\"\"\",{1}\\npara {0}\r\n");
    int changes = 0;
    localization.languageChanged.Subscribe(&runtime, [&] { ++changes; });

    // The first argument looks like a placeholder itself and must come out as it is, not be filled
    // in again.
    EXPECT_EQ(Translate("test_order", "{1}", 2), "{1} wants 2, \"now\"");
    EXPECT_TRUE(localization.SetLanguage("Spanish"));
    EXPECT_TRUE(localization.SetLanguage("es"));
    EXPECT_FALSE(localization.SetLanguage("de"));
    // The language can be given by name or by code. Choosing the current one again succeeds
    // without a signal, and an unknown one is refused.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Translate("test_order", "Ana", 2), "2\npara Ana");
}

TEST_F(LocalizationTest, MistakesAreFaultsThatNameThePlace) {
    for (const std::string row : {"test_b,one", "test_b,one,", "test_b,a, b,c", "test_b,\"open,x"}) {
        Global<Localization>().AddTable("t.csv", "key,en,es\n\n" + row);
        const auto faults = TakeFaults();
        ASSERT_EQ(faults.size(), 1u) << row;
        EXPECT_TRUE(faults[0].starts_with("t.csv:3:")) << faults[0];
    }
    Global<Localization>().AddTable("t.csv", "key,en,es\ntest_a,a,b\ntest_a,c,d");
    EXPECT_EQ(Translate("test_b"), "test_b");
    // One fault for the key given twice and one for the key that no table took in, which is shown
    // in place of its text.
    EXPECT_EQ(TakeFaults().size(), 2u);
}

}  // namespace
}  // namespace vantorel

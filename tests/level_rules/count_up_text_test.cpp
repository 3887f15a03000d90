/*
 * Checks that a label counting up to a new amount waits out its delay and shows the final number
 * no sooner than the end.
 */
#include "level_rules/screens/count_up_text.h"
#include "engine/text/label.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

using CountUpTextTest = EngineTest;

TEST_F(CountUpTextTest, ShowsItsTargetOnlyWhenTheCountEnds) {
    Label& label = Root().AddChild("Amount").Add<Label>();
    CountUpText::Make(label, 40).CountTo(43, 2, 1);
    // The count runs from second 1 to second 3. At 2.9 an easing that slows down is so close to 43
    // that rounding to nearest would already show it.
    RunFor(0.9f);
    EXPECT_EQ(label.Text(), "40") << "it waits out its delay";
    RunFor(2);
    EXPECT_NE(label.Text(), "43") << "even on an easing that slows down at the end";
    EXPECT_NE(label.Text(), "40");
    RunFor(0.2f);
    EXPECT_EQ(label.Text(), "43");
}

}  // namespace
}  // namespace vantorel

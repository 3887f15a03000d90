#pragma once

#include "core/ui/elements.h"

namespace vantorel {

/// A number that only ever counts up, so that count-ups may overlap.
class CountUpText : public Component {
public:
    static CountUpText& Make(Label& label, int start);

    void CountTo(int target, float seconds, float delay = 0);

private:
    void Show(int value);

    int shown = 0;
};

/// The wallet's coins, named "Coins", in the top left corner of a screen.
CountUpText& AddWalletTally(Object& screen, int start);

}  // namespace vantorel

#pragma once

#include "core/model/level_data.h"
#include "engine/tasks/task.h"
#include "level_rules/screens/count_up_text.h"

namespace vantorel {

/// The hand that a win deals onto a festive stage: the star, and the coins, which lie face down until they are counted.
class RewardCards : public Component {
public:
    /// At the top of the screen's body. Above the video offer the cards are a little smaller.
    /// A season that counts the level adds its card: `seasonCoins` is what it counted.
    static RewardCards& Make(Object& body, LevelData::LevelDifficult difficulty, bool withAdPanel, int seasonCoins = 0);

    Routine RevealCoins();
    /// Pops a sticker up beside the coins.
    void ShowComboCoins(int comboCoins, float seconds);

    Ref<Object> starImg;
    Ref<Object> coinImg;
    Ref<CountUpText> rewardCoins;

private:
    void Deal(Object& hand, int seasonCoins);

    Ref<Object> coinCard;
    Ref<Object> cardBack;
};

}  // namespace vantorel

/*
 * Follows a gift from the moment it is owed until it is paid, through the record saved under
 * PendingGifts::kKey. ShowGift writes the items and marks of a gift there unless the gift only
 * shows. PayLeftOver reads the record at a start, credits the wallet, writes the marks and removes
 * the key. SaveRestoredEvent leads to the same payment from the restored save. The tests plant a
 * record directly where they need to imitate a run that ended too early.
 */
#include <gmock/gmock.h>

#include "core/catalog/boost_type.h"
#include "core/events/core_events.h"
#include "core/save/gprefs.h"
#include "core/save/json_node.h"
#include "core/save/saved_time.h"
#include "core/wallet/wallet.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "events/gifts/gift_system.h"
#include "events/gifts/pending_gifts.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

class PendingGiftsTest : public ModelTest {};

TEST_F(PendingGiftsTest, WhatAKilledRunOwedIsCreditedOnceAtTheStartAndShownAgainForShowOnly) {
    GPrefs::SetString(PendingGifts::kKey,
                      R"([{"title":"welcomeGift","box":"chest","sender":"Quests","items":[["CoinsGiftItem",300],)"
                      R"(["GemsGiftItem",5],["CoinsGiftItem",-4],["PebblesGiftItem",2]]}])");
    // The balances are read before the payment because the test compares differences and does not
    // rely on an empty wallet.
    const int coins = Global<Wallet>().TotalCoin();
    const int gems = Global<Wallet>().TotalGems();

    GiftSystem& gifts = Global<GiftSystem>();
    gifts.PayLeftOver();
    // Coins rise by exactly 300, so the entry of -4 coins in the same gift takes nothing away.
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 300);
    EXPECT_EQ(Global<Wallet>().TotalGems(), gems + 5);
    EXPECT_TRUE(Logged("PebblesGiftItem")) << "an item that does not read is left out";
    EXPECT_FALSE(GPrefs::HasKey(PendingGifts::kKey)) << "paid in the frame in which the debt ends";
    EXPECT_EQ(gifts.QueuedGifts(), 1) << "waits for the lobby";

    // Nothing is owed for a gift that only shows, so a second start pays nothing.
    EXPECT_TRUE(PendingGifts::Load().empty());
}

// Their landing writes them; the journeys of gifts show that.
TEST_F(PendingGiftsTest, AGiftsMarksAreOwedWithItsItemsAndNotWrittenAtTheRequest) {
    const std::vector<GiftMark> marks{{.key = "HappyHoursAsGift"},
                                      {.key = "EasyComboAsGift", .value = GiftMarkValue::flag}};
    CustomGiftPack pack;
    pack.Add("Coins", 40);
    GiftSystem& gifts = Global<GiftSystem>();
    gifts.ShowGift(GiftArgs(pack).SetSender("HappyHours").AddMarks(marks));
    const std::vector<PendingGift> owed = PendingGifts::Load();
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed[0].marks, marks);
    // OwesMark already answers for a mark that is in the record only. The two checks below show
    // that the save and the boost do not know of it yet.
    EXPECT_TRUE(gifts.OwesMark("HappyHoursAsGift"));
    EXPECT_FALSE(GPrefs::HasKey("HappyHoursAsGift"));
    EXPECT_FALSE(IsBoostGifted(BoostType::EasyCombo));

    // One that only shows owes none.
    gifts.ShowGift(GiftArgs(pack).SetDisplayOnly().AddMarks({{.key = "LastGameClosedTime"}}));
    EXPECT_FALSE(gifts.OwesMark("LastGameClosedTime"));
    // The count is still one: the show-only gift added no record and left the earlier debt alone.
    EXPECT_EQ(PendingGifts::Load().size(), 1u);
}

TEST_F(PendingGiftsTest, AKilledRunsMarksAreWrittenAtTheNextStartWithItsTime) {
    // A gift of no items still writes its marks, and a mark that does not read is left out.
    GPrefs::SetString(PendingGifts::kKey,
                      R"([{"sender":"HappyHours","items":[["CoinsGiftItem",40]],)"
                      R"("marks":[["HappyHoursAsGift","time"],["EasyComboAsGift","flag"],["Oops","never"]]},)"
                      R"({"sender":"MysteryGift","items":[],"marks":[["PriceDoublerAsGift","flag"]]}])");
    // The record stores only the word "time" and no moment. Moving the clock before the payment
    // makes sure that the mark gets the time of this start.
    Clock().Advance(300);
    const int coins = Global<Wallet>().TotalCoin();
    Global<GiftSystem>().PayLeftOver();
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 40);
    EXPECT_EQ(SavedTime::Take("HappyHoursAsGift"), Now());
    EXPECT_TRUE(IsBoostGifted(BoostType::EasyCombo));
    EXPECT_TRUE(IsBoostGifted(BoostType::PriceDoubler));
    // The mark that does not read is logged with its JSON text, while the two marks before it are
    // still written.
    EXPECT_TRUE(Logged("[\"Oops\",\"never\"]"));
    EXPECT_FALSE(GPrefs::HasKey(PendingGifts::kKey));
}

TEST_F(PendingGiftsTest, ARecordThatDoesNotReadIsKeptAsideAndStartUpGoesOn) {
    // The array is cut off in the middle, so nothing in it can be paid. The text moves unchanged
    // to a second key, and removing the first one keeps the next start from meeting it again.
    GPrefs::SetString(PendingGifts::kKey, "[{\"items\":");
    const int coins = Global<Wallet>().TotalCoin();
    Global<GiftSystem>().PayLeftOver();
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins);
    EXPECT_FALSE(GPrefs::HasKey(PendingGifts::kKey));
    EXPECT_EQ(GPrefs::GetString("PendingGifts.damaged"), "[{\"items\":");
    EXPECT_EQ(Global<GiftSystem>().QueuedGifts(), 0);
}

// Their landing pays them off; the journeys of killed claims show that.
TEST_F(PendingGiftsTest, AGiftOfGoodsIsOwedFromTheFrameOfItsRequestAndOneThatOnlyShowsIsNot) {
    CustomGiftPack pack;
    pack.Add("Coins", 40);
    pack.Add("Stars", 2);
    // The show-only gift has to come first: after the second request the key exists anyway and the
    // check would prove nothing.
    Global<GiftSystem>().ShowGift(GiftArgs(pack).SetDisplayOnly());
    EXPECT_FALSE(GPrefs::HasKey(PendingGifts::kKey));

    Global<GiftSystem>().ShowGift(GiftArgs(pack).AddTitle("welcomeGift").SetSender("Test"));
    const std::vector<PendingGift> owed = PendingGifts::Load();
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed[0].title, "welcomeGift");
    EXPECT_EQ(owed[0].sender, "Test");
    // Items are recorded under their full names and in the order in which they were added.
    EXPECT_EQ(owed[0].items, (GiftItems{{"CoinsGiftItem", 40}, {"StarsGiftItem", 2}}));
}

TEST_F(PendingGiftsTest, ARestoredSaveIsPaidWhatItOwesAndNotWhatTheReplacedOneOwed) {
    CustomGiftPack pack;
    pack.Add("Coins", 40);
    Global<GiftSystem>().ShowGift(GiftArgs(pack));
    ASSERT_TRUE(GPrefs::HasKey(PendingGifts::kKey));

    // The record is a JSON text stored as a string inside the save's own JSON, hence the escaped
    // quotes.
    GPrefs::SetDataJson(ParseJsonText(R"({"PendingGifts":)"
                                      R"("[{\"items\":[[\"GemsGiftItem\",7]]}]"})"),
                        true);
    // Both balances are read after the save has been replaced, so the differences below come from
    // the event alone. The 7 gems belong to the restored record, and the 40 coins asked for before
    // it must not arrive.
    const int gems = Global<Wallet>().TotalGems();
    const int coins = Global<Wallet>().TotalCoin();
    GetEvent<SaveRestoredEvent>().InvokeForGlobal();
    EXPECT_EQ(Global<Wallet>().TotalGems(), gems + 7);
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins);
    EXPECT_FALSE(GPrefs::HasKey(PendingGifts::kKey)) << "the gift asked before the restore only shows";
}

}  // namespace
}  // namespace vantorel

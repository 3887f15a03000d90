/*
 * Gives the platform's local backends their screens for buying, sharing, adverts and advert
 * consent. AttachSystemScreens subscribes a function to each request; it receives the request with
 * a reply, builds its screen and returns without waiting. A tap on an answer completes the reply
 * later. The sheets share the Sheet template, whose Show comes last because it fits the frame to
 * the finished column.
 */
#include "monetization/system_screens/system_screens.h"

#include "core/ui/kit.h"
#include "core/ui/system_sheet.h"
#include "engine/runtime/global.h"
#include "monetization/purchases/product_look.h"
#include "monetization/system_screens/advert_card.h"
#include "platform/device.h"
#include "platform/local_store.h"
#include "platform/sharing.h"

namespace vantorel {
namespace {

using platform::ShareAnswer;
using platform::SheetAnswer;
using ui::Tint;

constexpr float kSheetWidth = 1120;
// Two main answers of 440 take 880 of this width, which leaves 100 for the spacing of their row.
constexpr float kInnerWidth = 980;
constexpr ui::Place kMainAnswer{.size = {440, 120}};
// As wide as a main answer, so that both kinds of row line up, but lower.
constexpr ui::Place kRareAnswer{.size = {440, 92}};

/// The answers that a real service gives by itself, such as a declined card, are buttons only in a debug build.
bool OffersTestAnswers() {
    return Global<platform::Device>().IsDebugBuild();
}

/// A sheet with a column to fill, whose buttons each give one answer.
template <class Answer>
class Sheet {
public:
    Sheet(std::string name, std::string_view titleKey, Completion<Answer> reply)
        : frame(ui::MakeSystemSheet(std::move(name), titleKey, kSheetWidth)),
          column(ui::Column(frame.body, 20)),
          reply(std::move(reply)) {}

    // The handler is tied to the row and not to the Sheet, which is a local variable and is gone
    // before anyone can tap.
    ui::PushButton& AddAnswer(Object& row, std::string name, std::string_view key, Tint tint, Answer answer) const {
        return ui::TextButton(row, std::move(name), key, tint, kMainAnswer).OnTap(&row, Replying(answer));
    }

    struct RareAnswer {
        std::string name;
        std::string_view key;
        Answer answer;
        // Marks an answer that costs money, so that its button is dressed by ui::Spends like the
        // ordinary Confirm.
        bool pays = false;
    };

    /// A row for the outcomes that a real service would bring about by itself, which only a debug build offers, so
    /// that a player sees what a real sheet offers.
    void AddRareAnswers(std::initializer_list<RareAnswer> answers) const {
        // Leaves before the row is made, so that other builds have no empty row in the column.
        if (!OffersTestAnswers()) return;
        Object& row = ui::Row(column);
        for (const RareAnswer& rare : answers) {
            auto& button = ui::TextButton(row, rare.name, rare.key, Tint::Cream, kRareAnswer);
            button.OnTap(&row, Replying(rare.answer)).Caption().SetStyle(ui::kNote);
            if (rare.pays) ui::Spends(button);
        }
    }

    void Show() const {
        frame.FitHeightTo(column);
        // The sheet is given the task of the very reply that the answer buttons complete.
        ui::ShowSystemSheet(frame, reply.GetTask());
    }

    // The order of these members matters: they are initialised as declared, and the column is
    // built inside the frame's body.
    ui::DialogFrame& frame;
    Object& column;

private:
    auto Replying(Answer answer) const {
        // Copies the reply instead of capturing `this`, because the button outlives the Sheet. The
        // copies stand for one answer.
        return [reply = reply, answer] { reply.Complete(answer); };
    }

    Completion<Answer> reply;
};

struct Subject {
    Label& title;
    Label& detail;
};

/// What the sheet is about: a picture with two lines beside it.
Subject AddSubject(Object& column, Sprite picture) {
    Object& card = ui::Panel(column, "Subject", "ui/inset", {.size = {kInnerWidth, 230}});
    ui::Icon(card, picture, {.anchor = anchor::kLeft, .at = {24, 0}, .size = {260, 200}});
    // The return type is spelled out because a plain lambda would return the Label by value, and
    // Subject needs references to the labels on the card.
    const auto line = [&card](std::string name, const TextStyle& style, float y) -> Label& {
        return ui::Value(card, std::move(name), ui::Aligned(style, TextAlign::Left),
                         {.at = {150, y}, .size = {640, 80}});
    };
    return {line("Name", ui::kHeading, 40), line("Detail", ui::Colored(ui::kBody, ui::kBlue), -40)};
}

void ShowStoreSheet(const platform::StoreProduct& product, const Completion<SheetAnswer>& reply) {
    const Sheet sheet("StoreSheet", "store_sheet_title", reply);
    // An id without a look of its own still fills the sheet, with the gift picture and the id as
    // title.
    const ProductLook look = LookOfProduct(product.id);
    const Subject subject = AddSubject(sheet.column, look.picture);
    subject.title.SetText(look.title);
    // The code follows the price text, so "$5" with "USD" reads "$5 USD".
    subject.detail.SetText(product.priceText + " " + product.isoCurrencyCode);
    ui::Text(sheet.column, "store_sheet_note", ui::kBody, {.size = {kInnerWidth, 116}});

    Object& main = ui::Row(sheet.column);
    sheet.AddAnswer(main, "Cancel", "sheet_cancel", Tint::Red, SheetAnswer::Cancel);
    ui::Spends(sheet.AddAnswer(main, "Confirm", "store_sheet_confirm", Tint::Green, SheetAnswer::Confirm));
    // Decline leaves `pays` at false, while Late is a confirmation too and is marked as spending.
    sheet.AddRareAnswers({{"Decline", "store_sheet_decline", SheetAnswer::Decline},
                          {"Late", "store_sheet_late", SheetAnswer::ConfirmLate, true}});
    sheet.Show();
}

void ShowShareSheet(const std::string& url, const Completion<ShareAnswer>& reply) {
    const Sheet sheet("ShareSheet", "share_sheet_title", reply);
    const Subject subject = AddSubject(sheet.column, "bank/share");
    subject.title.SetKey("share_sheet_subject");
    // The address is shown as it is, whereas the title above is a key to translate.
    subject.detail.SetText(url);
    ui::Text(sheet.column, "share_sheet_note", ui::kBody, {.size = {kInnerWidth, 116}});

    Object& main = ui::Row(sheet.column);
    sheet.AddAnswer(main, "Cancel", "sheet_cancel", Tint::Red, ShareAnswer::Cancel);
    sheet.AddAnswer(main, "Confirm", "share_sheet_confirm", Tint::Green, ShareAnswer::Share);
    sheet.AddRareAnswers(
        {{"Fail", "share_sheet_fail", ShareAnswer::Fail}, {"Post", "share_sheet_post", ShareAnswer::ShareWithPostId}});
    sheet.Show();
}

// The request carries no data, and the empty first parameter keeps the shape that a subscriber
// needs. The answer is a plain bool, true for Allow. There are no rare answers here, so the form
// is the same in every build.
void ShowConsentForm(std::monostate, const Completion<bool>& reply) {
    const Sheet sheet("AdConsent", "ad_consent_title", reply);
    ui::Icon(sheet.column, "bank/television", {.size = {340, 260}});
    ui::Text(sheet.column, "ad_consent_text", ui::kBody, {.size = {kInnerWidth, 170}});
    ui::Text(sheet.column, "ad_consent_note", ui::kNote, {.size = {kInnerWidth, 50}});
    Object& main = ui::Row(sheet.column);
    sheet.AddAnswer(main, "Refuse", "ad_consent_refuse", Tint::Blue, false);
    sheet.AddAnswer(main, "Allow", "ad_consent_allow", Tint::Green, true);
    sheet.Show();
}

}  // namespace

// Call it once the backends exist: one that is not found is passed over, and nothing here connects
// it later. Each subscription is tied to its own backend.
void AttachSystemScreens() {
    // The local backends are globals of their own where the platform runs them.
    if (auto* store = FindGlobal<platform::LocalStore>()) {
        store->sheet.asked.Subscribe(store, ShowStoreSheet);
    }
    if (auto* sharing = FindGlobal<platform::LocalSharing>()) {
        sharing->dialog.asked.Subscribe(sharing, ShowShareSheet);
    }
    if (auto* ads = FindGlobal<platform::LocalAdvertising>()) {
        // Videos and interstitials share one card, which tells them apart by the format it is
        // given.
        ads->videoScreen.asked.Subscribe(ads, AdvertCard::Open);
        ads->interstitialScreen.asked.Subscribe(ads, AdvertCard::Open);
        ads->consentForm.asked.Subscribe(ads, ShowConsentForm);
    }
}

}  // namespace vantorel

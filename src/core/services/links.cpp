/*
 * Opens the game's web pages and builds the buttons that lead to them. Everything goes through
 * OpenLink, which looks the address up in the settings at the moment of the tap and shows a
 * message if the page does not open.
 */
#include "core/services/links.h"

#include "core/ui/info_canvas.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "platform/settings.h"
#include "platform/url_opener.h"

namespace vantorel {
namespace {

/// A page that does not open says so, or the tap would seem to do nothing.
void OpenLink(std::string_view setting) {
    if (!Global<platform::UrlOpener>().Open(Global<platform::Settings>().Text(setting))) {
        InfoCanvas::ShowInfo(Translate("link_not_opened"));
    }
}

}  // namespace

void NativeReviewUIInvoker::ShowReviewUI() {
    OpenLink("links.store");
}

void OpenFacebookPage() {
    OpenLink("links.social_page");
}

void OpenInstagramPage() {
    OpenLink("links.photo_page");
}

void AddLinkButton(Object& parent, std::string name, std::string_view key, std::string_view setting, Vec2 size) {
    auto& button = ui::TextButton(parent, std::move(name), key, ui::Tint::Cream, {.size = size});
    button.Caption().SetStyle(ui::Colored(ui::kNote, ui::kBlue));
    // The handler keeps only the view, not a copy of the characters, so the setting's name must
    // outlive the button, as a literal does.
    button.OnTap(&button, [setting] { OpenLink(setting); });
}

void AddPolicyButtons(Object& row, Vec2 size) {
    AddLinkButton(row, "PrivacyPolicy", "privacy_policy", "links.privacy_policy", size);
    AddLinkButton(row, "Terms", "terms_of_use", "links.terms", size);
}

}  // namespace vantorel

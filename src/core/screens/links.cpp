/*
 * Opens web pages by the key of a setting; the address is looked up at each call, so none is
 * written in the code.
 */
#include "core/screens/links.h"

#include "core/prelude.h"
#include "engine/runtime/global.h"
#include "platform/settings.h"
#include "platform/url_opener.h"

namespace vantorel {
namespace {

void OpenLink(std::string_view setting) {
    Global<platform::UrlOpener>().Open(Global<platform::Settings>().Text(setting));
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

}  // namespace vantorel

#pragma once

#include "core/services/account/external_auth_controller.h"
#include "core/ui/elements.h"

namespace vantorel {

/// The button "SignIn" of that service, which shows its reward while that is to be had. While the cloud save is on
/// through that service, "Account" stands in its place and says so; it signs in too, which is the way to change
/// accounts.
void AddSignInButton(Object& parent, ui::Place place, AuthProvider provider = AuthProvider::Facebook);

}  // namespace vantorel

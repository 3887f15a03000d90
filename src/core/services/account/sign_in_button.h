#pragma once

#include "core/ui/elements.h"

namespace vantorel {

/// The button "SignIn", which shows its reward while that is to be had. While the cloud save is on, "Account" stands
/// in its place and says so; it signs in too, which is the way to change accounts.
void AddSignInButton(Object& parent, ui::Place place);

}  // namespace vantorel

#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/scene/object.h"

// What the tablet's screen shows besides the tasks.
namespace vantorel {

/// The heading in the panel's top left corner.
void AddPanelTitle(Object& panel, std::string_view key, float width);

/// A card for each restaurant that is not completed, named after its scene. The first has the button "CookNow".
void AddJobs(Object& panel);
void AddNews(Object& panel);
/// The cover "ComingSoon" of a tab that has nothing left to do.
void AddComingSoon(Object& panel, Sprite picture, std::string_view textKey);
/// The cover "AllDone" of the tasks once the whole building is restored.
void AddAllDone(Object& panel);

}  // namespace vantorel

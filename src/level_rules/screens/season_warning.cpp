/*
 * Stops the first attempt to give up a level during a season, once per instance.
 */
#include "level_rules/screens/season_warning.h"

#include "core/services/seasons_service.h"
#include "core/ui/info_canvas.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"

namespace vantorel {

bool SeasonWarning::Confirm() {
    // The season is tested first, so a press outside a season doesn't use up the warning.
    if (!Global<ISeasonsService>().HasActiveSeason() || std::exchange(closePressed, true)) return true;
    InfoCanvas::ShowInfo(Translate("season_progress_warning"));
    return false;
}

}  // namespace vantorel

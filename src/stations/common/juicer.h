#pragma once

#include <string>
#include <vector>

#include "stations/common/kitchen.h"

namespace vantorel {

/// What differs between the restaurants' juicers.
struct JuicerTraits {
    Station station;
    /// A value of the restaurant's `Items` enumeration.
    int dish = 0;
    /// How many of its three coasters are bought.
    int glasses = 1;
    /// Decorates its place until the equipment "juice" is there.
    std::string standIn;
    CupMachineTraits::FirstRun firstRun = CupMachineTraits::FirstRun::OnTap;
    bool restartsWhenCupTaken = false;
    bool chewsWhenDone = false;
    /// Its pouring is heard for the whole run, rather than once as it starts.
    bool loopsCookSound = false;
    /// The pictures of a stream that a handle lets out for part of a run (`CupMachinePour`). Without them the stream
    /// "juice_stream" flows for the whole run, and there is no handle.
    std::vector<std::string> pour;
};

/// Adds the juicer and its coasters at the left end of the counter. The kitchen's atlas needs "juicer_0" to "_2",
/// "juice_level", "coaster" and either "juice_stream" or the pour's pictures with "juice_handle_open" and
/// "juice_handle_shut".
CupMachine& AddJuicer(Kitchen& kitchen, const JuicerTraits& traits);

}  // namespace vantorel

#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// To measure something new, add a file to this folder that defines a Measurement at namespace scope.

namespace bench {

/// Adds `run` to the benchmark. `name` is what picks it on the command line; one that is `onRequest` runs only
/// when it is named, as a diagnostic whose lines are not figures does.
struct Measurement {
    Measurement(std::string_view name, void (*run)(), bool onRequest = false);
};

/// Prints one "name value" line.
void Report(std::string_view name, double value);

double Milliseconds(const std::function<void()>& work);
double Median(std::vector<double> values);
/// The most memory that this measurement's process has held so far.
double PeakResidentMb();

/// How often the calling thread has used `new` so far.
std::uint64_t Allocations();

}  // namespace bench

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// To measure something new, add a file to this folder that defines a Measurement at namespace scope.

namespace bench {

enum class Plays {
    /// Stands apart from the game: many sprites, idle objects, a process that starts.
    Apart,
    /// Plays the game as a player would, so that its memory counts towards the peak of real play.
    TheGame,
    /// A diagnostic whose lines are not figures: it runs only when it is named.
    OnRequest
};

/// Adds `run` to the benchmark. `name` is what picks it on the command line.
struct Measurement {
    Measurement(std::string_view name, void (*run)(), Plays plays = Plays::Apart);
};

/// Prints one "name value" line.
void Report(std::string_view name, double value);
/// Prints "name value where": a worst case and the kitchen, level or area where it was.
void Report(std::string_view name, double value, std::string_view where);

/// The greatest of some values, with where it was.
struct Worst {
    double value = 0;
    std::string where;

    void Take(double candidate, std::string_view place) {
        if (where.empty() || candidate > value) {
            value = candidate;
            where = place;
        }
    }
    void Report(std::string_view name) const { bench::Report(name, value, where); }
};

double Milliseconds(const std::function<void()>& work);
double Median(std::vector<double> values);
/// The most memory that this measurement's process has held so far.
double PeakResidentMb();
/// What it holds now.
double ResidentMb();
/// Work done by the calling thread, which neither the machine's other work nor a software rasterizer adds to.
double ThreadMilliseconds();

/// How often the calling thread has used `new` so far.
std::uint64_t Allocations();

}  // namespace bench

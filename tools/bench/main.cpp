// vantorel-bench [MEASUREMENT]...: runs those named, or all, and prints "name value" lines, with where a worst case
// was after the value. Use the release build.

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench.h"

namespace bench {
namespace {

struct Entry {
    void (*run)() = nullptr;
    // OnRequest keeps a measurement out of a run of everything, so it needs naming; TheGame lets
    // its peak memory compete for play_peak_rss_mb.
    Plays plays = Plays::Apart;
};

// The map is a local static, built on first use, because Measurement objects in other source files
// register during static initialisation, whose order between files is not fixed.
std::map<std::string_view, Entry>& Measurements() {
    static std::map<std::string_view, Entry> all;
    return all;
}

/// In a process of its own, so that what one measurement leaves in memory does not count towards the next. Gives the
/// most memory that the process held.
double RunApart(std::string_view name) {
    const pid_t child = fork();
    if (child == 0) {
        // The child is this same program given one name, so its own Run takes the single-name
        // branch and measures instead of forking again.
        execl("/proc/self/exe", "vantorel-bench", std::string(name).c_str(), nullptr);
        // Reached only when execl fails. _exit leaves output buffers copied from the parent
        // unflushed, and the status of 1 makes the parent throw.
        _exit(1);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) {
        throw std::runtime_error(fmt::format("{} failed", name));
    }
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Run(std::vector<std::string_view> names) {
    std::string known;
    // Read before the loop, which fills the list it asks about.
    const bool runsAll = names.empty();
    for (const auto& [name, entry] : Measurements()) {
        known += fmt::format(" {}", name);
        if (runsAll && entry.plays != Plays::OnRequest) names.push_back(name);
    }
    Worst peakMb;
    for (const std::string_view name : names) {
        // Checked first, since operator[] below would insert an unknown name with a null function.
        if (!Measurements().contains(name)) throw std::invalid_argument(fmt::format("{} is not one of{}", name, known));
        const Entry& entry = Measurements()[name];
        // One name is measured right here, without a peak. With several, RunApart runs for each of
        // them, whatever its Plays value; that value only decides whether the peak counts.
        if (names.size() == 1) {
            entry.run();
        } else if (const double mb = RunApart(name); entry.plays == Plays::TheGame) {
            peakMb.Take(mb, name);
        }
    }
    // Followed by the measurement that held it, whose own figures say where.
    if (!peakMb.where.empty()) peakMb.Report("play_peak_rss_mb");
}

}  // namespace

Measurement::Measurement(std::string_view name, void (*run)(), Plays plays) {
    Measurements()[name] = {run, plays};
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    // Into a pipe, output would otherwise stay buffered until exit, and TimeChild stops its clock
    // at the first character it reads.
    std::fflush(stdout);
}

void Report(std::string_view name, double value, std::string_view where) {
    fmt::print("{} {:.4g} {}\n", name, value, where);
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMb() {
    constexpr double kMegabyte = 1024 * 1024;
    std::ifstream statm("/proc/self/statm");
    double totalPages = 0;
    double residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // Of an even count this is the upper middle: 200 samples give index 100. An empty list makes
    // at() throw.
    return values.at(values.size() / 2);
}

}  // namespace bench

int main(int argc, char** argv) {
    try {
        bench::Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantorel-bench: {}\n", error.what());
        return 1;
    }
}

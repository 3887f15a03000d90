// vantorel-bench [MEASUREMENT]...: runs those named, or all, and prints "name value" lines. Use the release build.

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
    void (*run)();
    bool onRequest;
};

std::map<std::string_view, Entry>& Measurements() {
    static std::map<std::string_view, Entry> all;
    return all;
}

/// In a process of its own, so that what one measurement leaves in memory does not count towards the next.
void RunApart(std::string_view name) {
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "vantorel-bench", std::string(name).c_str(), nullptr);
        _exit(1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(fmt::format("{} failed", name));
    }
}

void Run(std::vector<std::string_view> names) {
    std::string known;
    const bool runsAll = names.empty();
    for (const auto& [name, entry] : Measurements()) {
        known += fmt::format(" {}", name);
        if (runsAll && !entry.onRequest) names.push_back(name);
    }
    for (const std::string_view name : names) {
        if (!Measurements().contains(name)) throw std::invalid_argument(fmt::format("{} is not one of{}", name, known));
        if (names.size() == 1) {
            Measurements()[name].run();
        } else {
            RunApart(name);
        }
    }
}

}  // namespace

Measurement::Measurement(std::string_view name, void (*run)(), bool onRequest) {
    Measurements()[name] = {run, onRequest};
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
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

double Median(std::vector<double> values) {
    std::ranges::sort(values);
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

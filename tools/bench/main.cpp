// vantorel-bench [MEASUREMENT]...: runs those named, or all, and prints "name value" lines. Use the release build.

#include <fmt/core.h>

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

std::map<std::string_view, void (*)()>& Measurements() {
    static std::map<std::string_view, void (*)()> all;
    return all;
}

void Run(std::vector<std::string_view> names) {
    std::string known;
    const bool runsAll = names.empty();
    for (const auto& [name, run] : Measurements()) {
        known += fmt::format(" {}", name);
        if (runsAll) names.push_back(name);
    }
    for (const std::string_view name : names) {
        if (!Measurements().contains(name)) throw std::invalid_argument(fmt::format("{} is not one of{}", name, known));
        Measurements()[name]();
    }
}

}  // namespace

Measurement::Measurement(std::string_view name, void (*run)()) {
    Measurements()[name] = run;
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

/*
 * Turns errors that the game survives into log lines and a bounded list, which TakeFaults hands
 * over and empties. An exception is first reduced to text, then takes the same path as a plain
 * message.
 */
#include "engine/base/fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

// Nobody collects faults in a player's run, where one may repeat every frame.
constexpr std::size_t kMostFaultsKept = 50;

std::vector<std::string> faults;

}  // namespace

void ReportFault(std::string_view message) {
    WriteLog(LogLevel::Error, message);
    if (faults.size() < kMostFaultsKept) faults.emplace_back(message);
}

void ReportFault(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ReportFault(fmt::format("{}: {}", TypeName(typeid(e)), e.what()));
    } catch (...) {
        ReportFault("an exception of unknown type");
    }
}

std::vector<std::string> TakeFaults() {
    return std::exchange(faults, {});
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching backwards from the first '<' passes over scopes inside template arguments:
    // engine::Ref<engine::Owner> gives Ref<engine::Owner>. Without a '<' the search starts at the
    // end of the name.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine

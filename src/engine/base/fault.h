#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Logs a bug that the game survives, such as an escaped exception. The driver and the tests fail on any.
void ReportFault(std::string_view message);
void ReportFault(const std::exception_ptr& error);

/// The faults reported since the last call, oldest first.
std::vector<std::string> TakeFaults();

/// Runs a callback so that an exception ends only that callback.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFault(std::current_exception());
    }
}

/// The name of a type as the source spells it, without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace engine

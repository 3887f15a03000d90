/*
 * Tries the session bus on a second thread and, if no outcome comes within a second, points the
 * process's address variable at an unusable bus.
 */
#include "engine/runtime/session_bus.h"

#include <gio/gio.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
/// An address that every client fails on at once. With none at all they would look for the bus elsewhere.
constexpr char kNoBus[] = "disabled:";
constexpr std::chrono::seconds kPatience{1};

void Greet(const std::string& address, GCancellable* cancel) {
    g_autoptr(GDBusConnection) connection = g_dbus_connection_new_for_address_sync(
        address.c_str(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, cancel, nullptr);
    if (!connection) return;
    // GIO says Hello by itself only when given the message bus flag, which is not set above, so it
    // is called by hand.
    g_autoptr(GVariant) name =
        g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "Hello", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, cancel, nullptr);
    g_dbus_connection_close_sync(connection, cancel, nullptr);
}

}  // namespace

void GiveUpOnStuckSessionBus() {
    const char* address = std::getenv(kAddressVariable);
    if (!address) return;
    g_autoptr(GCancellable) cancel = g_cancellable_new();
    const auto greeting = std::async(std::launch::async, Greet, std::string(address), cancel);
    // Any outcome counts, a refusal too: a bus that fails fast holds nobody up, so the variable
    // stays as it is.
    if (greeting.wait_for(kPatience) == std::future_status::ready) return;
    g_cancellable_cancel(cancel);
    // The cancel makes GIO's blocking calls return, so this wait ends; it also keeps setenv from
    // running until the thread is done.
    greeting.wait();
    LogWarning("The desktop's message bus does not answer, so the game does without it");
    setenv(kAddressVariable, kNoBus, 1);
}

}  // namespace engine

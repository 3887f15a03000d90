/*
 * Runs an HTTP server inside the test's process and answers each request from the test's handler
 * or with the fault last set. GET and POST both lead to Serve, which records the request, waits
 * out a stall and then chooses how the body is sent. One mutex guards the fault and the record of
 * requests, and stays locked while the handler runs, so answers are worked out one at a time.
 * Bodies sent by a provider are written after Serve has returned and let go of the mutex.
 */
#include "support/loopback_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vantorel {

// What the server's threads and the test's thread share. It is defined here so that the header
// needs nothing of the HTTP library.
struct LoopbackServer::State {
    void Serve(const httplib::Request& in, httplib::Response& out, const std::string& form) {
        httplib::Params fields = in.params;
        // Adds the posted fields to those of the query. The request keeps them in a plain map, so
        // a name that comes twice is left with one value.
        httplib::detail::parse_query_text(form, fields);
        const Request request{in.method, in.path, in.target, {fields.begin(), fields.end()}};
        std::unique_lock lock(mutex);
        // Recorded before any fault takes effect, so a test can see that a stalled or dropped
        // request has arrived.
        requests.push_back(request);
        // Waiting lets go of the mutex, so SetFault can get in and further requests can stall
        // beside this one. The fault that ends the stall is the one followed below.
        faultChanged.wait(lock, [this] { return fault != Fault::Stall; });
        if (fault == Fault::Drop || fault == Fault::Reset) return Hang(in, fault == Fault::Reset);
        // The handler runs under the mutex, so it must not call SetFault or Requests, which would
        // wait for that mutex for ever.
        const Reply reply = Answer(request);
        out.status = reply.status;
        // The order of these cases matters: a fault comes before the reply's own wishes, and a
        // body without a length is sent once, whatever `repeats` says.
        if (fault == Fault::CutShort || fault == Fault::Slow) return Trickle(out, reply.body, fault);
        if (fault == Fault::Trickle) return Drip(out, reply.body.size() * reply.repeats);
        if (!reply.saysLength) return Chunks(out, reply.body);
        if (reply.repeats > 1) return Repeat(out, reply.body, reply.repeats);
        out.set_content(reply.body, reply.contentType);
    }

    static void Repeat(httplib::Response& out, const std::string& body, std::size_t repeats) {
        out.set_content_provider(body.size() * repeats, "application/octet-stream",
                                 [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // The offset counts all bytes sent so far. With a body of 4
                                     // bytes sent 3 times, offset 6 gives 2, and the last 2 bytes
                                     // of the second copy go out. Each write stops at the end of a
                                     // copy, so the last one ends exactly at the promised length.
                                     // The body is captured by value because the reply is gone by
                                     // then.
                                     const std::size_t at = offset % body.size();
                                     return sink.write(body.data() + at, body.size() - at);
                                 });
    }

    static void Chunks(httplib::Response& out, const std::string& body) {
        out.set_chunked_content_provider("application/octet-stream", [body](std::size_t, httplib::DataSink& sink) {
            // A chunk of length zero marks the end of a chunked body, so an empty body goes
            // straight to `done`.
            if (!body.empty() && !sink.write(body.data(), body.size())) return false;
            sink.done();
            return true;
        });
    }

    /// One byte every half second, for as long as the fault lasts.
    void Drip(httplib::Response& out, std::size_t length) {
        out.set_content_provider(length, "application/octet-stream", [this](std::size_t, std::size_t, auto& sink) {
            // The half second is slept in ten parts, with the mutex free meanwhile, so a changed
            // fault ends the answer within about 50 ms. The destructor counts on this.
            for (int i = 0; i < 10; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                const std::lock_guard lock(mutex);
                if (fault != Fault::Trickle) return false;
            }
            return sink.write("t", 1);
        });
    }

    static void Trickle(httplib::Response& out, const std::string& body, Fault fault) {
        // At least one byte, or a body shorter than ten would never advance. A body of 25 bytes
        // goes in pieces of 2; cut short, it ends at 12, after six pieces, with 13 bytes of the
        // promised length unsent.
        const std::size_t piece = std::max<std::size_t>(1, body.size() / 10);
        const std::size_t end = fault == Fault::CutShort ? body.size() / 2 : body.size();
        out.set_content_provider(body.size(), "application/octet-stream",
                                 [body, piece, end](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // Returning false drops the connection with the rest unsent.
                                     if (offset >= end) return false;
                                     std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                     return sink.write(body.data() + offset, std::min(piece, end - offset));
                                 });
    }

    /// Ends the connection that `in` came on. The library offers no way to, so its socket is found by its two ports
    /// and swapped for the null device: that closes the connection, and what the library writes after goes nowhere.
    void Hang(const httplib::Request& in, bool reset) const {
        for (int socket = 0; socket < 1024; ++socket) {
            sockaddr_in local{}, peer{};
            socklen_t size = sizeof local;
            // Numbers that are not open sockets fail here. The listening socket has the right port
            // but no peer, so the next check passes over it. A client in this same process holds
            // the connection's other end, where the two ports are swapped, so that never matches.
            if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET ||
                ntohs(local.sin_port) != port) {
                continue;
            }
            // The call above wrote its own result into `size`, so it is set again.
            size = sizeof peer;
            if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
                ntohs(peer.sin_port) != in.remote_port) {
                continue;
            }
            // Closing with a zero linger time sends a reset instead of the orderly end.
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            if (reset) setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
            const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
            // Closes the connection and reuses its number in one step. When the library later
            // closes that number, it closes the null device and not some other file that was given
            // the number meanwhile.
            dup2(nothing, socket);
            close(nothing);
            return;
        }
        throw std::logic_error("the connection's socket is not there");
    }

    Reply Answer(const Request& request) const {
        // These three faults answer without asking the handler. An empty body still has status
        // 200, the default of a reply.
        if (fault == Fault::Status500) return {"Internal error", 500};
        if (fault == Fault::Rubbish) return {"<html>\xff\xfe{\"log in to this network\n;REGION_START,</html>"};
        if (fault == Fault::EmptyBody) return {};
        return handler(request);
    }

    std::function<Reply(const Request&)> handler;
    httplib::Server server;
    // Set before the listening thread starts and not changed after, so it is read without the
    // mutex.
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable faultChanged;
    Fault fault = Fault::None;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler) : state(std::make_unique<State>()) {
    state->handler = std::move(handler);
    state->server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { state->Serve(in, out, ""); });
    // The form is read here because the library refuses one of more than 8 KB, which a save easily is.
    state->server.Post(".*",
                       [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
                           std::string form;
                           // The body arrives in pieces; returning true asks for the next one.
                           read([&form](const char* bytes, size_t count) {
                               form.append(bytes, count);
                               return true;
                           });
                           state->Serve(in, out, form);
                       });
    // Each connection carries one request, so Hang cuts off no other request along with its own.
    state->server.set_keep_alive_max_count(1);
    // Binding before the thread starts means that Url has its port as soon as the constructor
    // returns.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("No port is free for the loopback server");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // A server that is not running yet would miss the destructor's stop.
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Wakes stalled requests and ends a drip. Otherwise their threads would stay busy and the join
    // below would not return.
    SetFault(Fault::Status500);
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(state->port) + "/";
}

void LoopbackServer::SetFault(Fault fault) {
    const std::lock_guard lock(state->mutex);
    state->fault = fault;
    // More than one request may be stalled, so all of them are woken.
    state->faultChanged.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    // The copy is made before the lock is released, so the caller's list stays as it was while new
    // requests arrive.
    return state->requests;
}

bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done, int maxSteps) {
    for (int i = 0; i < maxSteps && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    // Asks once more, because the last step may have been the one that did it. So `done` may be
    // called again after it has held, and with `maxSteps` at 0 it is asked without a step.
    return done();
}

}  // namespace vantorel

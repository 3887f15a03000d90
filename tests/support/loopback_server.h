#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantorel {

/// A real HTTP server on a free port of this machine, which a test can make misbehave.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path with its query.
        std::string target;
        /// The fields of the query and of a posted form.
        std::map<std::string, std::string> fields;
    };
    struct Reply {
        std::string body;
        int status = 200;
        std::string contentType = "text/plain";
        /// The body is sent this many times over, without ever being held whole: for large downloads.
        std::size_t repeats = 1;
        /// False sends the body in chunks with no Content-Length, so that only its sender knows where it ends.
        bool saysLength = true;
    };
    enum class Fault {
        None,
        /// No answer comes until the fault is changed.
        Stall,
        Status500,
        /// Status 200 with a body that is no table and no JSON.
        Rubbish,
        EmptyBody,
        /// Promises the whole body's Content-Length, sends half of it and closes the connection.
        CutShort,
        /// Sends the body a tenth at a time, 20 ms apart, so that progress can be seen.
        Slow,
        /// Sends one byte every half second, until the fault is changed.
        Trickle,
        /// Closes the connection once the request has arrived, without a word.
        Drop,
        /// Resets the connection once the request has arrived.
        Reset,
    };

    /// `handler` answers GET, HEAD and POST on the server's threads, one request at a time.
    explicit LoopbackServer(std::function<Reply(const Request&)> handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>/".
    std::string Url() const;
    void SetFault(Fault fault);
    /// Everything that has arrived, answered or not.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Calls `step` until `done` holds, leaving real time between the calls for the server's threads. False when it
/// has not held after `maxSteps`.
bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done, int maxSteps = 20'000);

}  // namespace vantorel

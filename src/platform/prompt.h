#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/tasks/waits.h"

namespace platform {

/// Something that a local backend puts to the player, where a phone would draw a screen of its own. The game draws it;
/// a test may answer instead.
template <class Question, class Answer>
class Prompt : public engine::Owner {
public:
    /// Never ends in the frame in which it began.
    engine::Task<Answer> Ask(Question question) {
        const engine::Completion<Answer> reply;
        if (scripted) {
            reply.Complete(*scripted);
        } else {
            asked.Publish(question, reply);
        }
        co_await engine::NextFrame();
        const engine::Task<Answer> answered = reply.GetTask();
        co_return co_await answered;
    }

    /// Whoever draws it completes the reply.
    engine::Signal<Question, engine::Completion<Answer>> asked;
    /// While this is set, it is the answer and nothing is drawn.
    std::optional<Answer> scripted;
};

}  // namespace platform

/*
 * Runs jobs from one queue on several threads, each of which takes up an OpenGL context of its own
 * for as long as it runs. Send and MakeSheetRoom wrap their work in Keeping, which ties it to a
 * promise, and return the future at once; Add queues the job and Run takes it up. The mutex guards
 * the queue and `stopping` but is not held while a job runs, so jobs can run side by side.
 */
#include "engine/render/page_sender.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

PageSender::PageSender(std::span<const SharingContext> sharing) {
    try {
        for (const SharingContext& context : sharing) threads.emplace_back([this, context] { Run(context); });
    } catch (...) {
        // The destructor does not run when the constructor throws, and destroying a joinable
        // std::thread ends the program, so those already started are joined here.
        Stop();
        throw;
    }
}

PageSender::~PageSender() {
    Stop();
}

void PageSender::Stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

namespace {

/// A job that keeps its promise: with what `work` gives, or with why it failed.
template <typename Result, typename Work>
std::function<void(bool)> Keeping(std::shared_ptr<std::promise<Result>> promise, Work work) {
    // std::function needs a callable that can be copied, which a promise is not, so it is shared;
    // Send shares its future for the same reason.
    return [promise = std::move(promise), work = std::move(work)](bool current) {
        try {
            if (!current) throw std::runtime_error("Cannot take up OpenGL to send pages from another thread");
            if constexpr (std::is_void_v<Result>) {
                work();
                promise->set_value();
            } else {
                promise->set_value(work());
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    };
}

}  // namespace

std::future<PageImage> PageSender::Send(unsigned int name, std::future<PageImage> decoding, int level) {
    auto sent = std::make_shared<std::promise<PageImage>>();
    std::future<PageImage> answer = sent->get_future();
    auto waiting = std::make_shared<std::future<PageImage>>(std::move(decoding));
    Add(Keeping(sent, [name, waiting, level] {
        // Blocks this thread until the page is decoded; a failed decoding throws here and so
        // reaches the answer.
        PageImage image = waiting->get();
        image.Fill(name, level);
        return image;
    }));
    return answer;
}

std::future<void> PageSender::MakeSheetRoom(unsigned int name, glm::ivec2 size, int level, bool compressed) {
    auto made = std::make_shared<std::promise<void>>();
    std::future<void> answer = made->get_future();
    Add(Keeping(made, [=] { PageImage::MakeSheetRoom(name, size, level, compressed); }));
    return answer;
}

void PageSender::Add(Job job) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void PageSender::Run(SharingContext sharing) {
    // A thread that fails here still takes jobs, so that their answers get an error.
    const bool current = SDL_GL_MakeCurrent(sharing.window, sharing.context) == 0;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Checked before the queue is, so jobs still in it are dropped and their futures
            // report a broken promise.
            if (stopping) break;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job(current);
    }
    if (current) SDL_GL_MakeCurrent(sharing.window, nullptr);
    // SDL keeps data of its own for each thread that calls it, and frees it by itself only for threads it made.
    SDL_TLSCleanup();
}

}  // namespace engine

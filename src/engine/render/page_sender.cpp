#include "engine/render/page_sender.h"

#include <stdexcept>
#include <utility>

namespace engine {

PageSender::PageSender(std::span<const SharingContext> sharing) {
    try {
        for (const SharingContext& context : sharing) threads.emplace_back([this, context] { Run(context); });
    } catch (...) {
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

std::future<PageImage> PageSender::Send(unsigned int name, std::future<PageImage> decoding, int level) {
    Job job{name, std::move(decoding), level, {}};
    std::future<PageImage> sent = job.sent.get_future();
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
    return sent;
}

void PageSender::Run(SharingContext sharing) {
    const bool current = SDL_GL_MakeCurrent(sharing.window, sharing.context) == 0;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) break;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        try {
            PageImage image = job.decoding.get();
            if (!current) throw std::runtime_error("Cannot take up OpenGL to send pages from another thread");
            image.Fill(job.name, job.level);
            job.sent.set_value(std::move(image));
        } catch (...) {
            job.sent.set_exception(std::current_exception());
        }
    }
    if (current) SDL_GL_MakeCurrent(sharing.window, nullptr);
    // SDL keeps data of its own for each thread that calls it, and frees it by itself only for threads it made.
    SDL_TLSCleanup();
}

}  // namespace engine

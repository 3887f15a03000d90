#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/render/page_image.h"
#include "engine/render/page_textures.h"

namespace engine {

/// Sends whole pages to the graphics card on a thread of its own, through a SharingContext, while the thread that
/// draws goes on: a software driver spends most of a page's time making room for it and copying it.
class PageSender {
public:
    /// Takes the context up on its thread. Nothing else may make it current until this ends.
    explicit PageSender(SharingContext sharing);
    /// Finishes the page on its way and drops the others.
    ~PageSender();

    PageSender(const PageSender&) = delete;
    PageSender& operator=(const PageSender&) = delete;

    /// Once `decoding` has the page, fills the texture named `name` with it at `level` (PageImage::Fill). The texture
    /// was made by the drawing context, which has flushed since, and nothing draws or changes it until the answer
    /// is ready: the page, once the texture holds it, or why it could not be had.
    std::future<PageImage> Send(unsigned int name, std::future<PageImage> decoding, int level);

private:
    struct Job {
        unsigned int name = 0;
        std::future<PageImage> decoding;
        int level = 0;
        std::promise<PageImage> sent;
    };

    void Run();

    SharingContext sharing;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine

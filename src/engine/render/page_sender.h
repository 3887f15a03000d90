#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/page_image.h"
#include "engine/render/page_textures.h"

namespace engine {

/// Sends whole pages to the graphics card, and makes room for sheets of them, on threads of its own, one for each
/// SharingContext, while the thread that draws goes on: a software driver spends most of a page's time making room
/// for it and copying it, on the thread that sends it.
class PageSender {
public:
    /// Takes each context up on a thread of its own. Nothing else may make them current until this ends.
    explicit PageSender(std::span<const SharingContext> sharing);
    /// Finishes the pages on their way and drops the others.
    ~PageSender();

    PageSender(const PageSender&) = delete;
    PageSender& operator=(const PageSender&) = delete;

    /// Once `decoding` has the page, fills the texture named `name` with it at `level` (PageImage::Fill), on the
    /// first thread that is free, in the order asked for. The texture was made by the drawing context, which has
    /// flushed since, and nothing draws or changes it until the answer is ready: the page, once the texture holds
    /// it, or why it could not be had.
    std::future<PageImage> Send(unsigned int name, std::future<PageImage> decoding, int level);
    /// Makes room in the texture named `name` for a sheet (PageImage::MakeSheetRoom), as Send fills one.
    std::future<void> MakeSheetRoom(unsigned int name, glm::ivec2 size, int level, bool compressed);

private:
    /// Told whether the thread's context is current.
    using Job = std::function<void(bool)>;

    void Add(Job job);
    void Run(SharingContext sharing);
    void Stop();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace engine

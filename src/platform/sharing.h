#pragma once

#include <string>

#include "platform/prompt.h"

namespace platform {

struct ShareResult {
    bool cancelled = false;
    std::string error;
    /// The network names the post only for some kinds of sharing.
    std::string postId;
};

/// The social network's share-link dialog.
class Sharing {
public:
    virtual ~Sharing() = default;
    virtual engine::Task<ShareResult> ShareLink(std::string url) = 0;
};

enum class ShareAnswer { Share, ShareWithPostId, Cancel, Fail };

/// Shows the link and posts nothing.
class LocalSharing : public Sharing, public engine::Owner {
public:
    engine::Task<ShareResult> ShareLink(std::string url) override;

    Prompt<std::string, ShareAnswer> dialog;
};

}  // namespace platform

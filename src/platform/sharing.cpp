/*
 * Turns the answer given in the local dialog into a result. For a plain Share no field is set,
 * which stands for success without a post id.
 */
#include "platform/sharing.h"

namespace platform {

engine::Task<ShareResult> LocalSharing::ShareLink(std::string url) {
    const engine::Task<ShareAnswer> asking = dialog.Ask(url);
    const ShareAnswer answer = co_await asking;
    ShareResult result;
    result.cancelled = answer == ShareAnswer::Cancel;
    if (answer == ShareAnswer::Fail) result.error = "The link could not be shared";
    if (answer == ShareAnswer::ShareWithPostId) result.postId = "local-post";
    co_return result;
}

}  // namespace platform

/*
 * Builds the error for a dead handle, quoting the signature from its first '[' on, where GCC and
 * Clang spell out T.
 */
#include "engine/base/ref.h"

#include <string>
#include <string_view>

namespace engine {

void ThrowDeadObject(const char* where) {
    const std::string_view signature = where;
    const auto type = signature.find('[');
    throw DeadObjectError("use of an empty or dead handle " +
                          std::string(type == std::string_view::npos ? signature : signature.substr(type)));
}

}  // namespace engine

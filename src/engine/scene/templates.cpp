/*
 * Keeps wiring functions by address and builds objects from them, at once or a frame later; the
 * delayed form ends in the direct one.
 */
#include "engine/scene/templates.h"

#include <stdexcept>

#include "engine/scene/scene_manager.h"
#include "engine/tasks/waits.h"

namespace engine {

void Templates::Register(std::string address, Template wire) {
    templates.insert_or_assign(std::move(address), std::move(wire));
}

Object& Templates::Instantiate(std::string_view address, Object* parent) const {
    const auto found = templates.find(address);
    if (found == templates.end()) {
        throw std::invalid_argument("no template is registered as \"" + std::string(address) + "\"");
    }
    // "ui/button" gives "button". Without a slash, npos + 1 wraps to 0 and the whole address is
    // the name.
    const std::string name(address.substr(address.rfind('/') + 1));
    return Build(parent ? *parent : Scenes().Active().Root(), name, found->second);
}

Task<Ref<Object>> Templates::InstantiateAsync(std::string address, Ref<Object> parent) const {
    // Remembered now, because after the wait an empty reference could mean either no parent or a
    // lost one.
    const bool hasParent = static_cast<bool>(parent);
    co_await NextFrame();
    if (hasParent && !parent) throw Cancelled();
    co_return Instantiate(address, parent.Get());
}

}  // namespace engine

/*
 * Keeps a set of labels at one font size by measuring each at its own size and giving all of them
 * the smallest result. The work is done in LateUpdate, and only when the text of an active member
 * differs from what was last measured.
 */
#include "core/ui/text_size_group.h"

#include <algorithm>
#include <limits>

#include "engine/scene/object.h"

namespace vantorel::ui {
namespace {

void SetSize(Label& label, float size) {
    TextStyle style = label.Style();
    if (style.size == size) return;
    style.size = size;
    label.SetStyle(style);
}

}  // namespace

void TextSizeGroup::Add(Label& label) {
    members.push_back({.label = label, .size = label.Style().size});
}

void TextSizeGroup::LateUpdate() {
    // Destroyed labels go first, because everything below dereferences the rest.
    std::erase_if(members, [](const Member& member) { return !member.label; });
    const bool changed = std::ranges::any_of(members, [](const Member& member) {
        return member.label->GetObject().IsActiveInHierarchy() && member.label->Text() != member.shown;
    });
    if (!changed) return;
    float common = std::numeric_limits<float>::max();
    for (Member& member : members) {
        if (!member.label->GetObject().IsActiveInHierarchy()) continue;
        // Back to its own size before measuring, or a group once shrunk could never grow again.
        // Own sizes 40 and 36 that fit at 40 and 30 give a common 30.
        SetSize(*member.label, member.size);
        common = std::min(common, member.label->Layout().fontSize);
        member.shown = member.label->Text();
    }
    // Inactive members are resized as well, though they had no say in the common size.
    for (Member& member : members) SetSize(*member.label, std::min(member.size, common));
}

}  // namespace vantorel::ui

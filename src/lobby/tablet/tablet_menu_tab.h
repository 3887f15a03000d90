#pragma once

namespace vantorel {

enum class TabletMenuTab { ToDos, Jobs, News };

}  // namespace vantorel

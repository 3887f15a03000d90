#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace vantorel {

class JsonNode;
namespace ui {
class DialogFrame;
}

enum class SaveSide { Server, Device };

/// The sync screen: the server's save and this device's side by side. It has no way out but to keep one of them.
class DataSyncCanvas : public Component {
public:
    static DataSyncCanvas& ShowDataSyncCanvas(const JsonNode& serverCopy);

    Task<SaveSide> Choice() const { return choice.GetTask(); }
    /// Shows a progress bar for some seconds, and until `work` has ended; then gives way to a fresh main menu.
    Task<> Close(Task<> work);

private:
    void AddSave(Object& row, SaveSide side, const JsonNode& save, const JsonNode& other);
    Task<> ShowProgress(SaveSide side);

    Ref<ui::DialogFrame> frame;
    Ref<Object> question;
    Completion<SaveSide> choice;
};

}  // namespace vantorel

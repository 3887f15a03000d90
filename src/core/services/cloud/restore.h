#pragma once

#include "core/save/json_node.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// Makes the server's copy the save store, writes it to the file and reloads whatever holds saved values, all before
/// it returns. The task ends when the tables of the restored restaurant are there too.
Task<> SaveServerData(JsonNode data);

}  // namespace vantorel

#pragma once

namespace vantorel {

struct RoomConfig;

/// Tells the analytics and attribution services that the room after this one has been reached.
void ReportRoomFinished(const RoomConfig& room, bool isLastRoom);

}  // namespace vantorel

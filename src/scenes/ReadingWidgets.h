#pragma once

namespace eng {
class Object;
class World;
} // namespace eng

namespace seishun {

class HistoryPanel;

// The reading comforts of the conversation screen, for its builder: the history panel (a
// canvas of its own above the message window, hidden) and the row of controls on the message
// window that opens it and switches auto and skip modes.
HistoryPanel& makeHistory(eng::World& world, int sortOrder);
void makeReadingControls(eng::World& world, eng::Object& messageCanvas, HistoryPanel& history);

} // namespace seishun

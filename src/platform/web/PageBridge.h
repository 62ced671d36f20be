#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace eng::web {

// What the game and the page tell each other each frame.

// True when the page has brought the data a scene needs: the title's comes before the game
// starts, the rest behind it; until then a scene load waits (the page shows its progress).
[[nodiscard]] bool sceneDataArrived(std::string_view scene);
// A frame of this scene is on the screen (the page counts frames and times the first of each scene).
void framePresented(const std::string& scene);
// True while the page is still bringing data behind the title.
[[nodiscard]] bool dataStillArriving();
// Runs `then` once, when the page has brought the next part of its data.
void whenDataArrives(std::function<void()> then);
// Lets the page ask where an active object is and what its label says (the browser tests tap
// the game's controls by name, as a player would tap what they see).
void answerQueriesAbout(const World& world);

} // namespace eng::web

#pragma once

namespace eng {
class World;
}

namespace seishun {

// The answer buttons of the choice conversations: "UI/Button" faces with their caption label
// ("Choise2_1Text" and so on), sized for the answer panels above the message window. The
// two-answer buttons are placed by the conversation; the three-answer buttons bring their places.
void registerChoiseButtonTemplates(eng::World& world);

} // namespace seishun

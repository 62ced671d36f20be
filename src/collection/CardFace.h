#pragma once

#include "platform/Ref.h"

#include <string>
#include <string_view>

namespace eng {
class Object;
class World;
} // namespace eng

// What the identity card, the record card and the student card share: the panel a card
// opens, the face of a panel whose lines are filled, and the two ways scores are written.
namespace seishun::cards {

// The panel that a tapped card opens: the first child of "CardCanvas". Its filler (the
// component that writes it and closes it) sits on the panel's third child.
struct OpenedPanel {
    eng::Object& panel;
    eng::Object& filler;
};
[[nodiscard]] OpenedPanel openedPanel(const eng::World& world);

// The child "BackGround" of a card panel, whose children are the lines.
[[nodiscard]] eng::Object& faceOf(const eng::Ref<eng::Object>& panel);
// Sets the text of the label on the child `line` of a face.
void setLine(eng::Object& face, std::string_view line, std::string text);
// Sets the picture of the image on the child `line` of a face.
void setPicture(eng::Object& face, std::string_view line, std::string picture);

// A score cut down to one decimal: the floor of ten times the score, divided by ten.
[[nodiscard]] float cutToOneDecimal(float score);
// A past student's score, cut and in the general form: 52.3, or 52 for a whole number.
[[nodiscard]] std::string recordScore(float score);
// The current student's score, cut and with exactly one decimal: 52.0, 52.3.
[[nodiscard]] std::string studentScore(float score);

} // namespace seishun::cards

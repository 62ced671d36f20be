#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

// A rich-text label whose text may hold links written <link="target">shown text</link>. It lays
// its text out itself (wide characters one em, narrow ones half an em) so that both backends
// agree on where each link is, and reports the link under a point.
class LinkLabel final : public Component {
public:
    struct Run {
        std::string text;
        std::string link;  // empty when the run is plain text
        Rect box;          // in the label's local reference units, origin at its centre
    };

    std::string text;
    float fontSize = 20;
    Color color{40, 40, 50, 255};
    Color linkColor{30, 90, 200, 255};

    // The laid-out runs, one per line piece.
    [[nodiscard]] std::vector<Run> layout() const;
    // The link target under a point given in the label's local reference units.
    [[nodiscard]] std::optional<std::string> linkAt(Vec2 localPoint) const;
};

} // namespace eng

#pragma once

#include "platform/Component.h"

#include <filesystem>
#include <optional>
#include <string>

namespace seishun {

inline constexpr const char* kHelp = "Help";                  // the help overlay
inline constexpr const char* kHelpTemplate = "HelpOverlay";   // the template it is made from
inline constexpr const char* kScreenshotNote = "ScreenshotNote";  // says where a screenshot went

// The keys that work on every screen, on the status box: F1 shows the help (as the "?" controls
// do), S or PrtSc saves a screenshot into the user's pictures folder and says where. A key that
// a screen's own control takes (A, S moving in the maze) is that control's.
class GameKeys final : public eng::Component {
public:
    void update() override;

    // Shows the help over the current screen, unless it is shown already.
    static void openHelp(eng::World& world);
    // Saves the picture of the frame and puts a note on the screen saying where (or why not);
    // returns the file written.
    static std::optional<std::filesystem::path> takeScreenshot(eng::World& world);

    // "seishun-20260314-093015.png" in the folder, or with "-2", "-3"... where that is taken.
    [[nodiscard]] static std::filesystem::path screenshotFile(const std::filesystem::path& folder, const std::string& stamp);
};

} // namespace seishun

/*
 * Polls the keys that no control has claimed and turns them into the help overlay or a screenshot.
 * A screenshot runs in one pass: find the pictures folder, choose a free file name, save the
 * frame, then log the result and show a note. Both overlays are looked up by object name, which is
 * how a second help is refused and an old note is replaced.
 */
#include "flow/GameKeys.h"

#include "collection/SceneView.h"
#include "platform/Display.h"
#include "platform/UserFolders.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace seishun {

namespace {

constexpr const char* kSavedNote = "スクリーンショットを保存しました\n";
constexpr const char* kFailedNote = "スクリーンショットを保存できませんでした";
constexpr double kNoteSeconds = 3.0;
constexpr int kNoteLayer = 20;  // above every screen and overlay

// The note stays a few seconds, then goes by itself.
class ScreenshotNote final : public eng::Component {
public:
    void start() override { startRoutine(fade()); }

private:
    eng::Routine fade() {
        co_await eng::seconds(kNoteSeconds);
        world().destroy(object());
    }
};

void showNote(eng::World& world, const std::string& text) {
    // Repeated screenshots would otherwise stack their notes on each other.
    if (eng::Object* old = world.find(kScreenshotNote)) world.destroy(*old);
    eng::Object& canvas = makeCanvas(world, kScreenshotNote, kNoteLayer);
    canvas.add<ScreenshotNote>();
    eng::Object& back = world.create("NoteBack", &canvas);
    back.size = {620, 56};
    back.localPosition = {0, 190, 0};
    back.add<eng::Image>().fill = {30, 34, 64, 220};
    eng::Object& label = world.create("NoteText", &back);
    label.size = {600, 52};
    auto& l = label.add<eng::Label>(text, 15, eng::Color{255, 255, 255, 255});
    l.align = eng::TextAlign::Center;
    l.verticalCenter = true;
}

std::string timeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 15 characters and a terminator, as in "20260314-093015".
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

} // namespace

void GameKeys::update() {
    eng::World& w = world();
    for (const eng::Key key : w.unclaimedKeys()) {
        if (key == eng::Key::F1) openHelp(w);
        if (key == eng::Key::S || key == eng::Key::PrintScreen) takeScreenshot(w);
    }
}

void GameKeys::openHelp(eng::World& world) {
    if (world.find(kHelp) != nullptr) return;
    // The new object must take the name that the check above looks for, or each F1 would add
    // another overlay.
    if (eng::Object* help = world.instantiate(kHelpTemplate, nullptr)) help->setName(kHelp);
}

std::filesystem::path GameKeys::screenshotFile(const std::filesystem::path& folder, const std::string& stamp) {
    std::filesystem::path file = folder / ("seishun-" + stamp + ".png");
    std::error_code ec;
    // If "seishun-S.png" and "seishun-S-2.png" exist for a stamp S, the result is
    // "seishun-S-3.png". With an error code, exists() returns false on failure, so the loop ends
    // instead of throwing.
    for (int n = 2; std::filesystem::exists(file, ec); ++n) file = folder / ("seishun-" + stamp + "-" + std::to_string(n) + ".png");
    return file;
}

std::optional<std::filesystem::path> GameKeys::takeScreenshot(eng::World& world) {
    const auto folder = eng::picturesDirectory();
    std::optional<std::string> fault;
    std::filesystem::path file;
    if (!folder) {
        fault = "no home folder to save pictures in";
    } else {
        std::error_code ec;
        // The error code keeps a failure here from throwing; the result of saveScreenshot decides
        // what the player is told.
        std::filesystem::create_directories(*folder, ec);
        file = screenshotFile(*folder, timeStamp());
        fault = world.display().saveScreenshot(file);
    }
    if (fault) {
        world.log().error(std::string("screenshot not saved: ") + *fault);
        showNote(world, kFailedNote);
        return std::nullopt;
    }
    world.log().info("screenshot saved: " + file.string());
    // Shown after saving, so this note is not in the picture it reports.
    showNote(world, kSavedNote + file.string());
    return file;
}

} // namespace seishun

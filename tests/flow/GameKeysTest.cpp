// The keys of every screen: F1 and the "?" controls show the help, S and PrtSc save a screenshot
// into the pictures folder and say where.
#include "flow/GameKeys.h"
#include "platform/widgets/Label.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using testing_support::GameWorld;

// A display that remembers the files it was asked to write and writes a stand-in.
class PictureDisplay final : public eng::Display {
public:
    [[nodiscard]] bool fullscreen() const override { return false; }
    void setFullscreen(bool) override {}
    // The returned string is the error, so nullopt reports success. A real file is written, so the
    // name is taken on disk when the next picture is named.
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::filesystem::path& file) override {
        files.push_back(file);
        std::ofstream(file) << "png";
        return std::nullopt;
    }
    // In the order of the requests, so the last one is the newest picture.
    std::vector<std::filesystem::path> files;
};

// HOME points into a temporary folder for the test's length.
class Home {
public:
    // HOME may be unset, and a std::string must not be built from a null pointer. The value is
    // copied before the body replaces it.
    Home() : old_(std::getenv("HOME") != nullptr ? std::getenv("HOME") : "") {
        ::setenv("HOME", dir.path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dir.path() / ".config").c_str(), 1);
    }
    // The environment belongs to the whole process, so it is put back for later tests. This runs
    // before dir is destroyed.
    ~Home() {
        ::setenv("HOME", old_.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    testing_support::TempDir dir;

private:
    std::string old_;
};

// Gathers the text of every label under the help, or an empty string when no help is open. The
// stack takes the last child first, so the text is not in reading order and suits searching alone.
std::string helpText(GameWorld& game) {
    std::string all;
    std::vector<eng::Object*> stack{game.world().find(seishun::kHelp)};
    while (!stack.empty()) {
        eng::Object* o = stack.back();
        stack.pop_back();
        // The find above gives null when there is no help.
        if (o == nullptr) continue;
        // The line break keeps a key from matching across two labels.
        if (auto* label = o->get<eng::Label>()) all += label->text + "\n";
        for (eng::Object* child : o->children()) stack.push_back(child);
    }
    return all;
}

TEST(GameKeys, F1AndTheQuestionMarkShowTheHelpListingEveryKey) {
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    game.bootInto("GameOrDic");
    game.tw.backend->pressKey(eng::Key::F1);
    game.tw.step();
    ASSERT_NE(game.world().find(seishun::kHelp), nullptr);
    const std::string text = helpText(game);
    for (const char* key : {"Enter", "Space", "Esc", "ホイール", "Page Up", "A", "Ctrl", "W A S D", "F1", "PrtSc", "F11", "Alt+Enter", "M",
                            "「ログ」", "「オート」", "「スキップ」", "「？」", "「設定」", "「ステータス」"}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
    // Pressed while the first help is still open.
    game.tw.backend->pressKey(eng::Key::F1);
    game.tw.step();
    // Counted over the roots because find returns a single object and would not reveal a second
    // help. One already marked destroyed does not count.
    int helps = 0;
    for (const eng::Object* root : game.world().roots()) helps += root->name() == seishun::kHelp && !root->destroyed() ? 1 : 0;
    EXPECT_EQ(helps, 1) << "a second F1 makes no second help";
    game.tw.backend->pressKey(eng::Key::Escape);
    game.tw.step(2);
    EXPECT_EQ(game.world().find(seishun::kHelp), nullptr);

    game.click("HelpButton");
    EXPECT_NE(game.world().find(seishun::kHelp), nullptr) << "the menu's ? control";
}

TEST(GameKeys, SSavesAScreenshotInThePicturesFolderAndSaysWhere) {
    // Declared before the game, so HOME is already replaced when the game starts and is restored
    // after the game is gone.
    Home home;
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    PictureDisplay display;
    game.world().setDisplay(&display);
    game.bootInto("GameOrDic");
    // The two keys come one frame apart, so both pictures normally fall in the same second and
    // would get the same name from the time alone.
    for (eng::Key key : {eng::Key::S, eng::Key::PrintScreen}) {
        game.tw.backend->pressKey(key);
        game.tw.step();
    }
    // The checks below index both files, so the test must stop here if one is absent.
    ASSERT_EQ(display.files.size(), 2U);
    EXPECT_EQ(display.files[0].parent_path(), home.dir.path() / "Pictures");
    EXPECT_EQ(display.files[0].extension(), ".png");
    EXPECT_NE(display.files[0], display.files[1]) << "a second picture in the same second takes a name of its own";
    eng::Object* note = game.world().find(seishun::kScreenshotNote);
    ASSERT_NE(note, nullptr);
    // The note has to name the newer picture, not the first.
    EXPECT_NE(note->getInChildren<eng::Label>()->text.find(display.files[1].string()), std::string::npos);
    game.tw.backend->runFor(3.1);
    EXPECT_EQ(game.world().find(seishun::kScreenshotNote), nullptr) << "the note goes by itself";
    // The display is declared after the game and so is destroyed before it; the world must not
    // keep a pointer to it.
    game.world().setDisplay(nullptr);
}

TEST(GameKeys, AScreenshotThatCannotBeTakenIsSaid) {
    Home home;
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    // No PictureDisplay is set in this test, so the key press ends in the failure note.
    game.bootInto("GameOrDic");
    game.tw.backend->pressKey(eng::Key::S);
    game.tw.step();
    eng::Object* note = game.world().find(seishun::kScreenshotNote);
    ASSERT_NE(note, nullptr);
    // The failure has to reach the player in the note and also the log.
    EXPECT_NE(note->getInChildren<eng::Label>()->text.find("できませんでした"), std::string::npos);
    EXPECT_TRUE(game.tw.log.contains("screenshot not saved"));
}

} // namespace

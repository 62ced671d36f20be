// The tutorial pages: twelve pages, back to the menu past either end.
#include "flow/Tutorial.h"
#include "platform/widgets/Image.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;

class TutorialPages : public testing::Test {
protected:
    // The member g is declared last but is still constructed before this body runs, so the world
    // is ready to be booted.
    TutorialPages() { g.bootInto("Tutorial"); }
    std::string page() { return g.world().require("Page").require<eng::Image>().picture; }
    // The page number kept by the component on the canvas, read beside the picture so that the
    // tests notice if the two drift apart.
    int counter() { return g.world().require("Canvas").require<seishun::Tutorial>().i; }
    void press(const char* button, int times = 1) {
        for (int n = 0; n < times; ++n) g.click(button);
    }
    GameWorld g{GameWorld::Start::Later};
};

TEST_F(TutorialPages, OpensOnTheFirstPage) {
    EXPECT_EQ(page(), "Tutorial/Tutorial0");
    EXPECT_EQ(counter(), 0);
}

TEST_F(TutorialPages, NextOnTheFirstPageShowsPageOne) {
    press("Next");
    EXPECT_EQ(page(), "Tutorial/Tutorial1");
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(g.scene(), "Tutorial");
}

TEST_F(TutorialPages, BeforeOnTheFirstPageReturnsToTheMenu) {
    press("Before");
    // The click only asks for the menu; the scene has changed once another frame has run.
    g.tw.step();
    EXPECT_EQ(g.scene(), "GameOrDic");
}

TEST_F(TutorialPages, NextOnTheLastPageReturnsToTheMenu) {
    // Pages count from 0, so eleven presses reach page 11, the last of the twelve, and only the
    // twelfth press leaves the tutorial.
    press("Next", 11);
    EXPECT_EQ(page(), "Tutorial/Tutorial11");
    EXPECT_EQ(g.scene(), "Tutorial");
    press("Next");
    g.tw.step();
    EXPECT_EQ(g.scene(), "GameOrDic");
}

TEST_F(TutorialPages, BeforeGoesBackAPage) {
    press("Next", 3);
    press("Before");
    EXPECT_EQ(page(), "Tutorial/Tutorial2");
}

TEST_F(TutorialPages, ArrowKeysTurnThePages) {
    // Each key press gets its own frame, so that none is lost or merged with the next: 0, 1, 2,
    // then back to 1.
    g.tw.backend->pressKey(eng::Key::Right);
    g.tw.step();
    g.tw.backend->pressKey(eng::Key::Right);
    g.tw.step();
    g.tw.backend->pressKey(eng::Key::Left);
    g.tw.step();
    EXPECT_EQ(page(), "Tutorial/Tutorial1");
}

TEST_F(TutorialPages, EveryEntryStartsAgainAtTheFirstPage) {
    press("Next", 5);
    // Loading the scene again builds its objects anew, so the counter reached by the five presses
    // must not carry over.
    g.world().loadScene("Tutorial");
    g.tw.step(2);
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(page(), "Tutorial/Tutorial0");
}

TEST_F(TutorialPages, PressOfAnUnknownButtonDoesNothing) {
    // The button's object is called neither "Next" nor "Before", so a press on it matches no
    // direction. Its image is set by hand because the scene did not build this component.
    auto& stray = g.world().create("Stray", &g.world().require("Canvas"));
    auto& pages = stray.add<seishun::Tutorial>();
    pages.image = eng::refTo(g.world().require("Page").require<eng::Image>());
    g.tw.step();
    pages.OnClick();
    g.tw.step();
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(g.scene(), "Tutorial");
}

} // namespace

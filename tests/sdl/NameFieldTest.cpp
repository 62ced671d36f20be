// The name field keeps the longest name whole on its one line, at any screen size.
#include "platform/Renderer.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextPainter.h"
#include "platform/widgets/InputField.h"
#include "support/GameWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testing_support::GameWorld;

// Notes where the field's picture and its line are drawn.
class FieldRecorder final : public eng::Renderer {
public:
    explicit FieldRecorder(eng::ScreenSize screen) : screen_(screen) {}
    [[nodiscard]] eng::ScreenSize screenSize() const override { return screen_; }
    void clear(eng::Color) override {}
    void fillRect(const eng::PixelRect&, eng::Color) override {}
    // Other pictures of the scene are passed over, so the field stays empty unless the input
    // field's own picture is drawn.
    void drawPicture(const std::string& picture, const eng::PixelRect& rect, bool, eng::Color) override {
        if (picture == "UI/InputField") field = rect;
    }
    void drawText(std::string_view, const eng::PixelRect&, float, eng::Color, eng::TextAlign, bool, bool) override {}
    void drawFieldLine(const eng::FieldLine& line, const eng::PixelRect& at, float pixelSize, float smallest, eng::Color) override {
        // Copied into a string of its own, because the test reads it after the render call has
        // returned.
        text = std::string(line.typed);
        box = at;
        size = pixelSize;
        smallestSize = smallest;
    }

    // Optional, so that a field that was not drawn is told from one drawn at 0,0.
    std::optional<eng::PixelRect> field;
    std::string text;
    eng::PixelRect box;
    float size = 0;
    float smallestSize = 0;

private:
    eng::ScreenSize screen_;
};

// Takes the character as a string because one such as "山" is several bytes in UTF-8, which the
// string constructor that repeats a single char could not handle.
std::string repeated(const std::string& character, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += character;
    return out;
}

TEST(NameField, KeepsTheLongestNameWholeOnOneLine) {
    GameWorld g{GameWorld::Start::Later};
    g.bootInto("LoadScene");
    g.click("Beginning");
    g.click("Byes");
    // Taps through until the field shows. The limit of ten ends the loop even if the field does
    // not become active.
    for (int n = 0; n < 10 && !g.active("NameInput"); ++n) g.tap();
    auto& input = g.world().require("NameInput").require<eng::InputField>();

    eng::Log log;
    log.setEcho(false);
    eng::sdl::FontSet fonts(log, "");
    ASSERT_TRUE(fonts.available()) << "a Japanese font (fonts-ipafont-gothic) is needed";
    // Small on purpose: the test only compares the numbers of a layout, so the surface need not
    // have the size of the screens tried below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        // Lives in a block of its own so that it is gone before the SDL renderer it was given is
        // destroyed.
        eng::sdl::TextPainter painter(sdl, fonts);
        // Full-width letters are the widest the font has; the caret shows after them.
        for (const std::string letter : {"山", "Ｗ", "＠", "W", "m"}) {
            // Fills the field to its limit, the longest name it takes.
            input.setText(repeated(letter, input.maxCharacters));
            // One 16:9 screen, one much wider than that and one small, each with a fresh recorder
            // so that nothing is left over from the size before.
            for (const eng::ScreenSize screen : {eng::ScreenSize{1280, 720}, eng::ScreenSize{2340, 1080}, eng::ScreenSize{800, 450}}) {
                FieldRecorder recorder(screen);
                g.world().render(recorder);
                const std::string where = letter + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
                ASSERT_TRUE(recorder.field.has_value()) << where;
                ASSERT_EQ(recorder.text, input.text()) << where;
                const eng::PixelRect& f = *recorder.field;
                EXPECT_GE(recorder.box.x, f.x) << where;
                EXPECT_LE(recorder.box.x + recorder.box.width, f.x + f.width) << where;

                // Lays the line out with the box and sizes the scene asked for, but with the caret
                // on, since it takes up width after the last letter.
                const auto laid = painter.layoutFieldLine({.typed = recorder.text, .composing = {}, .caret = true}, recorder.box,
                                                          recorder.size, recorder.smallestSize);
                // A shift other than 0 would mean that the line was moved to keep its end in view,
                // cutting off the start of the name.
                EXPECT_EQ(laid.shift, 0) << where << ": the name does not fit whole";
                EXPECT_LE(static_cast<float>(laid.width + laid.caretWidth + 1), recorder.box.width) << where;
                // Half a pixel of slack allows for rounding to a whole size: with a smallest size
                // of 15.4, a layout at 15 still passes.
                EXPECT_GE(static_cast<float>(laid.pixelSize), recorder.smallestSize - 0.5f) << where;
            }
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

} // namespace

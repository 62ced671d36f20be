#include "platform/Log.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using eng::sdl::FontSet;
using eng::sdl::TextLayout;

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        log.setEcho(false);
        fonts = std::make_unique<FontSet>(log, "");
        ASSERT_TRUE(fonts->available()) << "a Japanese font (fonts-ipafont-gothic) is needed";
    }

    std::vector<std::string> lines(std::string_view text, int wrapWidth, int size = 20) {
        std::vector<std::string> out;
        for (const auto& line : TextLayout::make(text, size, wrapWidth, *fonts).lines) out.push_back(TextLayout::textOf(line));
        return out;
    }

    // The width of one full-width character at 20 px in the main font.
    int em() { return TextLayout::make("あ", 20, 0, *fonts).lines.at(0).width; }

    eng::Log log;
    std::unique_ptr<FontSet> fonts;
};

TEST_F(TextLayoutTest, WrapsByCharactersAtTheBoxWidth) {
    const int e = em();
    ASSERT_GT(e, 0);
    struct Row {
        const char* text;
        int widthInEm10;  // box width in tenths of an em
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"あいうえおかきくけこ", 50, {"あいうえお", "かきくけこ"}},
        {"あいうえおかきくけこ", 55, {"あいうえお", "かきくけこ"}},
        {"あいうえおかきくけこ", 0, {"あいうえおかきくけこ"}},
        {"あいう\nえお", 100, {"あいう", "えお"}},
        {"あ\n\nい", 100, {"あ", "", "い"}},
        // Closing marks and small kana never start a line; the character before goes with them.
        {"あいうえ。かき", 40, {"あいう", "え。かき"}},
        {"あいうえ、かき", 40, {"あいう", "え、かき"}},
        {"あいうえっと", 40, {"あいう", "えっと"}},
        {"あいうー", 30, {"あい", "うー"}},
        // An opening bracket never ends a line.
        {"あいう「えお」", 40, {"あいう", "「えお」"}},
        // Two closing marks together go down with the character before them.
        {"あいう」」", 40, {"あい", "う」」"}},
        // The end mark of a finished line never stands alone on a line.
        {"あいうえ\u3000▼", 50, {"あいう", "え\u3000▼"}},
        // A box narrower than one character still shows every character, one a line.
        {"あい", 5, {"あ", "い"}},
        {"", 100, {""}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(lines(row.text, e * row.widthInEm10 / 10), row.expected) << row.text << " in " << row.widthInEm10 / 10.0 << " em";
    }
}

TEST_F(TextLayoutTest, NarrowCharactersTakeHalfAnEmAndLinesAreSpacedEvenly) {
    const TextLayout layout = TextLayout::make("abcdefghij", 20, em() * 5 / 2, *fonts);
    ASSERT_EQ(layout.lines.size(), 2U);
    EXPECT_EQ(TextLayout::textOf(layout.lines[0]), "abcde");
    EXPECT_EQ(layout.lineHeight, 26);
}

TEST_F(TextLayoutTest, CharactersTheMainFontLacksComeFromAnotherFont) {
    // The heavy heart is not in IPAGothic but in DejaVu Sans, which fontconfig always has.
    const TextLayout layout = TextLayout::make("好き❤です", 20, 0, *fonts);
    ASSERT_EQ(layout.lines.size(), 1U);
    const auto& runs = layout.lines[0].runs;
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[0].face, 0);
    EXPECT_NE(runs[1].face, 0);
    EXPECT_EQ(runs[1].text, "❤");
    EXPECT_EQ(runs[2].face, 0);
    EXPECT_TRUE(fonts->covers(U'❤'));
    EXPECT_FALSE(fonts->covers(0xE000)) << "a private-use character has no glyph anywhere";
}

TEST(DecodeUtf8, BrokenBytesBecomeReplacementCharacters) {
    struct Row {
        std::string bytes;
        std::u32string expected;
    };
    const std::vector<Row> rows = {
        {"aあ", U"aあ"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF", U"\uFFFD"},
        {"\xE3\x81", U"\uFFFD\uFFFD"},        // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},        // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xE3\x81" "a", U"\uFFFD\uFFFDa"},
    };
    for (const Row& row : rows) EXPECT_EQ(eng::sdl::decodeUtf8(row.bytes), row.expected);
    std::string back;
    for (char32_t c : U"青春\U0001F600x") {
        if (c != 0) eng::sdl::appendUtf8(back, c);
    }
    EXPECT_EQ(back, "青春\xF0\x9F\x98\x80x");
}

TEST(FontSet, AMissingFontIsLoggedOnceAndDrawsNothing) {
    eng::Log log;
    log.setEcho(false);
    auto fonts = FontSet::fromFile(log, "/nonexistent/seishun-font.ttf");
    EXPECT_FALSE(fonts->available());
    EXPECT_EQ(fonts->font(0, 20), nullptr);
    EXPECT_TRUE(TextLayout::make("青春", 20, 100, *fonts).lines.empty());
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("/nonexistent/seishun-font.ttf"), std::string::npos);
}

TEST(FontSet, AChoiceThatIsNotInstalledFallsBackToTheDefault) {
    eng::Log log;
    log.setEcho(false);
    FontSet fonts(log, "No Such Font Family");
    EXPECT_TRUE(fonts.available());
    EXPECT_TRUE(log.contains("No Such Font Family"));
}

} // namespace

// Japanese line breaking as a table: strings, the width of the box, and where the lines begin.
#include "platform/LineBreaking.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The paragraph's lines, every full-width character 10 wide and every ASCII one 5.
std::vector<std::string> linesOf(const std::u32string& text, int width) {
    std::vector<int> advances;
    for (char32_t c : text) advances.push_back(c < 0x80 ? 5 : 10);
    const auto starts = eng::text::lineStarts(text, advances, width);
    std::vector<std::string> lines;
    std::size_t from = 0;
    auto utf8 = [](std::u32string_view piece) {
        std::string out;
        for (char32_t c : piece) {
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    };
    for (std::size_t start : starts) {
        lines.push_back(utf8(std::u32string_view(text).substr(from, start - from)));
        from = start;
    }
    lines.push_back(utf8(std::u32string_view(text).substr(from)));
    return lines;
}

struct Case {
    std::u32string text;
    int width;
    std::vector<std::string> lines;
};

TEST(LineBreaking, KeepsTheRulesOfJapanesePrint) {
    const Case cases[] = {
        {U"あいうえお", 50, {"あいうえお"}},
        {U"あいうえおか", 50, {"あいうえお", "か"}},
        // Closing punctuation and brackets never begin a line: the character before goes down too.
        {U"あいうえお。", 50, {"あいうえ", "お。"}},
        {U"あいうえお、かき", 50, {"あいうえ", "お、かき"}},
        {U"「あいうえ」。", 50, {"「あいう", "え」。"}},
        {U"あいうえ』ね", 40, {"あいう", "え』ね"}},
        {U"あいうえ）", 40, {"あいう", "え）"}},
        // Small kana, the prolonged sound mark and the leader neither.
        {U"あいうちょっと", 40, {"あいう", "ちょっと"}},
        {U"あいうきゃ", 40, {"あいう", "きゃ"}},
        {U"あいうスーパー", 40, {"あいう", "スーパー"}},
        {U"あいうえ……", 40, {"あいう", "え……"}},
        // Opening brackets never end a line.
        {U"あいう「えお」", 40, {"あいう", "「えお」"}},
        {U"あいう『え』", 40, {"あいう", "『え』"}},
        {U"あいう（え）", 40, {"あいう", "（え）"}},
        // The end mark never stands alone, nor with only the space before it.
        {U"あいうえ\u3000▼", 50, {"あいう", "え\u3000▼"}},
        {U"あいうえお\u3000▼", 60, {"あいうえ", "お\u3000▼"}},
        {U"あいうえ。\u3000▼", 60, {"あいう", "え。\u3000▼"}},
        // Several rules at one break: "」。" after a character goes down with it.
        {U"あいうえ」。", 40, {"あいう", "え」。"}},
        // A line of nothing but closing marks breaks where the width says.
        {U"」」」」」」", 30, {"」」」", "」」」"}},
        // ASCII letters are narrower; they wrap like any other character.
        {U"abcdefgh", 20, {"abcd", "efgh"}},
        {U"あいう", 0, {"あいう"}},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.text, c.width), c.lines) << linesOf(c.text, 1000).front() << " at " << c.width;
}

TEST(LineBreaking, NamesTheCharactersOfTheRules) {
    for (char32_t c : std::u32string(U"、。」』）ーゃゅょっ…")) EXPECT_FALSE(eng::text::mayBeginLine(c)) << static_cast<int>(c);
    for (char32_t c : std::u32string(U"「『（")) EXPECT_FALSE(eng::text::mayEndLine(c)) << static_cast<int>(c);
    for (char32_t c : std::u32string(U"あア漢a")) {
        EXPECT_TRUE(eng::text::mayBeginLine(c));
        EXPECT_TRUE(eng::text::mayEndLine(c));
    }
}

} // namespace

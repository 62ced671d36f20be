// The text helpers: pattern split, sorting, number forms and UTF-8 characters.
#include "platform/EngineError.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace text = eng::text;
using Texts = std::vector<std::string>;

// One row of the split table. The name becomes the suffix of a generated test, so it must be
// unique in the table and hold only characters that a test name may have. The pieces are the whole
// expected result, empty strings included.
struct SplitCase {
    const char* name;
    std::string input;
    std::string pattern;
    Texts pieces;
};

class RegexSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(RegexSplit, GivesOnePieceMoreThanThereAreMatches) {
    EXPECT_EQ(text::regexSplit(GetParam().input, GetParam().pattern), GetParam().pieces);
}

// The white space on both sides belongs to the match, line breaks too, so "。 <>\n今日は" leaves no
// blank or newline on either piece.
const std::string kPages = "\\s*<>\\s*";

// Two matches in "a<><>b" make three pieces, the middle one empty. A separator at either end
// leaves an empty piece there, and an empty input still gives one empty piece, so a caller can
// count on at least one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegexSplit,
    testing::Values(SplitCase{"PagesWithSpaces", "おはよう。 <>\n今日は <> 晴れ", kPages, {"おはよう。", "今日は", "晴れ"}},
                    SplitCase{"NoSeparator", "ひとこと", kPages, {"ひとこと"}},
                    SplitCase{"Empty", "", kPages, {""}},
                    SplitCase{"SeparatorAtTheEnd", "終わり<>", kPages, {"終わり", ""}},
                    SplitCase{"SeparatorAtTheStart", "<>始まり", kPages, {"", "始まり"}},
                    SplitCase{"TwoInARow", "a<><>b", kPages, {"a", "", "b"}},
                    SplitCase{"Slashes", "Kiryu/Nasu/", "/", {"Kiryu", "Nasu", ""}},
                    SplitCase{"EscapedLiteral", "1+2+3", text::regexEscape("+"), {"1", "2", "3"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Text, PagesSplitAtTheSeparatorWithoutItsOwnWhiteSpaceAndItsSpecialCharacters) {
    EXPECT_EQ(text::splitPages("一枚目 <>\n二枚目", "<>"), (Texts{"一枚目", "二枚目"}));
    // The separator itself has blanks around and inside it here and still matches a bare "<>", so
    // its own white space does not count.
    EXPECT_EQ(text::splitPages("a <> b", " < > "), (Texts{"a", "b"}));
    // An unescaped "+" would be a repeat operator in a pattern; as a page separator it stands for
    // itself.
    EXPECT_EQ(text::splitPages("x+y", "+"), (Texts{"x", "y"}));
    EXPECT_EQ(text::splitPages("ひとこと", "<>"), (Texts{"ひとこと"}));
}

// The group is never closed, so the pattern cannot be compiled. Callers get the engine's own
// exception type to catch.
TEST(Text, ABadPatternIsAnEngineError) { EXPECT_THROW((void)text::regexSplit("a", "("), eng::EngineError); }

struct NumberCase {
    float value;
    const char* general;
    const char* fixed1;
};

class NumberForms : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberForms, ShortestGeneralAndOneDecimal) {
    EXPECT_EQ(text::formatGeneral(GetParam().value), GetParam().general);
    EXPECT_EQ(text::formatFixed1(GetParam().value), GetParam().fixed1);
}

// The general form keeps seven significant digits and drops trailing zeros: 12.345678 gives
// "12.34568", while 1234567 still fits without an exponent. Zero never shows a minus sign, whether
// it came in as -0.0 or was rounded to it: -0.04 gives "0.0" in the fixed form but keeps its sign
// and digits in the general one.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberForms,
                         testing::Values(NumberCase{2.0f, "2", "2.0"}, NumberCase{1.5f, "1.5", "1.5"},
                                         NumberCase{0.26f, "0.26", "0.3"}, NumberCase{52.3f, "52.3", "52.3"},
                                         NumberCase{0.0f, "0", "0.0"}, NumberCase{-0.0f, "0", "0.0"},
                                         NumberCase{-0.04f, "-0.04", "0.0"}, NumberCase{-3.26f, "-3.26", "-3.3"},
                                         NumberCase{0.1f + 0.2f, "0.3", "0.3"}, NumberCase{1234567.0f, "1234567", "1234567.0"},
                                         NumberCase{12.345678f, "12.34568", "12.3"}));

TEST(Text, RoundToOneDecimalReadsTheFixedFormBack) {
    EXPECT_FLOAT_EQ(text::roundToOneDecimal(0.26f), 0.3f);
    // The rounding carries through all digits: 99.96 is written as "100.0" and read back as 100.
    EXPECT_FLOAT_EQ(text::roundToOneDecimal(99.96f), 100.0f);
}

TEST(Text, SortsAscendingByCodePoint) {
    Texts names{"ueno", "Kiryu", "あさひ", "kamo", "Asahi"};
    text::sortAscending(names);
    // Capitals come before small letters and kana after both, as in K (U+004B), k (U+006B), あ
    // (U+3042). An order that ignored case would put "kamo" before "Kiryu".
    EXPECT_EQ(names, (Texts{"Asahi", "Kiryu", "kamo", "ueno", "あさひ"}));
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(text::characters("aあ漢\n"), (Texts{"a", "あ", "漢", "\n"}));
    // Five characters up to the comma, five p and three more make 13, though the text takes 29
    // bytes.
    EXPECT_EQ(text::characterCount("おはよう、pppppくん。"), 13u);
    // A broken sequence is kept byte by byte rather than dropped.
    EXPECT_EQ(text::characters("\xE3\x81x"), (Texts{"\xE3", "\x81", "x"}));
    // Walking by characterLength meets the same characters, broken ones included.
    for (const std::string_view sample : {"aあ漢\n", "\xE3\x81x", "\x81\xF0\x9F\x98\x80\xF0\x9F", "\xE3"}) {
        Texts walked;
        // The step has to be at least one byte at every position, even on a lone lead byte at the
        // end such as "\xE3"; a length of zero would keep this loop from ending.
        for (std::size_t at = 0; at < sample.size(); at += text::characterLength(sample, at)) {
            walked.emplace_back(sample.substr(at, text::characterLength(sample, at)));
        }
        EXPECT_EQ(walked, text::characters(sample)) << sample;
        EXPECT_EQ(text::characterCount(sample), walked.size()) << sample;
    }
    // A stray continuation byte stands alone, the whole four-byte sequence stays together, and the
    // one cut off by the end of the text falls apart into its two bytes.
    EXPECT_EQ(text::characters("\x81\xF0\x9F\x98\x80\xF0\x9F"), (Texts{"\x81", "\xF0\x9F\x98\x80", "\xF0", "\x9F"}));
}

TEST(Text, ReplacesAndRemovesEveryOccurrence) {
    EXPECT_EQ(text::replaceAll("pppppくん、pppppくん", "ppppp", "太郎"), "太郎くん、太郎くん");
    EXPECT_EQ(text::removeAll("Kamo(Clone)", "(Clone)"), "Kamo");
    // An empty search text matches nowhere, so the input comes back unchanged.
    EXPECT_EQ(text::replaceAll("abc", "", "x"), "abc");
}

TEST(Text, LongTextsAreClippedForTheLogBetweenCharacters) {
    EXPECT_EQ(text::clipped("Kiryu3"), "Kiryu3");
    const std::string name = "ALLConversation/" + std::string(5000, 'a');
    const std::string clipped = text::clipped(name);
    EXPECT_LT(clipped.size(), 200u);
    // The note gives the size before clipping: 16 bytes of prefix and 5000 letters make 5016.
    EXPECT_NE(clipped.find("(5016 bytes)"), std::string::npos) << clipped;
    // Three bytes per character: a cut in the middle of one backs up to its start.
    EXPECT_EQ(text::clipped("あいうえお", 7), "あい… (15 bytes)");
}

TEST(Log, CutsALineThatQuotesTooMuch) {
    eng::Log log;
    log.setEcho(false);
    log.error("no template named '" + std::string(100000, 'x') + "'");
    ASSERT_EQ(log.lines().size(), 1u);
    // The limit is for the quoted text, not an exact line length; the extra 100 leaves room for
    // what is added around the cut.
    EXPECT_LT(log.lines().front().size(), eng::Log::kLongestLine + 100);
}

} // namespace

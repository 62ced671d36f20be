// Records as JSON: one line in declaration order, floats in shortest form, and refusals that
// leave the record as it was.
#include "platform/JsonRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Written as its number, so Good appears as 1 in the line.
enum class Kind : int { Null = 0, Good = 1, Bad = 2 };

// Holds one field of each kind the plain records use. The defaults are repeated as text in
// kSampleLine, so a change to one needs the same change to the other.
struct Sample {
    int Date = 1041;
    float Japanese = 52.3f;
    bool SaveOrNot = false;
    std::string NAME = "テスト";
    // A fixed array must be read with exactly three entries, while the vector below it takes a
    // list of any length.
    std::array<std::string, 3> FlagStateList{"Null", "Good", "Bad"};
    std::vector<int> ItemList{1, 2};
    Kind kind = Kind::Good;
    eng::PictureRef picture{5};

    static constexpr bool kJsonRecord = true;
    // Writing and reading go through this one list. The order of the calls is the order of the
    // keys in the line, and the strings, not the member names, are what the file holds.
    template <class V>
    void fields(V& v) {
        v("Date", Date);
        v("Japanese", Japanese);
        v("SaveOrNot", SaveOrNot);
        v("NAME", NAME);
        v("FlagStateList", FlagStateList);
        v("ItemList", ItemList);
        v("kind", kind);
        v("picture", picture);
    }
    // Compares every member, floats exactly, so a field that was lost or rounded makes the round
    // trip fail.
    friend bool operator==(const Sample&, const Sample&) = default;
};

constexpr const char* kSampleLine =
    R"({"Date":1041,"Japanese":52.3,"SaveOrNot":false,"NAME":"テスト","FlagStateList":["Null","Good","Bad"],)"
    R"("ItemList":[1,2],"kind":1,"picture":{"instanceID":5}})";

TEST(JsonRecord, WritesOneLineInDeclarationOrderAndReadsItBack) {
    const Sample original;
    const std::string line = eng::writeRecord(original);
    EXPECT_EQ(line, kSampleLine);
    Sample read;
    // A new Sample already equals the original. These two fields are changed first so that the
    // comparison proves something was read.
    read.Date = 0;
    read.FlagStateList = {"", "", ""};
    // readRecord gives nullopt on success and the text of the fault otherwise.
    ASSERT_EQ(eng::readRecord(line, read), std::nullopt);
    EXPECT_EQ(read, original);
}

struct FloatCase {
    float value;
    const char* written;
};

class FloatForm : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatForm, IsTheShortestThatReadsBackExactly) {
    Sample s;
    s.Japanese = GetParam().value;
    const std::string line = eng::writeRecord(s);
    // The key in front and the comma behind fix the whole number: "100.0" would not pass for
    // "100". The comma is there because Japanese is not the last field.
    EXPECT_NE(line.find(std::string("\"Japanese\":") + GetParam().written + ","), std::string::npos) << line;
    Sample back;
    ASSERT_EQ(eng::readRecord(line, back), std::nullopt);
    EXPECT_EQ(back.Japanese, GetParam().value);
}

// Whole values lose the decimal point. 52.3f is really about 52.2999992, so the digits must be
// chosen at float precision; at double precision the tail would be written out.
INSTANTIATE_TEST_SUITE_P(Floats, FloatForm,
                         testing::Values(FloatCase{52.3f, "52.3"}, FloatCase{0.1f, "0.1"}, FloatCase{100.0f, "100"},
                                         FloatCase{-2.5f, "-2.5"}, FloatCase{0.0f, "0"}, FloatCase{1234.567f, "1234.567"}));

TEST(JsonRecord, ReadingSetsOnlyTheKeysThatArePresent) {
    Sample s;
    s.NAME = "元の名前";
    // An unknown key is skipped together with its nested value, and a key that is absent leaves
    // its field alone.
    ASSERT_EQ(eng::readRecord(R"({"Date":1073,"unknownKey":[1,2,3]})", s), std::nullopt);
    EXPECT_EQ(s.Date, 1073);
    EXPECT_EQ(s.NAME, "元の名前");
}

// Wide numbers and pairs: a 64-bit count of either sign at its limits, a double, a pair of ints.
struct Wide {
    // Values this large don't fit a double exactly, so whole numbers must not pass through one on
    // the way in or out.
    std::uint64_t seed = 0;
    std::int64_t offset = 0;
    double seconds = 0;
    // A pair is written as an array of two, so {1074, 3} becomes [1074,3].
    std::vector<std::pair<int, int>> scores;

    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("seed", seed);
        v("offset", offset);
        v("seconds", seconds);
        v("scores", scores);
    }
    friend bool operator==(const Wide&, const Wide&) = default;
};

TEST(JsonRecord, WideNumbersAndPairsReadBack) {
    const Wide original{UINT64_MAX, INT64_MIN, 13914.7, {{1074, 3}, {2123, 0}}};
    const std::string line = eng::writeRecord(original);
    EXPECT_EQ(line, R"({"seed":18446744073709551615,"offset":-9223372036854775808,"seconds":13914.7,"scores":[[1074,3],[2123,0]]})");
    Wide read;
    ASSERT_EQ(eng::readRecord(line, read), std::nullopt);
    EXPECT_EQ(read, original);
    // In turn: a negative number for an unsigned field, a pair with three entries, text inside a
    // pair, and a number given as text, which is not converted.
    for (const char* refused : {R"({"seed":-1})", R"({"scores":[[1,2,3]]})", R"({"scores":[[1,"x"]]})", R"({"seconds":"1"})"}) {
        Wide unchanged;
        EXPECT_TRUE(eng::readRecord(refused, unchanged).has_value()) << refused;
    }
}

// The text is a std::string because the nesting cases are built at run time.
struct RefusalCase {
    const char* name;
    std::string text;
    const char* fault;  // a fragment the fault names
};

// Opens and closes the same number of brackets, so nested(2) gives {"ItemList":[[]]}. The text is
// well formed, and its depth is what gets it refused.
std::string nested(int depth) { return R"({"ItemList":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesTheFaultAndLeavesTheRecordUnchanged) {
    Sample s;
    // Values other than the defaults, so that a record reset to its defaults would be noticed as
    // well as one half filled.
    s.Date = 2072;
    s.NAME = "変えない";
    const Sample before = s;
    const auto fault = eng::readRecord(GetParam().text, s);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find(GetParam().fault), std::string::npos) << *fault;
    EXPECT_EQ(s, before);
}

// WrongType puts a good "Japanese" before the bad "Date": the good value must not reach the record
// either. The byte in BrokenInTheMiddle counts from 1, and 20 characters stand before the x. The
// depth of 100000 checks that the limit stops the parser before deep recursion could use up the
// stack.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, Refusal,
    testing::Values(RefusalCase{"WrongType", R"({"Japanese":1,"Date":"1041"})", "\"Date\""},
                    RefusalCase{"FloatForAnInteger", R"({"Date":1041.5})", "\"Date\": expected an integer"},
                    RefusalCase{"IntegerOutOfRange", R"({"Date":99999999999})", "\"Date\": expected an integer in range"},
                    RefusalCase{"WrongElementType", R"({"ItemList":[1,"two"]})", "ItemList[1]"},
                    RefusalCase{"SlotArrayTooShort", R"({"FlagStateList":["Null","Good"]})", "\"FlagStateList\": expected 3 entries"},
                    RefusalCase{"SlotArrayTooLong", R"({"FlagStateList":["a","b","c","d"]})", "\"FlagStateList\""},
                    RefusalCase{"BadPicture", R"({"picture":5})", "\"picture\""},
                    RefusalCase{"Truncated", R"({"Date":1073,"NAME":"途中)", "not valid JSON"},
                    RefusalCase{"Empty", "", "empty"},
                    RefusalCase{"OnlySpaces", "   \n", "only blanks"},
                    RefusalCase{"BrokenInTheMiddle", R"({"Date":1073,"NAME":x})", "not valid JSON at byte 21"},
                    RefusalCase{"NotAnObject", "[1,2,3]", "expected a JSON object"},
                    RefusalCase{"DeepNesting", nested(100), "nested deeper"},
                    RefusalCase{"VeryDeepNesting", nested(100000), "nested deeper"}),
    [](const auto& param) { return std::string(param.param.name); });

// Three nested lists inside the record's object make four levels, deeper than Sample goes, which
// shows that the limit leaves room for real data.
struct Deep {
    std::vector<std::vector<std::vector<int>>> cube;
    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("cube", cube);
    }
};

TEST(JsonRecord, NestingWithinTheLimitIsRead) {
    Deep d;
    ASSERT_EQ(eng::readRecord(R"({"cube":[[[1,2],[3]],[]]})", d), std::nullopt);
    // The outer list has two entries, [[1,2],[3]] and an empty one, so cube[0][1] is the list
    // holding only 3.
    ASSERT_EQ(d.cube.size(), 2u);
    EXPECT_EQ(d.cube[0][1], (std::vector<int>{3}));
}

// The index picks one entry of an array, counted from 0; without one the value replaces the whole
// field.
struct SetCase {
    const char* name;
    const char* key;
    std::optional<std::size_t> index;
    const char* json;
    const char* fault;  // nullptr: taken
    const char* written;  // a fragment of the record afterwards
};

class SetField : public testing::TestWithParam<SetCase> {};

TEST_P(SetField, TakesAValueAsTheFileWouldHoldItOrRefusesIt) {
    Sample s;
    // The written line serves as the copy to compare with, so after a refusal no field may have
    // changed.
    const std::string before = eng::writeRecord(s);
    const auto fault = eng::setRecordField(s, GetParam().key, GetParam().index, GetParam().json);
    if (GetParam().fault == nullptr) {
        // The fault is dereferenced only when this check fails, and then it holds a text.
        EXPECT_EQ(fault, std::nullopt) << *fault;
    } else {
        ASSERT_TRUE(fault.has_value());
        EXPECT_NE(fault->find(GetParam().fault), std::string::npos) << *fault;
        EXPECT_EQ(eng::writeRecord(s), before);
    }
    // Checked for both outcomes: an accepted row names the new value, a refused one the value that
    // was there before.
    EXPECT_NE(eng::writeRecord(s).find(GetParam().written), std::string::npos) << eng::writeRecord(s);
}

// The value is JSON text, so strings bring their own quotes. SlotEntry with index 1 replaces
// "Good" between its neighbours, and index 3 is the first one past the three slots. "10 73" starts
// with a valid number but is refused for what follows it.
INSTANTIATE_TEST_SUITE_P(
    Sets, SetField,
    testing::Values(SetCase{"Integer", "Date", std::nullopt, "1073", nullptr, "\"Date\":1073"},
                    SetCase{"Text", "NAME", std::nullopt, "\"山田\"", nullptr, "\"NAME\":\"山田\""},
                    SetCase{"Float", "Japanese", std::nullopt, "61.7", nullptr, "\"Japanese\":61.7"},
                    SetCase{"SlotEntry", "FlagStateList", 1, "\"Dating\"", nullptr, R"("FlagStateList":["Null","Dating","Bad"])"},
                    SetCase{"WholeList", "ItemList", std::nullopt, "[7,8,9]", nullptr, "\"ItemList\":[7,8,9]"},
                    SetCase{"WrongType", "Date", std::nullopt, "\"soon\"", "\"Date\"", "\"Date\":1041"},
                    SetCase{"WrongEntryType", "FlagStateList", 0, "3", "FlagStateList[0]", "\"Null\",\"Good\""},
                    SetCase{"IndexBeyondTheSlots", "FlagStateList", 3, "\"Good\"", "out of range", "\"Bad\"]"},
                    SetCase{"IndexOnAPlainField", "Date", 0, "1", "not an array", "\"Date\":1041"},
                    SetCase{"WrongSlotCount", "FlagStateList", std::nullopt, "[\"a\"]", "expected 3 entries", "\"Null\""},
                    SetCase{"UnknownKey", "Nope", std::nullopt, "1", "no key \"Nope\"", "\"Date\":1041"},
                    SetCase{"NotJson", "Date", std::nullopt, "10 73", "not valid JSON", "\"Date\":1041"}),
    [](const auto& param) { return std::string(param.param.name); });

// A record that names its own domain: reading and setting both ask it, and a refusal changes
// nothing.
struct Counted {
    int count = 1;
    // Both ends, 0 and 10, are allowed. The check reads the member, so the new value must already
    // be in the object that is asked; the test below shows that the caller's record doesn't keep a
    // refused one.
    std::optional<std::string> domainFault() const {
        if (count >= 0 && count <= 10) return std::nullopt;
        return "key \"count\": expected 0 to 10, found " + std::to_string(count);
    }
    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("count", count);
    }
};

TEST(JsonRecord, AValueOutsideTheRecordsDomainIsRefusedByTheReaderAndBySet) {
    Counted c;
    // Moves the count off its default of 1, so that the later checks for 7 tell an untouched
    // record from a reset one.
    EXPECT_EQ(eng::readRecord(R"({"count":7})", c), std::nullopt);
    EXPECT_EQ(c.count, 7);
    // The largest int passes the type and range checks of an integer field, so only the record's
    // own limit can refuse it.
    const auto read = eng::readRecord(R"({"count":2147483647})", c);
    ASSERT_TRUE(read.has_value());
    EXPECT_NE(read->find("\"count\""), std::string::npos) << *read;
    EXPECT_EQ(c.count, 7);
    const auto set = eng::setRecordField(c, "count", std::nullopt, "-1");
    ASSERT_TRUE(set.has_value());
    EXPECT_EQ(c.count, 7);
}

} // namespace

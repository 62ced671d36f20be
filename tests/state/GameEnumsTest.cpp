// The enumerations templates name: each value's text and number, as templates and the record
// hold them.
#include "state/GameEnums.h"

#include <gtest/gtest.h>

namespace {

using namespace seishun;

// Checks enumerations against their texts in both directions: value to number, value to text, and
// text back to value. One helper does this for a single value, and the tests apply it to chosen
// values, the list sizes and lookups that must find nothing. The text can differ from the
// identifier, as Items::Onigiri reads おにぎり.
template <class E>
void expectValue(E value, int number, std::string_view name) {
    EXPECT_EQ(static_cast<int>(value), number) << name;
    EXPECT_EQ(enumName(value), name);
    EXPECT_EQ(enumFromName<E>(name), value) << name;
}

TEST(GameEnums, NamesAndNumbers) {
    expectValue(Bifurcation::Null, 0, "Null");
    expectValue(Bifurcation::Divorced, 5, "Divorced");
    expectValue(FlagName::Nothing, 0, "Nothing");
    expectValue(FlagName::OhmoriyamaFlag, 1, "OhmoriyamaFlag");
    expectValue(FlagName::SandwichFlag, 14, "SandwichFlag");
    expectValue(FlagName::KiryuFlag, 15, "KiryuFlag");
    expectValue(FlagName::JoscoFlag, 23, "JoscoFlag");
    expectValue(Items::Onigiri, 0, "おにぎり");
    expectValue(Items::NonStar, 8, "ノンスター");
    expectValue(Kills::Subjunctive_mood, 2, "Subjunctive_mood");
    expectValue(Kills::SekaishiNoShikaeshi, 4, "世界史の仕返し");
    expectValue(NextBamen::Event, 0, "Event");
    expectValue(NextBamen::Kmp, 4, "Kmp");
    expectValue(NextBamen::Title, 6, "Title");
    expectValue(Universities::Tokyo, 0, "塔強大学");
    expectValue(Universities::Keio, 4, "慶凰大学");
    expectValue(Universities::Ronin, 16, "浪人");
    expectValue(Universities::Hikikomori, 20, "引きこもり");
    // The last flag checked is number 23 and numbering starts at 0, so 24 names leave no room for
    // a value added after it unnoticed.
    EXPECT_EQ(enumNames<FlagName>().size(), 24U);
    EXPECT_EQ(enumNames<Universities>().size(), 21U);
}

TEST(GameEnums, UnknownAndShortenedLists) {
    // Lookup is case-sensitive: "Null" is a value, "null" is not.
    EXPECT_FALSE(enumFromName<Bifurcation>("null"));
    EXPECT_FALSE(enumFromName<FlagName>("NONE"));
    // The girlfriend conversation's lists stop before Title and before ノンスター.
    EXPECT_FALSE(enumFromName<NextBamen>("Title", 6));
    // The second argument limits the search to the first 6 names, numbers 0 to 5, which still
    // include BattleScene but not Title, number 6.
    EXPECT_EQ(enumFromName<NextBamen>("BattleScene", 6), NextBamen::BattleScene);
    EXPECT_FALSE(enumFromName<Items>("ノンスター", 8));
}

} // namespace

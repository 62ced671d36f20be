// The monster kinds: picture and behaviour of each, and the pictures' references in the record.
#include "maze/MonsterKinds.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using seishun::MonsterBehaviour;
using seishun::MonsterKinds;

// Several kinds share a picture, so the picture alone doesn't tell the kind: 3, 4, 6 and 12 all
// expect "Enemy_Japanese_Red", and 12 differs by Flee where the others Chase.
struct KindCase {
    int kind;
    const char* picture;
    MonsterBehaviour behaviour;
};

class KindTable : public testing::TestWithParam<KindCase> {};

TEST_P(KindTable, KindFixesPictureAndBehaviour) {
    // The lookup gives an optional. The assertion ends the test on an unknown number, before the
    // lines below dereference it.
    const auto kind = MonsterKinds::of(GetParam().kind);
    ASSERT_TRUE(kind.has_value());
    EXPECT_EQ(kind->picture, GetParam().picture);
    EXPECT_EQ(kind->behaviour, GetParam().behaviour);
    // The record keeps the picture as a reference that reads back as the same picture.
    EXPECT_EQ(MonsterKinds::pictureOf(MonsterKinds::referenceTo(kind->picture)), kind->picture);
    // The world is built only for its asset store, which ties the table to the picture files: a
    // name with no picture behind it fails here.
    testing_support::TestWorld tw;
    EXPECT_TRUE(tw.assets->pictureExists(kind->picture));
}

// The rows cover 2 to 15 without a gap, the range whose outside the next test checks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTable,
    testing::Values(KindCase{2, "Enemy_All_Gray", MonsterBehaviour::Stay}, KindCase{3, "Enemy_Japanese_Red", MonsterBehaviour::Chase},
                    KindCase{4, "Enemy_Japanese_Red", MonsterBehaviour::Chase}, KindCase{5, "Enemy_Math_Blue", MonsterBehaviour::Chase},
                    KindCase{6, "Enemy_Japanese_Red", MonsterBehaviour::Chase}, KindCase{7, "Enemy_Social_Yellow", MonsterBehaviour::Chase},
                    KindCase{8, "Enemy_English_Purple", MonsterBehaviour::Chase},
                    KindCase{9, "Enemy_English_Purple", MonsterBehaviour::RandomWalk},
                    KindCase{10, "Enemy_English_Purple", MonsterBehaviour::RandomWalk},
                    KindCase{11, "Enemy_Science_Green", MonsterBehaviour::Chase}, KindCase{12, "Enemy_Japanese_Red", MonsterBehaviour::Flee},
                    KindCase{13, "Enemy_Science_Green", MonsterBehaviour::Chase}, KindCase{14, "Enemy_Social_Yellow", MonsterBehaviour::Chase},
                    KindCase{15, "Enemy_Math_Blue", MonsterBehaviour::Chase}));

TEST(MonsterKinds, NumbersOutsideTwoToFifteenAreNoKind) {
    // 1 and 16 sit right beside the range, so a limit that is off by one shows.
    for (const int kind : {-1, 0, 1, 16, 99}) EXPECT_FALSE(MonsterKinds::of(kind).has_value()) << kind;
    // Reference 0 is what an unknown picture name gets, so it must read back as no picture.
    EXPECT_FALSE(MonsterKinds::pictureOf({0}).has_value());
    // 7 is a valid kind but no valid reference: the two numberings are separate.
    EXPECT_FALSE(MonsterKinds::pictureOf({7}).has_value());
    EXPECT_EQ(MonsterKinds::referenceTo("floor").instanceID, 0);
}

} // namespace

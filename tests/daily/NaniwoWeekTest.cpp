// The three activities of the week's menu and what they leave in the record: the study, club and
// rest draws with their bounds and roundings, the animation named, and the scene that follows.
#include "daily/NANIWOserihu.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"
#include "support/SeedWhere.h"

#include <cmath>
#include <optional>

namespace {

using seishun::Mystatus;
using testing_support::seedWhere;
using testing_support::GameWorld;

// Opens the week's menu as a player does: let the message type out, tap, then walk the menu.
void openMenu(GameWorld& game) {
    game.load("NANIWO");
    game.run(1.0);
    game.tap();
    ASSERT_TRUE(game.active("First"));
}

// Seeds the game's generator with `seed` and presses the button: every draw of the activity
// then comes from that seed.
void pressSeeded(GameWorld& game, const char* button, std::uint64_t seed) {
    game.world().random().seed(seed);
    game.click(button);
}

// ---- Study ------------------------------------------------------------------------------------

// One study week; a, b and c are the three draws, in their order (stamina, mind, outcome). A row
// fixes the draws it is about and leaves the others to chance.
struct StudyCase {
    float hp;
    std::optional<int> a, b, c;
    std::optional<float> deltaHp, deltaMental;
    const char* movie;  // nullptr: not the point of the row
    float gain;
};

class StudyWeek : public ::testing::TestWithParam<StudyCase> {};

TEST_P(StudyWeek, SetsPendingChangesAnimationAndGain) {
    const StudyCase& row = GetParam();
    GameWorld game;
    game.record().HP = row.hp;
    openMenu(game);
    game.click("Study");
    ASSERT_TRUE(game.active("Second"));
    ASSERT_FALSE(game.active("First"));

    const auto seed = seedWhere([&](eng::Random& r) {
        const int a = r.range(80, 120);
        const int b = r.range(50, 150);
        const int c = r.range(0, 100);
        return (!row.a || a == *row.a) && (!row.b || b == *row.b) && (!row.c || c == *row.c);
    });
    pressSeeded(game, "StudyMath", seed);

    const Mystatus& s = game.record();
    if (row.deltaHp) {
        EXPECT_EQ(s.DELTAHP, *row.deltaHp);
    }
    if (row.deltaMental) {
        EXPECT_EQ(s.DELTAMENTAL, *row.deltaMental);
    }
    if (row.movie != nullptr) {
        EXPECT_EQ(s.MovieName, row.movie);
        EXPECT_FLOAT_EQ(s.DELTAMath, row.gain);
    }
    EXPECT_EQ(game.scene(), "Movie");
    EXPECT_EQ(s.HP, row.hp) << "the week only sets pending changes";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StudyWeek,
    ::testing::Values(
        // The outcome: x = HP / 100 * c against 60 and 30.
        StudyCase{100, {}, {}, 99, {}, {}, "StudyGood", 1.5f}, StudyCase{100, {}, {}, 61, {}, {}, "StudyGood", 1.5f},
        StudyCase{100, {}, {}, 60, {}, {}, "StudyNormal", 0.8f}, StudyCase{100, {}, {}, 31, {}, {}, "StudyNormal", 0.8f},
        StudyCase{100, {}, {}, 30, {}, {}, "StudyBad", 0.3f}, StudyCase{100, {}, {}, 0, {}, {}, "StudyBad", 0.3f},
        StudyCase{0, {}, {}, 99, {}, {}, "StudyBad", 0.3f}, StudyCase{0, {}, {}, 61, {}, {}, "StudyBad", 0.3f},
        // The current HP counts, not its maximum.
        StudyCase{50, {}, {}, 99, {}, {}, "StudyNormal", 0.8f}, StudyCase{50, {}, {}, 61, {}, {}, "StudyNormal", 0.8f},
        StudyCase{50, {}, {}, 60, {}, {}, "StudyBad", 0.3f},
        // Stamina: floor(a / 100 * -30).
        StudyCase{100, 80, {}, {}, -24.0f, {}, nullptr, 0}, StudyCase{100, 100, {}, {}, -30.0f, {}, nullptr, 0},
        StudyCase{100, 119, {}, {}, -36.0f, {}, nullptr, 0},
        // Mind: floor(b / 100 * -1.4), in 32-bit floats.
        StudyCase{100, {}, 50, {}, {}, -1.0f, nullptr, 0}, StudyCase{100, {}, 71, {}, {}, -1.0f, nullptr, 0},
        StudyCase{100, {}, 72, {}, {}, -2.0f, nullptr, 0}, StudyCase{100, {}, 142, {}, {}, -2.0f, nullptr, 0},
        StudyCase{100, {}, 143, {}, {}, -3.0f, nullptr, 0}, StudyCase{100, {}, 149, {}, {}, -3.0f, nullptr, 0}));

// Each subject button raises only its own subject.
struct SubjectCase {
    const char* button;
    float Mystatus::*delta;
};

class StudySubject : public ::testing::TestWithParam<SubjectCase> {};

TEST_P(StudySubject, SetsOnlyItsOwnSubject) {
    GameWorld game;
    openMenu(game);
    game.click("Study");
    const auto seed = seedWhere([](eng::Random& r) {
        (void)r.range(80, 120);
        (void)r.range(50, 150);
        return r.range(0, 100) == 90;
    });
    pressSeeded(game, GetParam().button, seed);
    const Mystatus& s = game.record();
    for (float Mystatus::*subject : {&Mystatus::DELTAJapanese, &Mystatus::DELTAMath, &Mystatus::DELTAScience,
                                     &Mystatus::DELTASocial, &Mystatus::DELTAEnglish}) {
        EXPECT_EQ(s.*subject, subject == GetParam().delta ? 1.5f : 0.0f);
    }
    EXPECT_EQ(game.scene(), "Movie");
}

INSTANTIATE_TEST_SUITE_P(Subjects, StudySubject,
                         ::testing::Values(SubjectCase{"StudyJapanese", &Mystatus::DELTAJapanese},
                                           SubjectCase{"StudyMath", &Mystatus::DELTAMath},
                                           SubjectCase{"StudyScience", &Mystatus::DELTAScience},
                                           SubjectCase{"StudySocial", &Mystatus::DELTASocial},
                                           SubjectCase{"StudyEnglish", &Mystatus::DELTAEnglish}));

// ---- Club ---------------------------------------------------------------------------------------

// Draws b (stamina), c (strength), e (mind) in that order.
struct ClubCase {
    float hp;
    float deltaMaxHpBefore;  // a pending change left over
    std::optional<int> b, c, e;
    std::optional<float> deltaHp, deltaMaxHp, deltaMaxMental, deltaMental;
};

class ClubWeek : public ::testing::TestWithParam<ClubCase> {};

TEST_P(ClubWeek, SetsPendingChanges) {
    const ClubCase& row = GetParam();
    GameWorld game;
    game.record().HP = row.hp;
    game.record().DELTAMAXHP = row.deltaMaxHpBefore;
    openMenu(game);
    const auto seed = seedWhere([&](eng::Random& r) {
        const int b = r.range(70, 130);
        const int c = r.range(1, 100);
        const int e = r.range(1, 150);
        return (!row.b || b == *row.b) && (!row.c || c == *row.c) && (!row.e || e == *row.e);
    });
    pressSeeded(game, "Club active", seed);

    const Mystatus& s = game.record();
    EXPECT_EQ(s.MovieName, "Club");
    if (row.deltaHp) {
        EXPECT_EQ(s.DELTAHP, *row.deltaHp);
    }
    if (row.deltaMaxHp) {
        EXPECT_EQ(s.DELTAMAXHP, *row.deltaMaxHp);
    }
    if (row.deltaMaxMental) {
        EXPECT_EQ(s.DELTAMAXMENTAL, *row.deltaMaxMental);
    }
    if (row.deltaMental) {
        EXPECT_EQ(s.DELTAMENTAL, *row.deltaMental);
    }
    EXPECT_EQ(game.scene(), "Movie");
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ClubWeek,
    ::testing::Values(
        // Stamina: floor(b / 100 * -40).
        ClubCase{100, 0, 70, {}, {}, -28.0f, {}, {}, 0.0f}, ClubCase{100, 0, 129, {}, {}, -52.0f, {}, {}, 0.0f},
        // Strength: d = HP / 100 * c above 80 gives 2, above 40 gives 1, else no change.
        ClubCase{100, 0, {}, 99, {}, {}, 2.0f, {}, {}}, ClubCase{100, 0, {}, 81, {}, {}, 2.0f, {}, {}},
        ClubCase{100, 0, {}, 80, {}, {}, 1.0f, {}, {}}, ClubCase{100, 0, {}, 41, {}, {}, 1.0f, {}, {}},
        ClubCase{100, 5, {}, 40, {}, {}, 5.0f, {}, {}}, ClubCase{60, 0, 70, 99, {}, {}, 1.0f, {}, {}},
        // Mind maximum: floor(e / 100).
        ClubCase{100, 0, {}, {}, 99, {}, {}, 0.0f, {}}, ClubCase{100, 0, {}, {}, 100, {}, {}, 1.0f, {}},
        ClubCase{100, 0, {}, {}, 149, {}, {}, 1.0f, {}},
        // Exhaustion when HP is at most the stamina spent: it overrides any strength gain.
        ClubCase{52, 0, 129, 99, {}, -52.0f, -3.0f, {}, -10.0f}, ClubCase{53, 0, 129, 99, {}, -52.0f, 1.0f, {}, 0.0f},
        ClubCase{28, 0, 70, {}, {}, -28.0f, -3.0f, {}, -10.0f}));

TEST(ClubWeekExhaustion, AlwaysAtHp20) {
    GameWorld game;
    game.record().HP = 20;
    openMenu(game);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        game.record().DELTAMAXHP = 0;
        game.record().DELTAMENTAL = 0;
        game.world().random().seed(seed);
        auto& naniwo = game.world().require("NANIWOSYSTEM").require<seishun::NANIWOserihu>();
        naniwo.OnClick(game.world().require("Club active"));
        EXPECT_EQ(game.record().DELTAMAXHP, -3.0f) << "seed " << seed;
        EXPECT_EQ(game.record().DELTAMENTAL, -10.0f) << "seed " << seed;
        EXPECT_LE(game.record().DELTAHP, -28.0f);
    }
}

// ---- Rest ---------------------------------------------------------------------------------------

// Draws r (a float around MAXHP) and b, in that order.
struct LestCase {
    float maxMental;
    int b;
    float deltaMental;
};

class LestWeek : public ::testing::TestWithParam<LestCase> {};

TEST_P(LestWeek, MindFactorGrowsAboveAHundred) {
    const LestCase& row = GetParam();
    GameWorld game;
    game.record().MAXMENTAL = row.maxMental;
    openMenu(game);
    const auto seed = seedWhere([&](eng::Random& r) {
        (void)r.range(80.0f, 120.0f);
        return r.range(50, 150) == row.b;
    });
    pressSeeded(game, "Lest", seed);
    EXPECT_EQ(game.record().DELTAMENTAL, row.deltaMental);
    EXPECT_EQ(game.record().MovieName, "Lest");
    EXPECT_EQ(game.scene(), "Movie");
}

INSTANTIATE_TEST_SUITE_P(Factors, LestWeek,
                         ::testing::Values(LestCase{100, 50, 0.0f}, LestCase{100, 99, 0.0f}, LestCase{100, 100, 1.0f},
                                           LestCase{100, 149, 1.0f}, LestCase{80, 149, 1.0f}, LestCase{120, 50, 1.0f},
                                           LestCase{120, 149, 2.0f}, LestCase{150, 50, 1.0f}, LestCase{150, 149, 5.0f}));

struct LestStaminaCase {
    float maxHp;
    float lowest, highest;
};

class LestStamina : public ::testing::TestWithParam<LestStaminaCase> {};

TEST_P(LestStamina, DrawnAroundTheMaximum) {
    const LestStaminaCase& row = GetParam();
    GameWorld game;
    game.record().MAXHP = row.maxHp;
    openMenu(game);
    auto& naniwo = game.world().require("NANIWOSYSTEM").require<seishun::NANIWOserihu>();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        game.world().random().seed(seed);
        eng::Random probe(seed);
        const float r = probe.range(row.maxHp - 20, row.maxHp + 20);
        naniwo.OnClick(game.world().require("Lest"));
        const float got = game.record().DELTAHP;
        EXPECT_EQ(got, std::floor(r / 100.0f * 60.0f)) << "seed " << seed;
        EXPECT_GE(got, row.lowest);
        EXPECT_LE(got, row.highest);
    }
}

INSTANTIATE_TEST_SUITE_P(Maxima, LestStamina,
                         ::testing::Values(LestStaminaCase{100, 48, 72}, LestStaminaCase{150, 78, 102},
                                           LestStaminaCase{60, 24, 48}));

} // namespace

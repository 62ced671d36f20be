// Battle turns: the command buttons and menus, the exchange of blows with its damage, strong
// strikes and halving, special moves, escape, defence and the ways a battle is lost.
#include "battle/BattleWorld.h"
#include "platform/widgets/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using seishun::MainBattle;
using testing_support::BattleWorld;

// Keeps the order of the children, so a comparison with a list checks the order of the buttons as
// well as their names.
std::vector<std::string> childNames(const eng::Object& parent) {
    std::vector<std::string> names;
    for (const eng::Object* child : parent.children()) names.push_back(child->name());
    return names;
}

// A battle against a monster of a chosen subject code (number 2's record, configured).
void beginAgainst(BattleWorld& w, float feature) {
    // The change is made after the scene is built and before its first step, so the battle copies
    // the new Feature when it starts. The rest of the record is untouched, which is why the
    // messages in these tests still name ドラゴン.
    w.begin(2, [feature](eng::Object& manager) { manager.require<seishun::Dragonstatus>().Feature = feature; });
}

// A subject attack up to the opponent's attack message; returns the damage the opponent took.
float attack(BattleWorld& w, const char* subject) {
    // The gauge is read before the commands because the blow lands when the first message is
    // tapped away. The difference is what the gauge lost, so a blow larger than what was left
    // shows up as less than its damage.
    const float before = w.enemyGauge();
    w.command({"Fight", "Attack", subject});
    EXPECT_EQ(w.shown(), "あなたの攻撃  ▼");
    w.dismiss();
    return before - w.enemyGauge();
}

// Taps the opponent's attack message away; returns the HP the student lost.
float counter(BattleWorld& w) {
    // Call this while the message before the opponent's blow is on the screen, as attack() or a
    // failed escape leaves it. The dismissal makes the blow land, so the two readings must stand
    // on either side of it.
    const float before = w.hpGauge();
    w.dismiss();
    return before - w.hpGauge();
}

// The moves are put in the record out of order to show the sorting. The result agrees with the
// byte order of UTF-8, in which ASCII comes before the Japanese characters.
TEST(BattleButtons, CreatedUnderForButtonInOrderWithTheMovesSortedAndTheirPictures) {
    BattleWorld w;
    w.record().KillList = {"胡蝶の夢", "世界史の仕返し", "Subjunctive-mood"};
    w.begin(3);
    const std::vector<std::string> expected = {"Fight",    "Conversation", "Item",    "Escape",         "Attack",
                                               "Weapon",   "Defence",      "Back",    "Japanese",       "Math",
                                               "English",  "Science",      "Social",  "Back2",          "Subjunctive-mood",
                                               "世界史の仕返し", "胡蝶の夢",       "Back3"};
    EXPECT_EQ(childNames(w.world().require(seishun::kCommandCanvas)), expected);
    // The sorting is done in the record itself, so index i of KillList and of KillButtons means
    // the same move.
    EXPECT_EQ(w.record().KillList, (std::vector<std::string>{"Subjunctive-mood", "世界史の仕返し", "胡蝶の夢"}));
    // Stops the test here if the count is wrong, since the loop below indexes three buttons.
    ASSERT_EQ(w.battle().KillButtons.size(), 3u);
    const std::vector<std::string> pictures = {"Kill/Subjunctive", "Kill/World", "Kill/Kotyo"};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(w.battle().KillButtons[i]->require<eng::Image>().picture, pictures[i]);
    }
}

// A name the battle does not know must not break the menu: it is logged and its button keeps the
// plain picture. It sorts before the Japanese name and is therefore button 0.
TEST(BattleButtons, AnUnknownMoveGetsAPlainButtonThatDoesNothing) {
    BattleWorld w;
    w.record().KillList = {"Subjunctive_mood", "胡蝶の夢"};  // the enumeration's spelling is not the record's
    w.begin(3);
    EXPECT_TRUE(w.tw.log.contains("no special move named 'Subjunctive_mood'"));
    const eng::Object& plain = *w.battle().KillButtons[0];
    EXPECT_EQ(plain.name(), "Subjunctive_mood");
    EXPECT_EQ(plain.require<eng::Image>().picture, "UI/Button");
    w.command({"Fight", "Weapon", "Subjunctive_mood"});
    // The press has no effect at all: no command is counted, the state still waits, and the move
    // menu stays open, as its Back3 shows.
    EXPECT_EQ(w.battle().flag, MainBattle::kWaiting);
    EXPECT_EQ(w.battle().TurnForAttackRegularity, 0);
    EXPECT_TRUE(w.active("Back3"));
}

TEST(BattleMenus, EachMenuShowsItsButtonsAndTheBackButtonsLeadBack) {
    BattleWorld w;
    w.record().KillList = {"ネイピアの骨", "ネイピアの骨"};  // a move held twice shows twice
    w.begin(5);
    // Compares the full list of visible buttons in order, so a button left over from another menu
    // fails the check just as a missing one does.
    const auto only = [&](std::initializer_list<const char*> shown) {
        std::vector<std::string> visible;
        for (const eng::Object* child : w.world().require(seishun::kCommandCanvas).children()) {
            if (child->activeSelf()) visible.push_back(child->name());
        }
        // The names are turned into strings first, so that their text is compared and not their
        // pointers.
        return visible == std::vector<std::string>(shown.begin(), shown.end());
    };
    EXPECT_TRUE(only({"Fight", "Conversation", "Item", "Escape"}));
    w.click("Fight");
    EXPECT_TRUE(only({"Attack", "Weapon", "Defence", "Back"}));
    w.click("Attack");
    EXPECT_TRUE(only({"Japanese", "Math", "English", "Science", "Social", "Back2"}));
    // Back2 leads to the Fight menu and not to the first one, otherwise the press on Weapon that
    // follows would find its button hidden.
    w.click("Back2");
    w.click("Weapon");
    EXPECT_TRUE(only({"ネイピアの骨", "ネイピアの骨", "Back3"}));
    w.click("Back3");
    EXPECT_TRUE(only({"Attack", "Weapon", "Defence", "Back"}));
    w.click("Back");
    EXPECT_TRUE(only({"Fight", "Conversation", "Item", "Escape"}));
}

TEST(BattleMenus, AnEmptyMoveListGivesAMenuOfTheBackButtonAlone) {
    BattleWorld w;
    w.begin(5);
    w.command({"Fight", "Weapon"});
    EXPECT_TRUE(w.active("Back3"));
    // These are the fixed buttons: 4 in the first menu, 4 under Fight, 6 under Attack, and Back3.
    // Each move held adds one.
    EXPECT_EQ(w.world().require(seishun::kCommandCanvas).childCount(), 15u);
}

TEST(BattleExchange, AnAttackHitsTheOpponentWhichStrikesBackAndTheFirstMenuReturns) {
    BattleWorld w;
    // This date gives a bonus of 0, so 50 meets 50 on both sides and a blow lies between floor(40
    // / 3) = 13 and 60 / 3 = 20.
    w.record().Date = 1073;
    beginAgainst(w, 2);  // a Math opponent: the first command is not a strong strike
    const float dealt = attack(w, "Japanese");
    EXPECT_GE(dealt, 13);
    EXPECT_LE(dealt, 20);
    // The battle's own copy of the opponent's HP must follow the gauge.
    EXPECT_EQ(w.battle().enemyHP, w.enemyGauge());
    EXPECT_EQ(w.battle().attackflag, 0);
    EXPECT_EQ(w.shown(), "ドラゴンの攻撃  ▼");
    EXPECT_EQ(w.record().turn, 200);  // the attack itself costs no time
    const float taken = counter(w);
    EXPECT_GE(taken, 13);
    EXPECT_LE(taken, 20);
    EXPECT_EQ(w.record().HP, w.hpGauge());
    // The 10 units of time are charged when the counterattack lands, not when the command is
    // given.
    EXPECT_EQ(w.record().turn, 190);
    EXPECT_EQ(w.text("TurnNum"), "190");
    EXPECT_EQ(w.battle().flag, MainBattle::kWaiting);
    EXPECT_TRUE(w.shownAll({"Fight", "Conversation", "Item", "Escape"}));
}

// Each seed gives a plain blow first and then one in the opponent's subject, with the
// counterattack between them to bring the menu back.
TEST(BattleExchange, DamageStaysInItsRangeOverManySeedsAndDoublesInTheOpponentsSubject) {
    float lowest = 1000;
    float highest = 0;
    float lowestDouble = 1000;
    float highestDouble = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        BattleWorld w(seed);
        beginAgainst(w, 2);
        const float plain = attack(w, "English");
        lowest = std::min(lowest, plain);
        highest = std::max(highest, plain);
        counter(w);
        const float doubled = attack(w, "Math");
        lowestDouble = std::min(lowestDouble, doubled);
        highestDouble = std::max(highestDouble, doubled);
        // The doubling comes after the rounding down, so the result is even: a blow of 17 becomes
        // 34. Doubling before the floor would let odd numbers through.
        EXPECT_EQ(std::fmod(doubled, 2.0f), 0) << seed;
    }
    EXPECT_GE(lowest, 13);
    EXPECT_LE(highest, 20);
    // Guards against a constant damage, which would satisfy the bounds around it.
    EXPECT_LT(lowest, highest);
    EXPECT_GE(lowestDouble, 26);
    EXPECT_LE(highestDouble, 40);
}

// The student's score is the divisor of the opponent's damage, so a score of 0 makes the blow
// infinite. The gauge and the record must both end at exactly 0 and not at minus infinity.
TEST(BattleExchange, AScoreOfZeroInTheOpponentsSubjectLosesTheWholeGaugeAtTheFirstBlow) {
    BattleWorld w;
    w.record().English = 0;
    w.begin(8);  // an English opponent
    attack(w, "Math");
    w.dismiss();
    EXPECT_EQ(w.hpGauge(), 0);
    EXPECT_EQ(w.record().HP, 0);
    EXPECT_EQ(w.battle().flag, MainBattle::kLost);
    EXPECT_EQ(w.shown(), "体力が0になった  ▼");
}

TEST(BattleExchange, TheHitOpponentFlashesAndTheHitStudentsScreenShakes) {
    BattleWorld w;
    w.begin(2);
    w.command({"Fight", "Attack", "Math"});
    w.tap();
    w.step();  // the hit: hidden, shown, hidden, shown, 0.1 s apart
    // Each phase lasts 0.1 s and is sampled in its middle, which keeps the check away from the
    // moments of change. The fifth sample proves that the picture stays visible after the last
    // flash.
    for (const bool shown : {false, true, false, true, true}) {
        w.run(0.05);
        EXPECT_EQ(w.active("DragonImage"), shown);
        w.run(0.05);
    }
    w.tap();
    w.step();  // the counterattack: the overlay shown, hidden, shown, hidden
    // The overlay runs the opposite way to the picture: it starts shown and must end hidden, or it
    // would stay over the screen.
    for (const bool shown : {true, false, true, false, false}) {
        w.run(0.05);
        EXPECT_EQ(w.active("Yurasu1"), shown);
        w.run(0.05);
    }
}

// One opponent's subject code with the strong strikes expected of it; the length of the list sets
// how many commands are played.
struct StrikeCase {
    float feature;
    const char* name;
    std::vector<bool> strong;  // for the 1st, 2nd, 3rd ... command
};

class StrongStrikes : public testing::TestWithParam<StrikeCase> {};

TEST_P(StrongStrikes, ComeOnOddOrEvenCommandsByTheOpponentsSubject) {
    const StrikeCase& c = GetParam();
    BattleWorld w;
    beginAgainst(w, c.feature);
    // With 100 HP, two strong blows and a plain one could take 40 + 20 + 40 = 100 and end the
    // battle before the last check.
    w.record().MAXHP = w.record().HP = 1000;
    // The record was changed after the battle had started, so the gauges have to be brought up to
    // date before they are read.
    w.battle().Bar();
    // Talking does not count as a command.
    w.click("Conversation");
    w.dismiss();
    for (std::size_t i = 0; i < c.strong.size(); ++i) {
        const float dealt = attack(w, "Science");
        ASSERT_GT(dealt, 0);
        const std::string expected = std::string("ドラゴンの攻撃") + (c.strong[i] ? "!!!" : "") + "  ▼";
        EXPECT_EQ(w.shown(), expected) << "command " << i + 1;
        const float damage = w.battle().Damage;
        ASSERT_GT(damage, 0);  // the counter's damage is computed when the message is dismissed
        const float taken = counter(w);
        // Damage is read again after the blow, so it belongs to this blow and not to the one
        // before. It holds the value before doubling: with a Damage of 15 a strong strike must
        // take 30 from the gauge.
        EXPECT_EQ(taken, c.strong[i] ? 2 * w.battle().Damage : w.battle().Damage) << "command " << i + 1;
        if (w.enemyGauge() <= 0) break;
    }
}

// Against code 4 the Science attack itself is doubled, 26 to 40 a blow, so its two commands take
// up to 80 from the opponent. Code 6 has no strong strike on any command.
INSTANTIATE_TEST_SUITE_P(Codes, StrongStrikes,
                         testing::Values(StrikeCase{1, "Japanese", {true, false, true}}, StrikeCase{3, "English", {true, false, true}},
                                         StrikeCase{5, "Social", {true, false, true}}, StrikeCase{2, "Math", {false, true, false}},
                                         StrikeCase{4, "Science", {false, true}}, StrikeCase{6, "All", {false, false, false}}),
                         [](const testing::TestParamInfo<StrikeCase>& row) { return std::string(row.param.name); });

// Follows four commands through one battle, because the halving is a state that outlives the
// command that set it. The count decides the doubling separately, so both can apply to one blow.
TEST(SpecialMoves, AMoveDealsItsDamageCostsMentalAndTimeAndHalvesTheBlowsUntilTheNextSubjectAttack) {
    BattleWorld w;
    w.record().KillList = {"ネイピアの骨", "マクスウェルの悪魔"};
    w.record().MAXHP = w.record().HP = 1000;
    beginAgainst(w, 4);  // Science: the even commands strike double
    w.battle().Bar();
    auto& enemy = w.gauge(seishun::kEnemyGauge);
    // The maximum is raised before the value, since the gauge clamps its value to the maximum.
    // With 10000 a move of up to 600 can be measured in full.
    enemy.setMaxValue(10000);
    enemy.setValue(10000);

    // 1st command: a move in another subject.
    w.command({"Fight", "Weapon", "ネイピアの骨"});
    EXPECT_EQ(w.shown(), "ネイピアの骨!!  ▼");
    EXPECT_EQ(w.battle().TurnForAttackRegularity, 1);
    w.dismiss();
    const float moveDamage = 10000 - w.enemyGauge();
    EXPECT_GE(moveDamage, 200);
    EXPECT_LE(moveDamage, 300);
    EXPECT_EQ(w.record().MENTAL, 90);
    EXPECT_EQ(w.gauge(seishun::kMpGauge).value(), 90);
    // Unlike a subject attack, a move costs 10 units of time by itself. The counterattack costs 10
    // more, which makes 180 below.
    EXPECT_EQ(w.record().turn, 190);
    const float afterOtherMove = counter(w);
    EXPECT_EQ(afterOtherMove, w.battle().Damage);  // not halved: the move was not in its subject
    EXPECT_EQ(w.record().turn, 180);

    // 2nd command: a move in its subject deals double, and the blows that follow are halved.
    const float before = w.enemyGauge();
    w.command({"Fight", "Weapon", "マクスウェルの悪魔"});
    w.dismiss();
    const float doubled = before - w.enemyGauge();
    EXPECT_GE(doubled, 400);
    EXPECT_LE(doubled, 600);
    const float afterOwnMove = counter(w);
    // Damage stays the full value; the halving is rounded down before the doubling. A Damage of 15
    // gives floor(7.5) = 7 and then 14, not 15.
    EXPECT_EQ(afterOwnMove, std::floor(w.battle().Damage * 0.5f) * 2);  // an even command: halved, then doubled

    // 3rd command: a failed escape; its blow is halved still.
    w.forceDraws([](eng::Random& r) { return r.range(1, 101) == 100; });
    w.click("Escape");
    EXPECT_EQ(w.shown(), "逃げられなかった  ▼");
    const float afterEscape = counter(w);
    // The third command is odd, so the halving shows alone: a Damage of 15 takes 7.
    EXPECT_EQ(afterEscape, std::floor(w.battle().Damage * 0.5f));

    // 4th command: a subject attack ends the halving.
    attack(w, "Japanese");
    const float afterAttack = counter(w);
    // The halving is over and the fourth command is even, so a Damage of 15 takes 30.
    EXPECT_EQ(afterAttack, w.battle().Damage * 2);
    // The two moves cost 10 each; the escape and the subject attack left this value alone.
    EXPECT_EQ(w.record().MENTAL, 80);
}

// A move needs 10, so 9 is just too little. The refusal appears after the message with the move's
// name has been tapped away.
TEST(SpecialMoves, TooLittleMentalIsRefusedWithTheCountRaisedAndNothingSpent) {
    BattleWorld w;
    w.record().KillList = {"胡蝶の夢"};
    w.record().MENTAL = 9;
    w.begin(3);
    const float before = w.enemyGauge();
    w.command({"Fight", "Weapon", "胡蝶の夢"});
    w.dismiss();
    EXPECT_EQ(w.shown(), "MPが足りません  ▼");
    EXPECT_EQ(w.battle().flag, MainBattle::kNoMental);
    // A refused move still counts as a command, so it shifts which of the following blows are
    // strong.
    EXPECT_EQ(w.battle().TurnForAttackRegularity, 1);
    EXPECT_EQ(w.record().MENTAL, 9);
    EXPECT_EQ(w.record().turn, 200);
    EXPECT_EQ(w.enemyGauge(), before);
    // Tapping the refusal away leads straight back to the first menu, without a blow from the
    // opponent.
    w.dismiss();
    EXPECT_EQ(w.battle().flag, MainBattle::kWaiting);
    EXPECT_TRUE(w.shownAll({"Fight", "Conversation", "Item", "Escape"}));
    EXPECT_EQ(w.shown(), "");
}

// A move deals at least 200, more than this opponent's gauge holds. The price of 10 mental and 10
// time is still charged, but the counterattack's further 10 is not.
TEST(SpecialMoves, AMoveThatEmptiesTheGaugeWinsWithoutACounterattack) {
    BattleWorld w;
    w.record().KillList = {"胡蝶の夢"};
    w.begin(3);
    w.command({"Fight", "Weapon", "胡蝶の夢"});
    w.dismiss();
    EXPECT_EQ(w.battle().flag, MainBattle::kBeaten);
    EXPECT_EQ(w.shown(), "見事倒した！  ▼");
    EXPECT_EQ(w.record().turn, 190);
    EXPECT_EQ(w.record().MENTAL, 90);
}

TEST(Talking, ShowsOneOfTheOpponentsLinesAndCostsNothing) {
    BattleWorld w;
    w.begin(7);
    const seishun::MainBattle& b = w.battle();
    // The line is drawn at random, so each round accepts any of the four; six rounds also show
    // that talking can be repeated.
    for (int i = 0; i < 6; ++i) {
        w.click("Conversation");
        const std::string line = w.shown();
        EXPECT_TRUE(line == b.Conv1 + "  ▼" || line == b.Conv2 + "  ▼" || line == b.Conv3 + "  ▼" || line == b.Conv4 + "  ▼") << line;
        // Closenessmessage holds the bare line, and the window adds the page mark to it.
        EXPECT_EQ(b.Closenessmessage + "  ▼", line);
        w.dismiss();
        EXPECT_EQ(b.flag, MainBattle::kWaiting);
        EXPECT_TRUE(w.active("Fight"));
    }
    EXPECT_EQ(b.TurnForAttackRegularity, 0);
    EXPECT_EQ(w.record().turn, 200);
    EXPECT_EQ(w.hpGauge(), 100);
}

struct EscapeCase {
    int draw;
    bool escapes;
};

class Escape : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, SucceedsForADrawUpTo70) {
    BattleWorld w;
    // Three monsters are put in the record so that the checks after the escape can tell whether
    // one was removed.
    w.mazeOf(3);
    w.begin(5);
    const int draw = GetParam().draw;
    // The seed is set after begin(), so nothing drawn while the scene starts can use up the wanted
    // draw.
    w.forceDraws([draw](eng::Random& r) { return r.range(1, 101) == draw; });
    w.click("Escape");
    EXPECT_EQ(w.battle().TurnForAttackRegularity, 1);
    if (GetParam().escapes) {
        EXPECT_EQ(w.shown(), "逃げきった  ▼");
        // A successful escape pays its 10 units of time at once. A failed one pays nothing by
        // itself, and the blow that follows takes the 10.
        EXPECT_EQ(w.record().turn, 190);
        w.tap();
        w.step();
        EXPECT_EQ(w.scene(), seishun::kMazeScene);
        EXPECT_EQ(w.record().BattleEnemyNumber, 0);  // the maze moves the monster elsewhere
        // The opponent was not beaten, so all three monsters are still in the record.
        EXPECT_EQ(w.record().Edate.size(), 3u);
    } else {
        EXPECT_EQ(w.shown(), "逃げられなかった  ▼");
        EXPECT_EQ(w.record().turn, 200);
        w.dismiss();
        EXPECT_EQ(w.record().turn, 190);  // the blow that follows
        EXPECT_LT(w.hpGauge(), 100);
        EXPECT_EQ(w.battle().flag, MainBattle::kWaiting);
    }
}

// 70 and 71 stand on either side of the limit, so a change from "up to" to "below" would show.
INSTANTIATE_TEST_SUITE_P(Draws, Escape, testing::Values(EscapeCase{1, true}, EscapeCase{70, true}, EscapeCase{71, false},
                                                        EscapeCase{100, false}));

TEST(Defence, AvoidsTheBlowButCostsTime) {
    BattleWorld w;
    w.begin(11);
    w.command({"Fight", "Defence"});
    EXPECT_EQ(w.shown(), "攻撃から身を守った  ▼");
    EXPECT_EQ(w.record().turn, 190);
    w.dismiss();
    // The first menu is open here in a state other than kWaiting. Code that tests for an open menu
    // has to accept both, which the attack at the end of this test confirms.
    EXPECT_EQ(w.battle().flag, MainBattle::kDefendedMenu);
    EXPECT_TRUE(w.shownAll({"Fight", "Conversation", "Item", "Escape"}));
    EXPECT_EQ(w.hpGauge(), 100);
    EXPECT_EQ(w.battle().TurnForAttackRegularity, 1);
    // The menu works after a defence as after any exchange.
    attack(w, "Math");
    // At this point the opponent's attack is announced but has not landed yet.
    EXPECT_EQ(w.battle().flag, MainBattle::kCounterAnnounced);
}

// The time is charged with the command, 5 - 10 = -5, but the loss is decided once the defence
// message has been tapped away.
TEST(Defence, WithFiveExamTimeLeftLosesTheBattleAfterItsMessage) {
    BattleWorld w;
    w.record().turn = 5;
    w.begin(11);
    w.command({"Fight", "Defence"});
    EXPECT_EQ(w.record().turn, -5);
    w.dismiss();
    EXPECT_EQ(w.battle().flag, MainBattle::kLost);
    EXPECT_EQ(w.shown(), "残りターンが無くなった  ▼");
}

// The battle is lost below zero, not at zero: 10 - 10 = 0 still brings the menu back.
TEST(Defence, ExactlyNoTimeLeftGoesOn) {
    BattleWorld w;
    w.record().turn = 10;
    w.begin(11);
    w.command({"Fight", "Defence"});
    w.dismiss();
    EXPECT_EQ(w.record().turn, 0);
    EXPECT_EQ(w.battle().flag, MainBattle::kDefendedMenu);
}

// The subject attack is free, so the time runs out with the counterattack. HP is checked to be
// above 0 to show that time alone ended the battle.
TEST(Losing, TheLastExamTimeGoesWithACounterattack) {
    BattleWorld w;
    w.record().turn = 5;
    w.begin(5);
    attack(w, "Japanese");
    counter(w);
    EXPECT_EQ(w.record().turn, -5);
    EXPECT_EQ(w.battle().flag, MainBattle::kLost);
    EXPECT_EQ(w.shown(), "残りターンが無くなった  ▼");
    EXPECT_GT(w.record().HP, 0);
}

// Both ways to lose come true with one blow: at least 13 damage against 1 HP, and 5 - 10 units of
// time. The HP message wins, HP is cut off at 0 instead of going negative, and the time is charged
// all the same.
TEST(Losing, AnEmptyHpGaugeComesBeforeTheTimeAndLeavesHpAtExactlyZero) {
    BattleWorld w;
    w.record().HP = 1;
    w.record().turn = 5;
    w.begin(5);
    attack(w, "Japanese");
    counter(w);
    EXPECT_EQ(w.shown(), "体力が0になった  ▼");
    EXPECT_EQ(w.record().HP, 0);
    EXPECT_EQ(w.record().turn, -5);
}

} // namespace

// The review of past students: its pages, the record card with its scores and friends, and
// lifetime records it must survive.
#include "platform/widgets/Image.h"
#include "state/BiggestSave.h"
#include "support/GameWorld.h"

#include "collection/CardFace.h"

namespace {

using testing_support::GameWorld;

// Only the name, the friends and the Japanese score vary; the other scores and the career are
// fixed. Friends are written as keys with a slash before each, such as "/Sakura/Kamo".
seishun::ValueList student(std::string name, std::string friends = "", float japanese = 50) {
    seishun::ValueList v;
    v.Name = std::move(name);
    v.Japanese = japanese;
    v.Math = 40;
    v.English = 30;
    v.Science = 20;
    v.Social = 10;
    v.End = "浪人";
    v.finishedpeople = std::move(friends);
    return v;
}

// Names count from one while the review's cards count from zero, so "生徒1" belongs to "Humans 0".
// The tests call this before entering the scene.
void finished(GameWorld& game, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) game.lifetime().ZezirizusList.push_back(student("生徒" + std::to_string(i + 1)));
}

// The friends' pictures on the record card, without "NewConv/" and "_", open or closed.
std::vector<std::string> friendsShown(const GameWorld& game) {
    std::vector<std::string> keys;
    eng::Object* friends = game.world().require("CardCanvas").path("RecordCard/BackGround/Friends");
    // A marker rather than an empty list, so that a missing object cannot pass for a student
    // without friends.
    if (friends == nullptr) return {"<no Friends>"};
    for (eng::Object* picture : friends->children()) {
        // "NewConv/Kamo_" becomes "Kamo". Hidden pictures are listed as well, so an empty result
        // means they were removed and not just switched off.
        keys.push_back(eng::text::removeAll(eng::text::removeAll(picture->require<eng::Image>().picture, "NewConv/"), "_"));
    }
    return keys;
}

// Both ends are included. Here the numbers are positions in the list of students, so the first
// page is 0 to 7.
std::vector<std::string> cardsOf(int first, int last) {
    std::vector<std::string> names;
    for (int k = first; k <= last; ++k) names.push_back("Humans " + std::to_string(k));
    return names;
}

// A number of students and what the review must show for it, on entering and after one turn of the
// page.
struct Paging {
    std::size_t students;
    std::string pages;
    std::vector<std::string> firstPage;
    std::vector<std::string> secondPage;  // after one press of the right control
};

class ReviewPages : public ::testing::TestWithParam<Paging> {};

TEST_P(ReviewPages, EightStudentsAPage) {
    GameWorld game;
    finished(game, GetParam().students);
    game.enter("Review");
    EXPECT_EQ(game.text("PageNum"), "1");
    EXPECT_EQ(game.text("PageCount"), "/ " + GetParam().pages);
    EXPECT_EQ(game.children("Box"), GetParam().firstPage);
    EXPECT_EQ(game.active("NobodyYet"), GetParam().students == 0);
    game.click("RightButton");
    EXPECT_EQ(game.children("Box"), GetParam().secondPage);
}

// The page count is students / 8 in whole numbers, plus one: 0 gives 1, 8 gives 2 with the second
// page empty, 9 gives 2 and 17 gives 3. With no students the single page stays empty after the
// press.
INSTANTIATE_TEST_SUITE_P(Students, ReviewPages,
                         ::testing::Values(Paging{0, "1", {}, {}}, Paging{8, "2", cardsOf(0, 7), {}},
                                           Paging{9, "2", cardsOf(0, 7), {"Humans 8"}},
                                           Paging{17, "3", cardsOf(0, 7), cardsOf(8, 15)}));

TEST(Review, CardsNameTheirStudentsInTheOrderTheyFinished) {
    GameWorld game;
    finished(game, 9);
    game.enter("Review");
    EXPECT_EQ(game.text("Humans 0"), "No.1\n生徒1");
    // Left from page 1 wraps to the last page, here the second, where the ninth student stands
    // alone as "Humans 8".
    game.click("LeftButton");
    EXPECT_EQ(game.text("PageNum"), "2");
    EXPECT_EQ(game.text("Humans 8"), "No.9\n生徒9");
    game.click("ChangeScene");
    EXPECT_EQ(game.world().sceneName(), "GameOrDic");
}

TEST(RecordCard, ShowsTheStudentsScoresCareerAndFriends) {
    GameWorld game;
    seishun::ValueList s = student("山田", "/Sakura/Kamo", 67.89f);
    s.Math = 70;
    s.English = 52.3f;
    s.End = "慶凰大学";
    game.lifetime().ZezirizusList.push_back(s);
    game.enter("Review");
    game.click("Humans 0");
    ASSERT_TRUE(game.active("RecordCard"));
    // 67.89 is cut, not rounded, to 67.8, and a whole score such as 70 is written without a
    // decimal.
    EXPECT_EQ(game.text("JapaneseNum"), "67.8");
    EXPECT_EQ(game.text("MathNum"), "70");
    EXPECT_EQ(game.text("EnglishNum"), "52.3");
    EXPECT_EQ(game.text("Name"), "氏名:山田");
    EXPECT_EQ(game.text("Shinro"), "慶凰大学");
    EXPECT_EQ(game.text("Comment"), "/Sakura/Kamo");
    EXPECT_EQ(game.picture("Face"), "UI/PastStudent");
    EXPECT_EQ(friendsShown(game), (std::vector<std::string>{"Sakura", "Kamo"}));
}

TEST(RecordCard, ClosingRemovesThePicturesSoTheNextStudentShowsOnlyHisOwn) {
    GameWorld game;
    // The friends go from two to one to none, so a picture or comment left over from the student
    // before would show up at the next opening.
    game.lifetime().ZezirizusList = {student("一人目", "/Sakura/Kamo"), student("二人目", "/Nasu"), student("三人目")};
    game.enter("Review");
    game.click("Humans 0");
    game.click("CloseButton");
    EXPECT_FALSE(game.active("RecordCard"));
    EXPECT_TRUE(friendsShown(game).empty());
    game.click("Humans 1");
    EXPECT_EQ(friendsShown(game), std::vector<std::string>{"Nasu"});
    game.click("CloseButton");
    game.click("Humans 2");
    EXPECT_TRUE(friendsShown(game).empty());
    EXPECT_EQ(game.text("Comment"), "");
}

// A friends text as it may stand in a lifetime record, and the keys whose pictures must come out
// of it, in order.
struct BadFriends {
    std::string finishedpeople;
    std::vector<std::string> pictures;
};

class RecordCardFriends : public ::testing::TestWithParam<BadFriends> {};

TEST_P(RecordCardFriends, ShowWhatCanBeShown) {
    GameWorld game;
    game.lifetime().ZezirizusList = {student("生徒", GetParam().finishedpeople)};
    game.enter("Review");
    game.click("Humans 0");
    ASSERT_TRUE(game.active("RecordCard"));
    EXPECT_EQ(friendsShown(game), GetParam().pictures);
    // The comment shows the text as stored, including the keys that gave no picture.
    EXPECT_EQ(game.text("Comment"), GetParam().finishedpeople);
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Unknown keys, empty pieces and ".." are passed over, and repeated keys are shown repeatedly.
// Only the first 30 keys are looked at, whether or not they give a picture: of 31 times Kamo and
// one Nasu, 30 Kamo remain; after 29 unknown keys Kamo is the thirtieth and is shown, while Nasu
// is the thirty-first and is not.
INSTANTIATE_TEST_SUITE_P(
    Keys, RecordCardFriends,
    ::testing::Values(BadFriends{"/Kamo/Nobody/Nasu", {"Kamo", "Nasu"}}, BadFriends{"/Kamo//Nasu/", {"Kamo", "Nasu"}},
                      BadFriends{"//", {}}, BadFriends{"/", {}}, BadFriends{"/../Kamo/Ueno", {"Kamo", "Ueno"}},
                      BadFriends{repeated("/Kamo", 31) + "/Nasu", std::vector<std::string>(30, "Kamo")},
                      BadFriends{repeated("/Nobody", 29) + "/Kamo/Nasu", {"Kamo"}}));

// 605 / 8 is 75 with 5 left over, so there are 76 pages and the last begins at 75 * 8 = 600 with
// five cards.
TEST(Review, HundredsOfStudentsArePagedAndTheLastOnesOpen) {
    GameWorld game;
    finished(game, 605);
    game.enter("Review");
    EXPECT_EQ(game.text("PageCount"), "/ 76");
    game.click("LeftButton");
    EXPECT_EQ(game.text("PageNum"), "76");
    EXPECT_EQ(game.children("Box"), cardsOf(600, 604));
    game.click("Humans 604");
    EXPECT_EQ(game.text("Name"), "氏名:生徒605");
}

TEST(Review, ACardWithoutItsStudentOpensNothing) {
    GameWorld game;
    finished(game, 2);
    game.enter("Review");
    // The card finds its student by the number in its name, so a name without a number must lead
    // to no student.
    game.world().require("Humans 1").setName("Humans x");
    game.click("Humans x");
    EXPECT_FALSE(game.active("RecordCard"));
    // One student is left, so the number 1 restored below now points just past the end of the
    // list.
    game.lifetime().ZezirizusList.pop_back();
    game.world().require("Humans x").setName("Humans 1");
    game.click("Humans 1");
    EXPECT_FALSE(game.active("RecordCard"));
    // The student who is still there must open, which shows that the two failed presses did not
    // disable the review.
    game.click("Humans 0");
    EXPECT_TRUE(game.active("RecordCard"));
}

// Scores as each card writes them.
struct Score {
    // The score, then its form on the record card and on the student card. They differ for whole
    // values, where the record card drops the decimal: 70 against 70.0.
    float value;
    const char* record;
    const char* student;
};

class ScoreForms : public ::testing::TestWithParam<Score> {};

TEST_P(ScoreForms, AreCutToOneDecimal) {
    EXPECT_EQ(seishun::cards::recordScore(GetParam().value), GetParam().record);
    EXPECT_EQ(seishun::cards::studentScore(GetParam().value), GetParam().student);
}

// The cut goes downwards and not towards zero: 0.05 gives 0 but -0.05 gives -0.1. The float
// nearest to 52.3 lies slightly below it and must still read 52.3, not 52.2.
INSTANTIATE_TEST_SUITE_P(Values, ScoreForms,
                         ::testing::Values(Score{67.89f, "67.8", "67.8"}, Score{70, "70", "70.0"}, Score{52.3f, "52.3", "52.3"},
                                           Score{0.05f, "0", "0.0"}, Score{99.99f, "99.9", "99.9"}, Score{-0.05f, "-0.1", "-0.1"}));

} // namespace

// The history of the lines read this sitting: its rows after a few lines, its scrolling, and
// that opening, reading and closing it never moves the conversation on.
#include "conversation/HistoryPanel.h"
#include "conversation/ReadingControls.h"
#include "conversation/SuperConversation.h"
#include "flow/Backlog.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Label.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::GameWorld;

// One line of the history as its two labels show it. The defaulted comparison lets a test compare
// whole vectors of rows, order included.
struct Row {
    std::string speaker;
    std::string text;
    friend bool operator==(const Row&, const Row&) = default;
};

// Gives a failed comparison readable rows in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.speaker << ": " << row.text; }

// Opens "StatusSpeakers" in a fresh world for each test. The helpers act through the pointer and
// the world's objects, as a player would, and look the history up anew at each call because
// opening and closing changes whether it is there.
class History : public ::testing::Test {
protected:
    void SetUp() override {
        game.record().NAME = "タロウ";
        game.open("StatusSpeakers");
        ASSERT_NE(game.conversation("StatusSpeakers"), nullptr);
    }

    // Types the current line to its end and taps on to the next.
    void readLine() {
        // The line has to be complete first: a tap during typing only speeds the typing up and
        // does not go on.
        game.typeLine();
        tapAt({0, 60});
    }
    void tapAt(eng::Vec2 at) {
        // The pointer is placed before the tap, since the same tap means different things on the
        // line, on the control, inside the frame and outside it.
        game.tw.backend->setPointer(at);
        game.tw.tap();
    }
    seishun::HistoryPanel& panel() { return historyObject().require<seishun::HistoryPanel>(); }
    // Searches the roots by name and throws when there is none, so a test should assert open()
    // before it calls this, panel() or rows().
    eng::Object& historyObject() {
        for (eng::Object* root : game.world().roots()) {
            if (root->name() == seishun::kHistory) return *root;
        }
        throw std::runtime_error("no History");
    }
    [[nodiscard]] bool open() { return game.world().find(seishun::kHistory) != nullptr; }
    std::vector<Row> rows() {
        std::vector<Row> seen;
        eng::Object& list = historyObject().requireChild(seishun::kHistoryFrame).requireChild(seishun::kHistoryRows);
        for (eng::Object* row : list.children()) {
            // Inactive children are rows not in use at the moment. What remains is in child order,
            // which the tests read as oldest first.
            if (!row->activeSelf()) continue;
            seen.push_back({row->requireChild(seishun::kHistorySpeaker).require<eng::Label>().text,
                            row->requireChild(seishun::kHistoryText).require<eng::Label>().text});
        }
        return seen;
    }
    eng::Vec2 centreOf(const char* name) {
        const eng::Vec3 p = game.world().require(name).position();
        return {p.x, p.y};
    }

    GameWorld game{1, {testing_support::conversationFixtures()}};
};

TEST_F(History, HoldsTheLinesReadWithTheirSpeakers) {
    readLine();
    readLine();
    readLine();
    // The press is only queued here; the step after it carries it out.
    game.world().queuePress(game.world().require(seishun::kHistoryButton));
    game.tw.step();
    ASSERT_TRUE(open());
    // Three lines were read and the conversation now stands on the fourth, which is not listed
    // yet. The second speaker is the name set in SetUp.
    const std::vector<Row> expected = {{"桐生", "おはよう。"}, {"タロウ", "おはよう、桐生さん。"}, {"那須", "今日も元気だね。"}};
    EXPECT_EQ(rows(), expected);
    EXPECT_FALSE(historyObject().path("HistoryFrame/HistoryEmpty")->activeSelf());
}

class OpeningHistory : public History, public ::testing::WithParamInterface<const char*> {};

// Each way of opening runs in the middle of a line, so a touch, key or time leaking through to the
// conversation would show as more text or a higher messageNum.
TEST_P(OpeningHistory, NeverMovesTheConversationOn) {
    readLine();
    game.tw.step(4);  // the second line is being typed
    auto* conversation = game.conversation("StatusSpeakers");
    const std::string way = GetParam();
    if (way == "wheel") {
        game.tw.backend->scrollWheel(1);
        game.tw.step();
    } else if (way == "Page Up") {
        game.tw.backend->pressKey(eng::Key::PageUp);
        game.tw.step();
    } else {
        tapAt(centreOf(seishun::kHistoryButton));  // a touch on the control, not on the line
    }
    ASSERT_TRUE(open()) << way;
    // Taken once the history is open; everything below is compared with this line number and this
    // half-typed text.
    const int line = conversation->messageNum;
    const std::string text = game.line();

    // Reading it: taps on its frame, the wheel, the keys, time.
    tapAt({0, 40});
    game.tw.backend->scrollWheel(-2);
    game.tw.step();
    // Enter and Space are pressed along with the scrolling keys, to show that they do not reach
    // the conversation either.
    for (eng::Key key : {eng::Key::Up, eng::Key::Down, eng::Key::Home, eng::Key::End, eng::Key::Enter, eng::Key::Space}) {
        game.tw.backend->pressKey(key);
        game.tw.step();
    }
    game.tw.backend->runFor(3);
    EXPECT_TRUE(open());
    EXPECT_EQ(conversation->messageNum, line);
    EXPECT_EQ(game.line(), text) << "typing waits while the history is open";

    // A tap outside the frame closes it, and is not a tap on the line either.
    tapAt({390, 0});
    EXPECT_FALSE(open());
    EXPECT_EQ(conversation->messageNum, line);
    // Completes the interrupted line. messageNum still has to be the same, so the closing tap was
    // not kept for later.
    game.typeLine();
    EXPECT_EQ(conversation->messageNum, line);
    tapAt({0, 60});
    EXPECT_EQ(conversation->messageNum, line + 1) << "the next tap goes on as before";
}

INSTANTIATE_TEST_SUITE_P(Ways, OpeningHistory, ::testing::Values("wheel", "Page Up", "control"));

TEST_F(History, EscapeClosesIt) {
    game.world().queuePress(game.world().require(seishun::kHistoryButton));
    game.tw.step();
    ASSERT_TRUE(open());
    EXPECT_TRUE(historyObject().path("HistoryFrame/HistoryEmpty")->activeSelf()) << "nothing read yet";
    game.tw.backend->pressKey(eng::Key::Escape);
    game.tw.step();
    EXPECT_FALSE(open());
}

TEST_F(History, OpensOnTheLatestLinesAndScrollsByWheelKeysAndDrag) {
    auto& backlog = seishun::backlog(game.world());
    // Fills the backlog directly, without playing a conversation: "行0" to "行39", the odd ones
    // without a speaker.
    for (int i = 0; i < 40; ++i) backlog.add(i % 2 == 0 ? "桐生" : "", "行" + std::to_string(i));
    game.tw.backend->pressKey(eng::Key::PageUp);
    game.tw.step();
    ASSERT_TRUE(open());
    auto& history = panel();
    const std::size_t shown = history.shown();
    ASSERT_GT(shown, 3U);
    // first() is the index of the top row. If ten rows fitted, it would be 30 here, and 30 + 10 =
    // 40.
    EXPECT_EQ(history.first() + shown, 40U) << "the latest line is at the bottom";
    EXPECT_EQ(rows().back().text, "行39");
    const std::size_t end = history.first();

    game.tw.backend->scrollWheel(1);
    game.tw.step();
    EXPECT_EQ(history.first(), end - 1) << "the wheel turned up shows an older line";
    game.tw.backend->pressKey(eng::Key::Home);
    game.tw.step();
    EXPECT_EQ(history.first(), 0U);
    EXPECT_EQ(rows().front(), (Row{"桐生", "行0"}));
    game.tw.backend->pressKey(eng::Key::Up);
    game.tw.step();
    EXPECT_EQ(history.first(), 0U) << "nothing is older than the first line";
    game.tw.backend->pressKey(eng::Key::PageDown);
    game.tw.step();
    // Page Down moves on four rows from the top, 0 to 4, which is where the drag below starts.
    EXPECT_EQ(history.first(), 4U);

    // Dragging up by three steps of the drag shows three later lines.
    game.tw.backend->setPointer({0, -40});
    game.tw.backend->pointerDown();
    game.tw.step();
    // The pointer rises by 3 * 36 + 1 = 109. At 36 a step that is three whole steps, with one unit
    // to spare so that the third is surely reached, and first() goes from 4 to 7.
    game.tw.backend->setPointer({0, -40 + 3 * 36 + 1});
    game.tw.step();
    EXPECT_EQ(history.first(), 7U);
    game.tw.backend->pointerUp();
    game.tw.step();
    EXPECT_TRUE(open()) << "a drag inside the frame does not close it";

    game.tw.backend->pressKey(eng::Key::End);
    game.tw.step();
    EXPECT_EQ(history.first(), end);
}

// Adds 50 lines more than fit, so the oldest 50 drop out. With a capacity of 200 the texts run
// from "0" to "249", and "50" to "249" remain.
TEST(Backlog, KeepsTheLatestLines) {
    seishun::Backlog backlog;
    for (std::size_t i = 0; i < seishun::Backlog::kCapacity + 50; ++i) backlog.add("", std::to_string(i));
    EXPECT_GE(seishun::Backlog::kCapacity, 200U);
    ASSERT_EQ(backlog.lines().size(), seishun::Backlog::kCapacity);
    EXPECT_EQ(backlog.lines().front().text, "50");
    EXPECT_EQ(backlog.lines().back().text, std::to_string(seishun::Backlog::kCapacity + 49));
}

// A line break starts a new line, long text wraps, and empty text still takes one line. Twenty
// half-width letters count as ten full ones, which is one too many for the nine that fit, hence
// two lines.
TEST(HistoryRows, AreAsTallAsTheirLines) {
    struct Case {
        const char* text;
        float perLine;
        int lines;
    };
    const Case cases[] = {
        {"おはよう。", 10, 1},
        {"あいうえおかきくけこさしすせそ", 10, 2},  // 15 letters, 9 to a line with room for a carried mark
        {"一行目\n二行目\n三行目", 10, 3},
        {"abcdefghijklmnopqrst", 10, 2},  // half-width letters take half the room
        {"", 10, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(seishun::HistoryPanel::linesFor(c.text, c.perLine), c.lines) << c.text;
}

} // namespace

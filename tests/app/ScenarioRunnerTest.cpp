// The scenario runner's commands and exit statuses, against a small demonstration scene: a
// label, a button that changes it, an input field, a toggle, and ways to leave the scene.
#include "app/ScenarioRunner.h"
#include "platform/JsonRecord.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using testing_support::TestWorld;

// One number, one string and one array, so that `set` can be tried on a plain field, on a slot
// such as FlagStateList[1] and on the whole array. The order of the calls in fields() is the order
// of the keys in the printed JSON.
struct DemoRecord {
    int Date = 1041;
    std::string NAME;
    std::array<std::string, 2> FlagStateList{"Null", "Null"};
    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("Date", Date);
        v("NAME", NAME);
        v("FlagStateList", FlagStateList);
    }
};

struct DemoLifetime {
    int RepeatCount = 0;
    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("RepeatCount", RepeatCount);
    }
};

// Counts its own updates into its label, so that scripts can see how many frames ran.
class FrameCounter final : public eng::Component {
public:
    void update() override { object().require<eng::Label>().text = std::to_string(++frames_); }

private:
    int frames_ = 0;
};

// Leaves for "Other" after the third release of the pointer anywhere on the screen.
class TapCounter final : public eng::Component {
public:
    void update() override {
        // The count only moves in a frame where the pointer came up, since && stops before ++ups_
        // otherwise. Testing for exactly 3 asks for the scene once, however many releases follow.
        if (world().pointer().up && ++ups_ == 3) world().loadScene("Other");
    }

private:
    int ups_ = 0;
};

// Leaves for "Other" half a second after "Go" is pressed.
class Leaver final : public eng::Component {
public:
    void leaveSoon() { startRoutine(leave()); }

private:
    // Runs over several frames: at 60 frames a second the wait of 0.5 is about 30 of them, so the
    // limit of 2 seconds in the UntilScene case leaves room.
    eng::Routine leave() {
        co_await eng::seconds(0.5);
        world().loadScene("Other");
    }
};

// `at` is relative to the parent and marks the middle of the object: Greet at 0,0 with size 200 by
// 80 covers -100 to 100 across and -40 to 40 up, which is why a press at -90,30 and a release at
// 90,-30 both hit it.
eng::Object& place(eng::World& w, const char* name, eng::Object& parent, eng::Vec2 at, eng::Vec2 size) {
    auto& o = w.create(name, &parent);
    o.localPosition = {at.x, at.y, 0};
    o.size = size;
    return o;
}

// The scripts depend on these places. 0,0 is inside Greet, 0,100 lies between Greet's top edge at
// 40 and Title's bottom edge at 150, and 300,0 and 300,100 touch nothing, so a tap there presses
// no button. Keep those gaps when adding objects. The creation order is also the order `print
// tree` shows.
void buildDemo(eng::World& w) {
    auto& canvas = w.create("Canvas");
    canvas.add<eng::Canvas>();
    canvas.size = {800, 450};
    auto& title = place(w, "Title", canvas, {0, 180}, {600, 60}).add<eng::Label>("こんにちは");
    auto& greet = place(w, "Greet", canvas, {0, 0}, {200, 80});
    greet.add<eng::Button>([&title](eng::Object&) { title.text = "押した"; });
    // A label on a child: `print text Greet` finds this one, as Greet itself has none.
    place(w, "Text", greet, {0, 0}, {200, 80}).add<eng::Label>("押す");
    place(w, "Name", canvas, {0, -100}, {300, 60}).add<eng::InputField>().onValueChanged = [&title](const std::string& text) {
        title.text = "名前:" + text;
    };
    place(w, "Sound", canvas, {250, -100}, {60, 60}).add<eng::Toggle>(false, [&title](eng::Object&, bool on) {
        title.text = on ? "on" : "off";
    });
    auto& leaver = place(w, "Go", canvas, {-250, 0}, {100, 80}).add<Leaver>();
    leaver.object().add<eng::Button>([&leaver](eng::Object&) { leaver.leaveSoon(); });
    place(w, "Clock", canvas, {300, 180}, {100, 40}).add<eng::Label>("0");
    w.find("Clock")->add<FrameCounter>();
    auto& hidden = place(w, "Hidden", canvas, {0, -180}, {100, 40});
    hidden.add<eng::Button>();
    // Hidden has a button and is switched off afterwards, so `click Hidden` is refused for being
    // inactive, not for lacking a button.
    hidden.setActive(false);
    w.create("Controller").add<TapCounter>();
}

// Buttons bound to keys, as the screens bind theirs: each says which key pressed it.
void buildKeys(eng::World& w) {
    auto& canvas = w.create("Canvas");
    canvas.add<eng::Canvas>();
    canvas.size = {800, 450};
    auto& said = place(w, "Said", canvas, {0, 180}, {600, 60}).add<eng::Label>("");
    auto bound = [&](const char* name, eng::Vec2 at, eng::Key key) {
        auto& button = place(w, name, canvas, at, {120, 60}).add<eng::Button>([&said, name](eng::Object&) { said.text = name; });
        button.keys = {key};
    };
    bound("Back", {-300, 0}, eng::Key::Escape);
    bound("Ok", {300, 0}, eng::Key::Enter);
    // Lies under the pointer at 0,0 with no key of its own. If a bound Return also tapped at the
    // pointer, Said could read "Pad" instead of "Ok", and Clock would count more than one frame.
    place(w, "Pad", canvas, {0, 0}, {120, 60}).add<eng::Button>([&said](eng::Object&) { said.text = "Pad"; });
    place(w, "Clock", canvas, {300, 180}, {100, 40}).add<eng::Label>("0");
    w.find("Clock")->add<FrameCounter>();
}

// The runner over a world with the demonstration scene loaded, and records to print and set.
class ScenarioRunnerTest : public testing::Test {
protected:
    // The load is followed by a step that brings the scene up. Clock still reads 0 after it, and
    // the frame counts in the tables start from there.
    ScenarioRunnerTest() {
        tw.world->registerScene("Demo", &buildDemo);
        tw.world->registerScene("Keys", &buildKeys);
        tw.world->registerScene("Other", [](eng::World& w) { w.create("Elsewhere").add<eng::Label>("別の場面"); });
        tw.world->loadScene("Demo");
        tw.step();
    }

    // Each call makes a new runner, but the world, the records and the streams belong to the
    // fixture. A second run in one test therefore carries on from the first, and out and err go on
    // growing.
    app::RunStatus run(const std::string& script) {
        app::RunnerHooks hooks;
        hooks.printRecord = [this] { return eng::writeRecord(record); };
        hooks.printLifetime = [this] { return eng::writeRecord(lifetime); };
        // `index` is set for a key with a slot, such as FlagStateList[1], and empty for a whole
        // field. What setRecordField returns is passed on as it is, so its refusals reach the
        // runner.
        hooks.setRecord = [this](const std::string& key, std::optional<std::size_t> index, const std::string& json) {
            return eng::setRecordField(record, key, index, json);
        };
        hooks.setLifetime = [this](const std::string& key, std::optional<std::size_t> index, const std::string& json) {
            return eng::setRecordField(lifetime, key, index, json);
        };
        hooks.screenshot = [this](eng::World&, const std::string& file, eng::ScreenSize size) -> std::optional<std::string> {
            shots.push_back(file + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
            return std::nullopt;
        };
        app::ScenarioRunner runner(*tw.backend, std::move(hooks), out, err);
        std::istringstream in(script);
        return runner.run(in);
    }

    TestWorld tw;
    DemoRecord record;
    DemoLifetime lifetime;
    std::vector<std::string> shots;
    std::ostringstream out;
    std::ostringstream err;
};

// `name` becomes part of the test's name through the lambda at the end of the table, so it must be
// unique there and hold only letters and digits.
struct ScriptCase {
    const char* name;
    std::string script;
    std::string printed;  // standard output, exactly
};

class Command : public ScenarioRunnerTest, public testing::WithParamInterface<ScriptCase> {};

// Output is compared whole, so an extra or missing line fails the case. The check for an empty
// error stream also catches a message written by a run that still ended Ok.
TEST_P(Command, IsCarriedOut) {
    EXPECT_EQ(run(GetParam().script), app::RunStatus::Ok) << err.str();
    EXPECT_EQ(out.str(), GetParam().printed);
    EXPECT_EQ(err.str(), "");
}

// The Clock values count frames. A frame lasts 1/60 second unless `dt` changes it: `wait 0.1` is 6
// frames, and with `dt 0.5` a `wait 2` is 4. `click` and a key bound to a button take one frame,
// `tap` takes two, and an unbound Return or Space taps and so takes two as well. TapUntilScene
// points at an empty spot, so its taps only feed TapCounter, which leaves at the third. In Quit
// the unknown command after `quit` brings no fault, because the run has already ended.
INSTANTIATE_TEST_SUITE_P(
    Table, Command,
    testing::Values(
        ScriptCase{"PrintScene", "print scene\n", "Demo\n"},
        ScriptCase{"Scene", "scene Other\nprint scene\nprint text Elsewhere\n", "Other\n別の場面\n"},
        ScriptCase{"Frames", "frames 3\nprint text Clock\nframes 0\nprint text Clock\n", "3\n3\n"},
        ScriptCase{"Wait", "wait 0.1\nprint text Clock\n", "6\n"},
        ScriptCase{"DtAndWait", "dt 0.5\nwait 2\nprint text Clock\n", "4\n"},
        ScriptCase{"ClickButton", "click Greet\nprint text Title\nprint text Clock\n", "押した\n1\n"},
        ScriptCase{"ClickToggle", "click Sound\nprint text Title\nclick Sound\nprint text Title\n", "on\noff\n"},
        ScriptCase{"TapAtTheButton", "pointer 0 0\ntap\nprint text Title\nprint text Clock\n", "押した\n2\n"},
        ScriptCase{"TapElsewhere", "pointer 0 100\ntap\nprint text Title\n", "こんにちは\n"},
        ScriptCase{"DownAndUpInside", "pointer -90 30\ndown\npointer 90 -30\nup\nprint text Title\n", "押した\n"},
        ScriptCase{"ReleasedOutside", "pointer 0 0\ndown\npointer 300 0\nup\nprint text Title\n", "こんにちは\n"},
        ScriptCase{"KeyPressesTheButtonBoundToIt", "scene Keys\nkey Escape\nprint text Said\nprint text Clock\n", "Back\n1\n"},
        ScriptCase{"BoundReturnPressesOnlyItsButton", "scene Keys\npointer 0 0\nkey Return\nprint text Said\nprint text Clock\n",
                   "Ok\n1\n"},
        ScriptCase{"UnboundReturnTapsAtThePointer", "pointer 0 0\nkey Return\nprint text Title\nprint text Clock\n", "押した\n2\n"},
        ScriptCase{"UnboundSpaceTapsAtThePointer", "pointer 0 0\nkey Space\nprint text Title\nprint text Clock\n", "押した\n2\n"},
        ScriptCase{"UnboundKeysRunOneFrame", "key Escape\nkey PageUp\nkey F11\nprint text Title\nprint text Clock\n", "こんにちは\n3\n"},
        ScriptCase{"Input", "input Name 太郎\nprint text Title\n", "名前:太郎\n"},
        ScriptCase{"QuotedInput", "input Name \"山田 太郎\"\nprint text Title\n", "名前:山田 太郎\n"},
        ScriptCase{"LabelBelow", "print text Greet\n", "押す\n"},
        ScriptCase{"Active", "print active Greet\nprint active Hidden\nprint active Nobody\n", "true\nfalse\nfalse\n"},
        ScriptCase{"Tree", "print tree\n",
                   "Canvas\n  Title \"こんにちは\"\n  Greet\n    Text \"押す\"\n  Name\n  Sound\n  Go\n  Clock \"0\"\n"
                   "Controller\n"},
        ScriptCase{"UntilScene", "click Go\nuntil-scene Other 2\nprint scene\n", "Other\n"},
        ScriptCase{"UntilTheCurrentScene", "until-scene Demo 0\nprint text Clock\n", "0\n"},
        ScriptCase{"TapUntilScene", "pointer 300 100\ntap-until-scene Other 5\nprint scene\n", "Other\n"},
        ScriptCase{"Set", "set Date 1073\nset NAME \"テスト 一郎\"\nset FlagStateList[1] \"Dating\"\nprint record\n",
                   "{\"Date\":1073,\"NAME\":\"テスト 一郎\",\"FlagStateList\":[\"Null\",\"Dating\"]}\n"},
        ScriptCase{"SetTakesTheRestOfTheLineAsJson", "set NAME \" \"\nset FlagStateList [\" \", \"a\\\"b\"]\nprint record\n",
                   "{\"Date\":1041,\"NAME\":\" \",\"FlagStateList\":[\" \",\"a\\\"b\"]}\n"},
        ScriptCase{"SetLifetime", "set-lifetime RepeatCount 3\nprint lifetime\n", "{\"RepeatCount\":3}\n"},
        ScriptCase{"CommentsAndBlankLines", "# a comment with an unclosed \"quote\n\n   \n  # indented\nprint scene\n", "Demo\n"},
        ScriptCase{"Quit", "print scene\nquit\nprint scene\nbogus\n", "Demo\n"}),
    [](const auto& param) { return std::string(param.param.name); });

// The first shot comes before any `screen` and so has the default size of 1280 by 720. The second
// must take the new size, and the world must report it too.
TEST_F(ScenarioRunnerTest, ScreenAndScreenshotHandTheSizeToTheBackend) {
    EXPECT_EQ(run("screenshot a.png\nscreen 640 360\nscreenshot b.png\n"), app::RunStatus::Ok) << err.str();
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png 1280x720", "b.png 640x360"}));
    EXPECT_EQ(tw.world->screenSize(), (eng::ScreenSize{640, 360}));
}

struct FaultCase {
    const char* name;
    std::string script;
    app::RunStatus status;
    std::string message;  // a fragment of the error stream
};

class Fault : public ScenarioRunnerTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(Fault, StopsWithItsStatusNamingTheLine) {
    EXPECT_EQ(run(GetParam().script), GetParam().status);
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");  // nothing after the fault runs, and faults never go to standard output
}

using app::RunStatus;
INSTANTIATE_TEST_SUITE_P(
    Table, Fault,
    testing::Values(
        FaultCase{"UnknownCommand", "# first\n\nfrobnicate now\nprint scene\n", RunStatus::ScriptError, "line 3: frobnicate now\n"},
        FaultCase{"UnclosedQuote", "input Name \"太郎\n", RunStatus::ScriptError, "line 1: input Name \"太郎\n"},
        FaultCase{"FramesNotANumber", "frames many\n", RunStatus::ScriptError, "line 1: frames many"},
        FaultCase{"NegativeFrames", "frames -1\n", RunStatus::ScriptError, "line 1: frames -1"},
        FaultCase{"ZeroDt", "dt 0\n", RunStatus::ScriptError, "line 1: dt 0"},
        FaultCase{"WaitWithoutSeconds", "wait\n", RunStatus::ScriptError, "line 1: wait"},
        FaultCase{"PointerWithOneNumber", "pointer 10\n", RunStatus::ScriptError, "line 1: pointer 10"},
        FaultCase{"TapWithArgument", "tap Greet\n", RunStatus::ScriptError, "line 1: tap Greet"},
        FaultCase{"SceneWithoutName", "scene\n", RunStatus::ScriptError, "line 1: scene"},
        FaultCase{"UntilWithBadLimit", "until-scene Other soon\n", RunStatus::ScriptError, "line 1: until-scene Other soon"},
        FaultCase{"SetWithoutValue", "set Date\n", RunStatus::ScriptError, "line 1: set Date"},
        FaultCase{"SetWithBrokenJson", "set Date {\n", RunStatus::ScriptError, "line 1: set Date {\n"},
        FaultCase{"SetWithBadKey", "set FlagStateList[x] 1\n", RunStatus::ScriptError, "line 1: set FlagStateList[x] 1"},
        FaultCase{"PrintWhat", "print everything\n", RunStatus::ScriptError, "line 1: print everything"},
        FaultCase{"KeyWithoutName", "key\n", RunStatus::ScriptError, "line 1: key\n  usage: key NAME"},
        FaultCase{"KeyUnknownToSdl", "key Nowhere\n", RunStatus::ScriptError, "line 1: key Nowhere\n  no key named 'Nowhere'"},
        FaultCase{"ClickMissing", "click Nobody\n", RunStatus::CommandFailed, "'Nobody'"},
        FaultCase{"ClickInactive", "click Hidden\n", RunStatus::CommandFailed, "'Hidden'"},
        FaultCase{"ClickWithoutButton", "frames 1\nclick Title\n", RunStatus::CommandFailed, "line 2: click Title\n  object 'Title' has no button"},
        FaultCase{"InputWithoutField", "input Greet x\n", RunStatus::CommandFailed, "'Greet' has no input field"},
        FaultCase{"InputMissing", "input Nobody x\n", RunStatus::CommandFailed, "'Nobody'"},
        FaultCase{"PrintTextMissing", "print text Nobody\n", RunStatus::CommandFailed, "'Nobody'"},
        FaultCase{"PrintTextWithoutLabel", "print text Sound\n", RunStatus::CommandFailed, "'Sound' has no label"},
        FaultCase{"UnknownScene", "scene Nowhere\n", RunStatus::CommandFailed, "'Nowhere'"},
        FaultCase{"SetRefused", "set Date \"soon\"\n", RunStatus::CommandFailed, "\"Date\""},
        FaultCase{"SetUnknownKey", "set-lifetime Nope 1\n", RunStatus::CommandFailed, "Nope"},
        FaultCase{"SetBeyondTheSlots", "set FlagStateList[2] \"Good\"\n", RunStatus::CommandFailed, "out of range"},
        FaultCase{"UntilSceneTimesOut", "until-scene Other 1\n", RunStatus::WaitTimedOut,
                  "line 1: until-scene Other 1\n  still in scene 'Demo' after 1 seconds"},
        FaultCase{"UntilSceneDefaultLimit", "dt 2\nuntil-scene Other\n", RunStatus::WaitTimedOut, "after 600 seconds"},
        FaultCase{"TapUntilSceneTimesOut", "pointer 0 0\ndt 0.5\ntap-until-scene Other 0.5\n", RunStatus::WaitTimedOut,
                  "line 3: tap-until-scene Other 0.5"}),
    [](const auto& param) { return std::string(param.param.name); });

// Both runs act on the same world, so the second press undoes the first. The small `m` shows that
// the case of the letter does not matter.
TEST_F(ScenarioRunnerTest, KeyMTogglesTheMuteAsTheWindowDoes) {
    EXPECT_EQ(run("key M\n"), RunStatus::Ok) << err.str();
    EXPECT_TRUE(tw.world->music().mute());
    EXPECT_EQ(run("key m\n"), RunStatus::Ok) << err.str();
    EXPECT_FALSE(tw.world->music().mute());
}

// Every command the runner's documentation lists is in the table that carries commands out
// and prints --help, and the other way round.
TEST(ScenarioRunnerHelp, ListsEveryDocumentedCommand) {
    std::ifstream docs(std::filesystem::path(SEISHUN_TEST_DIR) / ".." / "docs" / "runner.md");
    ASSERT_TRUE(docs) << "docs/runner.md";
    std::set<std::string> documented;
    std::string row;
    while (std::getline(docs, row)) {
        if (!row.starts_with("| `")) continue;
        // Cuts out the first cell of the table row: from "| `frames N` | ..." it keeps "`frames
        // N`".
        const std::string first = row.substr(2, row.find(" |", 2) - 2);
        // Steps from one opening backtick to the next, as a cell may list several forms: the inner
        // find reaches the closing one and the outer find starts just after it.
        for (std::size_t at = first.find('`'); at != std::string::npos; at = first.find('`', first.find('`', at + 1) + 1)) {
            const std::string form = first.substr(at + 1, first.find('`', at + 1) - at - 1);
            // Only the word before the first space counts, so "frames N" gives frames; with no
            // space, find returns npos and substr keeps the whole form. The set folds forms with
            // the same first word into one.
            documented.insert(form.substr(0, form.find(' ')));
        }
    }
    std::set<std::string> helped;
    // Each help line has two characters of margin before the command, hence the offset of 2 below.
    std::istringstream help(app::ScenarioRunner::commandHelp());
    std::getline(help, row);  // the heading
    while (std::getline(help, row)) helped.insert(row.substr(2, row.find(' ', 2) - 2));
    EXPECT_EQ(helped, documented);
    // Two empty sets would be equal as well; a known command shows that the parsing found
    // something.
    EXPECT_TRUE(helped.contains("key"));
}

TEST_F(ScenarioRunnerTest, ATimedOutWaitHasRunForItsLimit) {
    EXPECT_EQ(run("until-scene Other 0.5\nprint text Clock\n"), RunStatus::WaitTimedOut);
    // 0.5 seconds at 60 frames a second is 30 frames. Clock is read from the world because the
    // timeout stops the script before its `print` line.
    EXPECT_EQ(tw.world->find("Clock")->require<eng::Label>().text, "30");
}

TEST_F(ScenarioRunnerTest, AnOutputThatCannotBeWrittenFailsTheRun) {
    out.setstate(std::ios::badbit);  // as a full disk under a redirection leaves it
    EXPECT_EQ(run("print scene\nframes 1\n"), RunStatus::CommandFailed);
    EXPECT_NE(err.str().find("line 1: print scene"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("standard output could not be written"), std::string::npos) << err.str();
}

} // namespace

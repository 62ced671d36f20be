/*
 * Plays a conversation one line at a time. awake binds the label, stages the first line and fills
 * in the placeholders; each update then waits, types a character or moves on. messageNum is the
 * shared index into parallel per-line lists, nowTextNum counts the characters typed so far, and
 * isOneMessage separates typing from waiting for the player. nextLine records the line being left
 * before it advances and restages. Once messageNum passes the last line, control goes to the
 * controller's afterLines, and after isEndMessage is set only endBehaviour runs.
 */
#include "conversation/ConversationPresenter.h"

#include "conversation/ConversationNames.h"
#include "conversation/ConversationSceneNames.h"
#include "conversation/ConversationTemplate.h"
#include "conversation/HistoryPanel.h"
#include "conversation/NamePlate.h"
#include "conversation/ReadingControls.h"
#include "flow/Backlog.h"
#include "flow/GameKeys.h"
#include "flow/ReadLines.h"
#include "flow/ReadingModes.h"
#include "flow/SettingsStore.h"
#include "flow/StatusBox.h"
#include "flow/WaitFlasher.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Label.h"
#include "state/DataSaver_Loader.h"

#include <algorithm>

namespace seishun {

namespace {

// Filled in from the player record: this one in line texts and speaker names, the university one
// in line texts only.
constexpr std::string_view kNamePlaceholder = "ppppp";
constexpr std::string_view kUniversityPlaceholder = "qqqqq";
// Added to the label only, never to SerihuList, so the history and the auto-mode character count
// do not include it.
constexpr std::string_view kEndMark = "\u3000▼";  // an ideographic space, then the mark
constexpr float kTouchedTextSpeed = 0.01f;
// Frame durations are summed in floats; a line typed at 1/60 s a frame must not lose a frame
// to rounding.
constexpr float kTimeTolerance = 1e-6f;

static_assert(ConversationPresenter::textSpeed == GameSettings::kGameTextSpeed, "the settings' default is the game's own pace");

// Entering actors take 20 steps of 6 units from their start outside.
constexpr int kEntranceSteps = 20;

// A line without a picture leaves its actor reference empty, so a null object is an ordinary case
// for the moves.
void setX(const eng::Ref<eng::Object>& actor, float x) {
    if (eng::Object* o = actor.get()) o->localPosition.x = x;
}

void mirror(const eng::Ref<eng::Object>& actor) {
    if (eng::Object* o = actor.get()) o->localScale.x = -o->localScale.x;
}

// An index outside the list gives an empty string or 0, which the callers take as no picture, no
// bubble or no move.
template <class T>
T entry(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : T{};
}

} // namespace

// Splits the template's lines into lists that share one index; whatever adds a line later must add
// to every list.
ConversationPresenter::ConversationPresenter(const ConversationTemplate& conversation) {
    for (const auto& line : conversation.lines) {
        SerihuList.push_back(line.text);
        LeftHumans.push_back(line.left);
        RightHumans.push_back(line.right);
        BackGrounds.push_back(line.background);
        Bubblestate.push_back(line.bubble);
        Move.push_back(line.move);
        Speakers.push_back(line.speaker);
    }
}

// Falls back to the world's store while saveload refers to nothing, for example before awake has
// set it.
Mystatus& ConversationPresenter::record() const {
    DataSaver_Loader* store = saveload.get();
    if (store == nullptr) store = &saveStore(world());
    return store->Status;
}

std::string ConversationPresenter::conversationName() const { return ConversationNames::withoutClone(object().name()); }

void ConversationPresenter::awake() {
    saveload = eng::refTo(saveStore(world()));
    prepareStatusChanges();
    auto& label = world().require(kSerihuText).require<eng::Label>();
    messageText = eng::refTo(label);
    label.text.clear();
    NowTextSpeed = typingInterval();
    // Runs before HappySet because a kind may move messageNum here, and the pictures must be those
    // of the line actually shown first.
    skipLines();
    HappySet(messageNum);
    // The later lines' figures and backgrounds are made ready while the first is read.
    std::vector<std::string> pictures;
    for (const auto* list : {&LeftHumans, &RightHumans, &BackGrounds}) {
        for (const std::string& name : *list) {
            // Each picture name goes in once, however many lines use it, and empty names are left
            // out.
            if (!name.empty() && std::find(pictures.begin(), pictures.end(), name) == pictures.end()) pictures.push_back(name);
        }
    }
    world().display().preparePictures(pictures);
    const Mystatus& status = record();
    // Done once, at start-up: lines appended afterwards are shown as they are, so they must
    // already hold their final text.
    for (auto& line : SerihuList) {
        line = eng::text::replaceAll(std::move(line), kNamePlaceholder, status.NAME);
        line = eng::text::replaceAll(std::move(line), kUniversityPlaceholder, status.university);
    }
    if (flashesOnStart()) startRoutine(flasher(world()).Wait());
}

void ConversationPresenter::update() {
    if (isEndMessage) {
        endBehaviour();
        return;
    }
    // While the player reads the history or the help, the conversation waits.
    if (readingPaused()) return;
    ReadingModes& modes = readingModes(world());
    const bool skipping = modes.skipping();
    // With WaitTime at 30, thirty updates return here and typing starts on the next one; touches
    // in between are ignored. Skipping cancels the rest of the wait.
    if (WaitTime >= 1) {
        if (!skipping) {
            --WaitTime;
            return;
        }
        WaitTime = 0;
    }
    // A press on the message window's own controls is theirs alone.
    const bool touched = world().pointer().down && !ReadingControls::pressedOn(world());
    if (!isOneMessage) {
        // A read line is completed in this frame and left in the next, so skipping spends at least
        // two frames on a line.
        if (skipping && lineWasRead()) {
            typeWholeLine();
        } else {
            if (skipping) modes.stopSkipping();  // the first unread line
            // At most one character is typed a frame. At 0.05 s a character and 1/60 s a frame,
            // three frames add up to the interval, so a character appears every third frame.
            if (elapsedTime + kTimeTolerance >= NowTextSpeed) typeNextCharacter();
            elapsedTime += world().deltaTime();
            // The smaller value wins, so a touch does not slow down a player whose setting is
            // already quicker than 0.01 s. nextLine restores the setting.
            if (touched) NowTextSpeed = std::min(kTouchedTextSpeed, typingInterval());
        }
    } else if (touched || skipping || autoLineDone(modes)) {
        nextLine();
    }
    // Also reached in the frame in which nextLine leaves the last line. If afterLines appends
    // lines, messageNum already points at the first of them and typing resumes on the next update.
    if (static_cast<std::size_t>(messageNum) >= lineCount()) {
        hideBubbles();
        hideSpeaker();
        afterLines();
    }
}

void ConversationPresenter::typeNextCharacter() {
    if (static_cast<std::size_t>(messageNum) >= lineCount()) return;
    // Splits again only when the text differs from the cached one. An empty line is split each
    // time, which costs nothing.
    if (const std::string& line = SerihuList[static_cast<std::size_t>(messageNum)]; line != typingLine_ || typingCharacters_.empty()) {
        typingLine_ = line;
        typingCharacters_ = eng::text::characters(line);
    }
    const std::vector<std::string>& characters = typingCharacters_;
    eng::Label* label = messageText.get();
    if (label == nullptr) throw eng::EngineError("the line's label \"" + std::string(kSerihuText) + "\" is gone");
    if (static_cast<std::size_t>(nowTextNum) < characters.size()) label->text += characters[static_cast<std::size_t>(nowTextNum)];
    elapsedTime = 0;
    ++nowTextNum;
    // An empty line also ends here on its first call, since the count becomes 1 against 0
    // characters; only the end mark is shown.
    if (static_cast<std::size_t>(nowTextNum) >= characters.size()) {
        isOneMessage = true;
        label->text += kEndMark;
    }
}

float ConversationPresenter::typingInterval() const { return settingsStore(world()).settings().textSpeed; }

bool ConversationPresenter::readingPaused() const {
    return world().find(kHistory) != nullptr || world().find(kHelp) != nullptr;
}

bool ConversationPresenter::lineWasRead() const { return readLines(world()).wasRead(conversationName(), messageNum); }

void ConversationPresenter::typeWholeLine() {
    while (!isOneMessage && static_cast<std::size_t>(messageNum) < lineCount()) typeNextCharacter();
}

// Call it once a frame at most, and only for a finished line, because each call adds the frame's
// time. Turning auto mode off clears the timer, so turning it on again starts a full pause.
bool ConversationPresenter::autoLineDone(const ReadingModes& modes) {
    if (!modes.autoMode()) {
        autoElapsed_ = 0;
        return false;
    }
    autoElapsed_ += world().deltaTime();
    const std::size_t characters = eng::text::characterCount(entry(SerihuList, messageNum));
    return autoElapsed_ + kTimeTolerance >= ReadingModes::autoPause(settingsStore(world()).settings().autoPause, characters);
}

void ConversationPresenter::recordLine() {
    if (messageNum < 0 || static_cast<std::size_t>(messageNum) >= lineCount()) return;
    const std::string speaker = eng::text::replaceAll(entry(Speakers, messageNum), kNamePlaceholder, record().NAME);
    backlog(world()).add(speaker, SerihuList[static_cast<std::size_t>(messageNum)]);
    readLines(world()).markRead(conversationName(), messageNum);
}

void ConversationPresenter::nextLine() {
    // Must come before messageNum changes, as it files the line under the current index.
    recordLine();
    autoElapsed_ = 0;
    NowTextSpeed = typingInterval();
    nowTextNum = 0;
    ++messageNum;
    // May move messageNum further, even past the end, hence the range check before HappySet below.
    skipLines();
    if (eng::Label* label = messageText.get()) label->text.clear();
    elapsedTime = 0;
    isOneMessage = false;
    if (static_cast<std::size_t>(messageNum) < lineCount()) HappySet(messageNum);
}

void ConversationPresenter::hideBubbles() {
    eng::Object& canvas = world().require(kMessageCanvas);
    canvas.requireChild(kLeftBubble).setActive(false);
    canvas.requireChild(kRightBubble).setActive(false);
}

void ConversationPresenter::hideSpeaker() { world().require(kMessageCanvas).requireChild(kNamePlate).require<NamePlate>().hide(); }

// Bublin has to run before showSpeaker, which reads the bubbles' active state to choose the
// plate's side.
void ConversationPresenter::HappySet(int line) {
    summon(line);
    Bublin(line);
    BackGroundmaker(line);
    showSpeaker(line);
}

void ConversationPresenter::showSpeaker(int line) {
    eng::Object& canvas = world().require(kMessageCanvas);
    const bool leftBubble = canvas.requireChild(kLeftBubble).activeSelf();
    const bool rightBubble = canvas.requireChild(kRightBubble).activeSelf();
    const PlateSide side = rightBubble && !leftBubble ? PlateSide::Right : PlateSide::Left;
    const std::string name = eng::text::replaceAll(entry(Speakers, line), kNamePlaceholder, record().NAME);
    canvas.requireChild(kNamePlate).require<NamePlate>().show(name, side);
}

// Replaces both actors on every line, even if the pictures are unchanged. Entering actors are
// created at their starting place, 250 + 120 = 370 units from the centre, so they do not flash up
// at their final place first.
void ConversationPresenter::summon(int line) {
    eng::World& w = world();
    eng::Object& humans = w.require(kHumanCanvas);
    for (eng::Object* actor : humans.children()) w.destroy(*actor);

    const int move = entry(Move, line);
    float leftX = -kActorX;
    float rightX = kActorX;
    switch (move) {
    case 1:
        leftX = -(kActorX + AppearancePosition);
        break;
    case 2:
        rightX = kActorX + AppearancePosition;
        break;
    case 3:
        leftX = -(kActorX + AppearancePosition);
        rightX = kActorX + AppearancePosition;
        break;
    default:
        break;
    }
    // Holds back the typing while actors move; other move values leave WaitTime as it is.
    if (move >= 1 && move <= 6) WaitTime = MoveWaitTime;

    auto make = [&](const std::string& picture, float x) -> eng::Ref<eng::Object> {
        if (picture.empty()) return {};
        eng::Object* actor = w.instantiate(picture, &humans, eng::Vec3{x, kActorY, 0});
        return actor != nullptr ? actor->ref() : eng::Ref<eng::Object>();
    };
    lefter = make(entry(LeftHumans, line), leftX);
    righter = make(entry(RightHumans, line), rightX);
    mirror(righter);
    startRoutine(humanmove(move));
}

eng::Routine ConversationPresenter::humanmove(int move) {
    const float inside = kActorX;
    const float outside = kActorX + AppearancePosition;
    switch (move) {
    case 1:
    case 2:
    case 3:
        // The left actor goes from -370 to -256 in steps of 6 (p = 0 to 19); the assignment after
        // the loop puts it exactly at -250. The right actor mirrors this.
        for (int p = 0; p < kEntranceSteps; ++p) {
            if (move != 2) setX(lefter, -outside + kMoveStep * static_cast<float>(p));
            if (move != 1) setX(righter, outside - kMoveStep * static_cast<float>(p));
            co_await eng::seconds(kMoveInterval);
        }
        if (move != 2) setX(lefter, -inside);
        if (move != 1) setX(righter, inside);
        break;
    case 4:
    case 5:
    case 6:
        // Negates the scale that summon already negated, so the picture is back to its unmirrored
        // form.
        if (move == 5) mirror(righter);  // the right actor turns away before leaving
        // The last step (p = 59) leaves an actor 250 + 354 = 604 units from the centre. It still
        // exists there until the next summon destroys it.
        for (int p = 0; p < kExitSteps; ++p) {
            if (move != 5) setX(lefter, -inside - kMoveStep * static_cast<float>(p));
            if (move != 4) setX(righter, inside + kMoveStep * static_cast<float>(p));
            co_await eng::seconds(kMoveInterval);
        }
        break;
    default:
        break;
    }
}

void ConversationPresenter::Bublin(int line) {
    const int state = entry(Bubblestate, line);
    // Any other value keeps the bubbles of the line before, and the name plate then follows those.
    if (state < 0 || state > 3) return;
    eng::Object& canvas = world().require(kMessageCanvas);
    canvas.requireChild(kLeftBubble).setActive(state == 1 || state == 3);
    canvas.requireChild(kRightBubble).setActive(state == 2 || state == 3);
}

void ConversationPresenter::BackGroundmaker(int line) {
    eng::World& w = world();
    eng::Object& canvas = w.require(kBackGroundCanvas);
    for (eng::Object* old : canvas.children()) w.destroy(*old);
    const std::string picture = entry(BackGrounds, line);
    eng::Object* made = picture.empty() ? nullptr : w.instantiate(picture, &canvas, eng::Vec3{0, 0, 0});
    back = made != nullptr ? made->ref() : eng::Ref<eng::Object>();
}

// Seven messages give three lines of 3, 3 and 1 messages, and the result is 3; no messages append
// nothing and return 0.
int ConversationPresenter::appendRewardLines(const std::vector<std::string>& messages) {
    const std::string left = LeftHumans.empty() ? std::string() : LeftHumans.back();
    const std::string right = RightHumans.empty() ? std::string() : RightHumans.back();
    const std::string background = BackGrounds.empty() ? std::string() : BackGrounds.back();
    constexpr std::size_t kPerLine = 3;
    int appended = 0;
    for (std::size_t first = 0; first < messages.size(); first += kPerLine) {
        std::string line;
        for (std::size_t i = first; i < messages.size() && i < first + kPerLine; ++i) {
            if (i > first) line += "\n";
            line += messages[i];
        }
        SerihuList.push_back(std::move(line));
        LeftHumans.push_back(left);
        RightHumans.push_back(right);
        BackGrounds.push_back(background);
        // No bubble, no move and no speaker: the reward lines read as narration. Every list gets
        // its entry here to stay in step with SerihuList.
        Bubblestate.push_back(0);
        Move.push_back(0);
        Speakers.emplace_back();
        ++appended;
    }
    return appended;
}

} // namespace seishun

/*
 * Types the battle's messages out page by page and, once the last page is released, moves the
 * battle on or settles its outcome. Each frame, update runs typeOn until the page is complete and
 * readOn after that, both timed by the one elapsedTime. The last release leads to dismissed, which
 * reads the controller's flag and either sets the next state or calls won, lost or escaped.
 * SetMessage restarts the cycle and needs the label that awake looks up first.
 */
#include "battle/Message.h"

#include "battle/BattleRules.h"
#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "battle/Subjects.h"
#include "flow/AudioTry.h"
#include "flow/StatusBox.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Label.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"
#include "state/ExamResults.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <cmath>

namespace seishun {

namespace {

constexpr const char* kPageMark = "  ▼";
constexpr float kExperienceLow = 50;  // the draw behind a beaten opponent's experience
constexpr float kExperienceHigh = 150;
// The dragon is worth five points on the two university exams.
constexpr int kBonusOpponent = 2;
constexpr int kBonusScore = 5;

template <class T>
void eraseAt(std::vector<T>& list, std::size_t index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace

// ---- Creation ----------------------------------------------------------------------------------

void Message::awake() {
    eng::Object* icon = object().path(kClickIconPath);
    if (icon == nullptr) throw eng::EngineError(std::string("the message window has no click icon at ") + kClickIconPath);
    clickIcon = icon->ref();
    icon->setActive(false);
    auto* text = object().getInChildren<eng::Label>(true);
    if (text == nullptr) throw eng::EngineError("the message window has no text");
    messageText = eng::refTo(*text);
    text->text.clear();
    SetMessage(allMessage);
    panel().setActive(false);
    battle = eng::refTo(world().require(kBattleManager).require<MainBattle>());
}

eng::Object& Message::panel() const {
    if (eng::Object* p = object().childAt(0)) return *p;
    throw eng::EngineError("the message window has no panel");
}

eng::Label& Message::label() const {
    if (eng::Label* l = messageText.get()) return *l;
    throw eng::EngineError("the message window has no text");
}

MainBattle& Message::controller() {
    if (!battle) battle = eng::refTo(world().require(kBattleManager).require<MainBattle>());
    return *battle;
}

Mystatus& Message::record() {
    saveload = eng::refTo(saveStore(world()));
    return saveload->Status;
}

// ---- Messages ----------------------------------------------------------------------------------

void Message::SetMessagePanel(const std::string& message) {
    // The mark is added to the end of the whole text, so with several pages only the last one
    // shows it: "A<>B" ends with the page "B  ▼".
    SetMessage(message + kPageMark);
    panel().setActive(true);
}

void Message::SetMessage(const std::string& message) {
    allMessage = message;
    splitMessage = eng::text::splitPages(message, splitString);
    messageNum = 0;
    nowTextNum = 0;
    label().text.clear();
    isOneMessage = false;
    isEndMessage = false;
}

void Message::DestroyMessage() { panel().setActive(false); }

void Message::update() {
    // This component sits above the panel it hides, so update can go on after a dismissal;
    // isEndMessage keeps the finished text from being typed again.
    if (isEndMessage || allMessage.empty()) return;
    if (!isOneMessage) {
        typeOn();
    } else {
        readOn();
    }
}

void Message::typeOn() {
    const auto characters = eng::text::characters(splitMessage.at(static_cast<std::size_t>(messageNum)));
    const int length = static_cast<int>(characters.size());
    // At most one character is typed per frame, because the timer returns to zero instead of
    // keeping the excess: at 0.1 seconds per character, a frame of 0.25 seconds still adds one.
    if (elapsedTime >= textSpeed) {
        if (nowTextNum < length) label().text += characters[static_cast<std::size_t>(nowTextNum)];
        elapsedTime = 0;
        ++nowTextNum;
        if (nowTextNum >= length) isOneMessage = true;
    }
    elapsedTime += world().deltaTime();
    if (world().pointer().down) {
        for (int k = nowTextNum; k < length; ++k) label().text += characters[static_cast<std::size_t>(k)];
        nowTextNum = length;
        isOneMessage = true;
    }
}

void Message::readOn() {
    elapsedTime += world().deltaTime();
    if (elapsedTime >= clickFlashTime) {
        if (eng::Object* icon = clickIcon.get()) icon->setActive(!icon->activeSelf());
        elapsedTime = 0;
    }
    if (!world().pointer().up) return;
    nowTextNum = 0;
    ++messageNum;
    label().text.clear();
    if (eng::Object* icon = clickIcon.get()) icon->setActive(false);
    elapsedTime = 0;
    isOneMessage = false;
    // messageNum is already the next page's index: with two pages, the first release makes it 1
    // and typing resumes, the second makes it 2 and the message ends.
    if (messageNum < static_cast<int>(splitMessage.size())) return;
    saveload = eng::refTo(saveStore(world()));
    // Set before dismissed, so that a message started during that call, which clears this mark in
    // SetMessage, is not marked as finished afterwards.
    isEndMessage = true;
    dismissed();
}

// ---- Dismissal ---------------------------------------------------------------------------------

void Message::dismissed() {
    MainBattle& b = controller();
    // The three outcomes return directly, as they close the panel or load a scene themselves; the
    // other states go on to DestroyMessage below.
    switch (b.flag) {
    case MainBattle::kAttackAnnounced:
        b.flag = MainBattle::kAttackResolved;
        b.once = 1;
        break;
    case MainBattle::kCounterAnnounced:
    case MainBattle::kEscapeFailed:
        b.flag = MainBattle::kCounterResolved;
        b.once = 1;
        break;
    case MainBattle::kTalking:
        b.flag = MainBattle::kBackToMenu;
        break;
    case MainBattle::kEscaped:
        return escaped();
    case MainBattle::kDefended:
        b.flag = MainBattle::kTimeCheck;
        b.once = 1;
        break;
    case MainBattle::kBeaten:
        return won();
    case MainBattle::kLost:
        return lost();
    case MainBattle::kNoMental:
        b.flag = MainBattle::kWaiting;
        b.ProduceFirst();
        break;
    case MainBattle::kMoveAnnounced:
        b.flag = MainBattle::kMoveResolved;  // the move's command left the pending mark set
        break;
    default:
        break;
    }
    DestroyMessage();
}

void Message::won() {
    MainBattle& b = controller();
    b.flag = MainBattle::kOver;
    b.once = 0;
    Mystatus& s = record();
    const bool universityExam = s.Date == calendar::CommonTestDay || s.Date == calendar::SecondStageDay;
    // Both tests must hold for the bonus: opponent 2 on either exam day adds 5, while opponent 2
    // on another day, or a different opponent, adds 1.
    s.score += universityExam && b.enemyID == kBonusOpponent ? kBonusScore : 1;
    Exp();
    // With no maze in progress at all (no monster left in the lists) the exam ends here too,
    // rather than sending the student into a fresh maze of the same date.
    if (s.Edate.size() <= 1) {
        // The beaten monster is removed only further down, so a list of one entry also ends the
        // exam here; with three entries, two remain and the maze goes on.
        ExamResults::finishExam(s);
        MusicChanger();
        world().loadScene(kConversationScene);
        return;
    }
    EnemyBeat(s.BattleEnemyNumber);
    // The removal shifts the later indexes, so the old number could now mean another monster;
    // EnemyBeat refuses -1.
    s.BattleEnemyNumber = -1;
    world().loadScene(kMazeScene);
    DestroyMessage();
}

void Message::lost() {
    MainBattle& b = controller();
    Mystatus& s = record();
    s.Edate.clear();
    s.EPosission.clear();
    s.ESprite.clear();
    s.Ebehave.clear();
    b.flag = MainBattle::kWaiting;
    b.once = 0;
    examResult();
    DestroyMessage();
}

void Message::escaped() {
    // With monsters still listed, the lists stay untouched and the maze resumes; an empty list
    // leaves no maze to return to, so the exam is judged.
    if (record().Edate.empty()) return examResult();
    world().loadScene(kMazeScene);
    DestroyMessage();
}

void Message::examResult() {
    ExamResults::judge(record());
    MusicChanger();
    world().loadScene(kConversationScene);
}

void Message::Exp() {
    const float gain = BattleRules::experienceGain(world().random().range(kExperienceLow, kExperienceHigh));
    // The feature is a float cut to a whole subject code, 2.0 giving 2; a code without a subject
    // earns nothing.
    const Subject* subject = subjectOf(static_cast<int>(std::trunc(controller().enemyFTR)));
    if (subject != nullptr) record().*(subject->experience) += gain;
}

void Message::EnemyBeat(int ENENUM) {
    Mystatus& s = record();
    // The shortest list sets the limit, so an accepted index exists in all four: with sizes 4, 4,
    // 3 and 4, index 3 is refused and nothing is erased.
    const std::size_t held = std::min({s.EPosission.size(), s.ESprite.size(), s.Edate.size(), s.Ebehave.size()});
    if (ENENUM < 0 || static_cast<std::size_t>(ENENUM) >= held) {
        world().log().error("no monster " + std::to_string(ENENUM) + " in the maze lists; none is removed");
        return;
    }
    const auto index = static_cast<std::size_t>(ENENUM);
    // A monster has the same index in each list, so all four must lose that entry or the remaining
    // ones would no longer match.
    eraseAt(s.EPosission, index);
    eraseAt(s.ESprite, index);
    eraseAt(s.Edate, index);
    eraseAt(s.Ebehave, index);
}

void Message::MusicChanger() {
    Audio = eng::refTo(musicPlayer(world()));
    Audio->DailySoundPlay();
}

} // namespace seishun

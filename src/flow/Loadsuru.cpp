/*
 * Drives the choice between the stored student and a new one by showing and hiding buttons. On
 * "GameManager", start() lays out the first choice; after that each press runs OnClick on the
 * pressed button's own copy, which matches the button's name. Continuing loads the record and
 * moves on to the next scene. Beginning loads the initial record, adjusts its subjects, then asks
 * for a name through a message. The step that follows a message is kept in the manager's flag, so
 * the copies set it there and not on themselves.
 */
#include "flow/Loadsuru.h"

#include "flow/AudioTry.h"
#include "flow/ErrorNotice.h"
#include "flow/LoadSceneNames.h"
#include "flow/MessageL.h"
#include "flow/Name.h"
#include "flow/StatusBox.h"
#include "platform/World.h"
#include "platform/widgets/Label.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "state/DateCaption.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <optional>
#include <string>

namespace seishun {

namespace {

constexpr const char* kAskNameMessage = "君の名前は？ ▼";
constexpr const char* kGameStartMessage = "ゲームスタート！ ▼";
constexpr const char* kContinueFailed =
    "続きのデータを読み込めませんでした。\nセーブデータのファイルは消さずにそのまま残してあります。";
constexpr float kBeginningRise = 100;
constexpr const char* kOverwriteQuestion = "新しい学生ではじめますか？\n（保存された学生は上書きされます）";
constexpr const char* kStoredUnreadable = "保存された学生を読み込めません";

// Showing or hiding a scene object that is gone stops the press, as a missing object does.
eng::Object& need(const eng::Ref<eng::Object>& ref, const char* what) {
    eng::Object* o = ref.get();
    if (o == nullptr) throw eng::EngineError(std::string("the scene object ") + what + " is missing");
    return *o;
}
void show(const eng::Ref<eng::Object>& ref, const char* what) { need(ref, what).setActive(true); }
void hide(const eng::Ref<eng::Object>& ref, const char* what) { need(ref, what).setActive(false); }

void setLabel(eng::Object& object, const char* child, std::string text) {
    object.requireChild(child).require<eng::Label>().text = std::move(text);
}

// "Name 1年 4月 1週目" of the stored student, read without taking it.
std::string storedStudentCaption(const DataSaver_Loader& store) {
    const std::optional<Mystatus> stored = store.PeekPlayerData();
    // A record that cannot be read only changes the caption: the button stays, and confirming it
    // still tries to load.
    if (!stored) return kStoredUnreadable;
    const std::string date = dateCaption(stored->Date);
    return stored->NAME.empty() ? date : stored->NAME + "　" + date;
}

// Steps by repeat count: 0 gives 0, 1-2 give 1, 3-5 give 3, 6-10 give 5, and 11 or more give 10.
// The tests run from the top down, so their order matters.
int repeatBonus(int repeatCount) {
    if (repeatCount > 10) return 10;
    if (repeatCount >= 6) return 5;
    if (repeatCount >= 3) return 3;
    if (repeatCount >= 1) return 1;
    return repeatCount;
}

// At least 1 even with no finished character; 5 to 9 give 2 and 10 or more give 3.
int friendsBonus(long finishedCharacters) {
    if (finishedCharacters <= 4) return 1;
    if (finishedCharacters <= 9) return 2;
    return 3;
}

// Also at least 1: 2-3 careers give 2, 4-6 give 4, 7-9 give 5, and more give 6.
int careersBonus(long reachedCareers) {
    if (reachedCareers <= 1) return 1;
    if (reachedCareers <= 3) return 2;
    if (reachedCareers <= 6) return 4;
    if (reachedCareers <= 9) return 5;
    return 6;
}

} // namespace

void Loadsuru::start() {
    if (object().name() != kGameManager) return;
    bigsave = &recordsStore(world());
    saveload = save = &saveStore(world());
    show(Beginning, kBeginningButton);
    show(HaikeiGreen, kChoicePanel);
    if (bigsave->BigData.SaveOrNot) {
        show(Continue, kContinueButton);
        // Who the stored student is, and that beginning anew replaces them.
        setLabel(need(Continue, kContinueButton), kStoredStudentLabel, storedStudentCaption(*saveload));
        setLabel(need(Byes, kBeginningYes), kQuestionLabel, kOverwriteQuestion);
    } else {
        // Later code must expect this reference to be empty, because need() throws on a missing
        // object.
        world().destroy(need(Continue, kContinueButton));
        need(Beginning, kBeginningButton).localPosition.y += kBeginningRise;
    }
}

Loadsuru& Loadsuru::manager() const { return world().require(kGameManager).require<Loadsuru>(); }

void Loadsuru::showMessage(std::string_view message) const {
    world().require(kMessageUI).require<MessageL>().SetMessagePanel(std::string(message));
}

void Loadsuru::OnClick() {
    // The copies on the buttons leave start() early, so the pointers are taken here at each press.
    Name = &world().require(kGameManager).require<::seishun::Name>();
    saveload = save = &saveStore(world());
    bigsave = &recordsStore(world());
    const bool stored = bigsave->BigData.SaveOrNot;
    const std::string& pressed = object().name();
    if (pressed == kContinueButton) {
        hide(Continue, kContinueButton);
        hide(Beginning, kBeginningButton);
        show(Cyes, kContinueYes);
        show(Cno, kContinueNo);
    } else if (pressed == kContinueNo) {
        backToFirstChoice();
    } else if (pressed == kContinueYes) {
        // A save file that cannot be read stops here: the player is told and stays in this scene,
        // back at the first choice.
        try {
            saveload->LoadPlayerData();
        } catch (const eng::EngineError& e) {
            world().log().error(e.what());
            // The notice acts on the manager, if that still exists when the player goes on.
            ErrorNotice::show(world(), kContinueFailed, [manager = eng::refTo(manager())] {
                if (Loadsuru* m = manager.get()) m->backToFirstChoice();
            });
            // Without this return a failed load would go on to the daily music and the next scene.
            return;
        }
        musicPlayer(world()).DailySoundPlay();
        world().loadScene(kNaniwoScene);
    } else if (pressed == kBeginningButton) {
        // "Continue" was removed at the start when there is no stored student.
        if (eng::Object* c = Continue.get()) c->setActive(false);
        hide(Beginning, kBeginningButton);
        show(Byes, kBeginningYes);
        show(Bno, kBeginningNo);
    } else if (pressed == kBeginningNo) {
        // With no stored student the button was destroyed, and show() would throw.
        if (stored) show(Continue, kContinueButton);
        show(Beginning, kBeginningButton);
        hide(Byes, kBeginningYes);
        hide(Bno, kBeginningNo);
    } else if (pressed == kBeginningYes) {
        // The adjustments below add to the values already in the record, so the initial data must
        // be loaded first.
        saveload->LoadInitialData();
        RandomBuff();
        if (bigsave->BigData.challengemode) StatusChanger();
        hide(Byes, kBeginningYes);
        hide(Bno, kBeginningNo);
        hide(HaikeiGreen, kChoicePanel);
        // From here a new student is being named: there is no way back to the menu.
        if (eng::Object* back = Back.get()) back->setActive(false);
        Namae();
    } else if (pressed == kNameNo) {
        hide(Nyes, kNameYes);
        hide(Nno, kNameNo);
        hide(HaikeiGreen, kChoicePanel);
        Namae();
    } else if (pressed == kNameYes) {
        hide(Nyes, kNameYes);
        hide(Nno, kNameNo);
        manager().flag = kStartGame;
        hide(HaikeiGreen, kChoicePanel);
        showMessage(kGameStartMessage);
    } else if (pressed == kDecideButton) {
        Name->EndText();
    } else if (pressed == kBackButton) {
        world().loadScene(kMenuScene);
    }
}

void Loadsuru::backToFirstChoice() {
    if (recordsStore(world()).BigData.SaveOrNot) show(Continue, kContinueButton);
    show(Beginning, kBeginningButton);
    hide(Cyes, kContinueYes);
    hide(Cno, kContinueNo);
}

void Loadsuru::Namae() {
    // The flag is in place before the message goes up, so whatever follows the message finds it
    // set.
    manager().flag = kShowNameInput;
    showMessage(kAskNameMessage);
}

void Loadsuru::NameSelect() {
    // The panel was hidden while the name was asked for, and the question needs it back.
    show(HaikeiGreen, kChoicePanel);
    show(Nyes, kNameYes);
    show(Nno, kNameNo);
}

void Loadsuru::RandomBuff() {
    Mystatus& student = saveStore(world()).Status;
    // One roll per subject: 49 gives +4, -37 gives -3, and the 19 values from -9 to 9 give 0.
    for (float* subject : {&student.Japanese, &student.Math, &student.English, &student.Science, &student.Social}) {
        // -50..49 divided by ten, cut towards zero: -5 only for -50.
        const int r = world().random().range(-50, 50);
        *subject += static_cast<float>(r / 10);
    }
}

void Loadsuru::StatusChanger() {
    const MostBiggestData& records = recordsStore(world()).BigData;
    const long finished = std::count(records.FlagStateList.begin(), records.FlagStateList.end(), true);
    const long careers = std::count(records.SinroStateList.begin(), records.SinroStateList.end(), true);
    // A repeat count of 4, 7 finished characters and 5 careers give 3 + 2 + 4 = 9, added to each
    // subject in full.
    const int bonus = repeatBonus(records.RepeatCount) + friendsBonus(finished) + careersBonus(careers);
    Mystatus& student = saveStore(world()).Status;
    for (float* subject : {&student.Japanese, &student.Math, &student.English, &student.Science, &student.Social}) {
        *subject += static_cast<float>(bonus);
    }
}

} // namespace seishun

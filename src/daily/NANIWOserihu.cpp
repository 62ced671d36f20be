/*
 * Runs the screen where the player picks what to do with the week. The start hook fixes what
 * depends on the record: background, figure, message and the classmates on offer. Each frame then
 * types the message and, once it is complete, hands presses to onTap, which opens the menu or
 * diverts to another scene; from the menu, OnClick switches panels or leaves the screen. The
 * record is the channel to the next scene: MovieName, ConvName and the DELTA fields must be
 * written before loadScene, while HP, MENTAL and the scores themselves are not changed here.
 */
#include "daily/NANIWOserihu.h"

#include "collection/Human.h"
#include "daily/NaniwoNames.h"
#include "flow/StatusBox.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "state/AnimationNames.h"
#include "state/BiggestSave.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"
#include "state/FlagStates.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace seishun {

namespace {

constexpr const char* kUsualMessage = "何をしようかな";
constexpr const char* kExamMessage = "今日はテストだぞ！！！";
constexpr const char* kSecondStageMessage = "今日は２次試験だぞ！！！！！";
constexpr const char* kCommonTestMessage = "今日は共通テストだぞ！！！！";
constexpr const char* kNoStrengthMessage = "何もする気がおきないな\n今日は学校休むか";

constexpr float kFastTextSpeed = 0.01f;

// The punishment for leaving the last game without the save button.
constexpr const char* kPunishment = "InCorrectSave";

// The figure slides from x -370 to -250 in twenty steps of 6 points, 0.01 s apart.
constexpr float kFigureStartX = -370;
constexpr float kFigureEndX = -250;
constexpr float kFigureY = 42;
constexpr float kFigureStep = 6;
constexpr int kFigureSteps = 20;
constexpr double kFigureStepTime = 0.01;

// Characters who are never sought out through the people menu: they only come by chance or
// through dated events.
constexpr std::array<std::string_view, 6> kNotOffered = {"Oharai", "Sakura", "Nagasaki", "Sandwich", "Josco", kNoCharacter};

// The background tells the kind of week at a glance.
constexpr const char* kUsualBackground = "BackGround/Classroom";
constexpr const char* kExamBackground = "BackGround/ExamHall";
constexpr const char* kNoStrengthBackground = "BackGround/NightRoom";

template <std::size_t N>
bool isOneOf(std::string_view value, const std::array<std::string_view, N>& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An empty reference is passed over, so a panel the scene does not provide simply has no effect.
void setShown(const eng::Ref<eng::Object>& panel, bool shown) {
    if (eng::Object* o = panel.get()) o->setActive(shown);
}

void destroyButton(eng::World& world, const eng::Ref<eng::Object>& button) {
    if (eng::Object* o = button.get()) world.destroy(*o);
}

// Looks for the image on the picture child, or on the button itself when it has no such child, and
// throws if there is none. A missing caption is tolerated, and a character without a display name
// is shown by its key.
void showPicture(const eng::Ref<eng::Object>& button, const std::string& character) {
    eng::Object* o = button.get();
    if (o == nullptr) return;
    eng::Object* holder = o->child(naniwo::kPicture);
    auto* image = (holder != nullptr ? holder : o)->get<eng::Image>();
    if (image == nullptr) throw eng::EngineError("people button '" + o->name() + "' has no picture");
    image->picture = "NewConv/" + character;
    if (eng::Object* caption = o->child(naniwo::kCaption)) {
        caption->require<eng::Label>().text = characterName(o->world(), character).value_or(character);
    }
}

// The list must not be empty. Erasing the drawn name keeps a later draw from offering the same
// entry again; with three names the index is 0, 1 or 2.
std::string drawCandidate(eng::Random& random, std::vector<std::string>& candidates) {
    const int index = random.range(0, static_cast<int>(candidates.size()));
    std::string chosen = candidates[static_cast<std::size_t>(index)];
    candidates.erase(candidates.begin() + index);
    return chosen;
}

} // namespace

NANIWOserihu::NANIWOserihu()
    : naniwosiyoukana(kUsualMessage), ExamDay(calendar::ExamDay.begin(), calendar::ExamDay.end()) {}

ConversationLeads NANIWOserihu::conversationLeads() {
    return {{kPunishment, "the punishment for leaving without saving", ""}};
}

// Falls back to the world's store while the cached reference is empty, as it is until start has
// run.
Mystatus& NANIWOserihu::status() const {
    DataSaver_Loader* store = saveload.get();
    return store != nullptr ? store->Status : saveStore(world()).Status;
}

BiggestSave& NANIWOserihu::records() const {
    BiggestSave* store = bigsave.get();
    return store != nullptr ? *store : recordsStore(world());
}

// ---- Scene start -------------------------------------------------------------------------------

void NANIWOserihu::start() {
    eng::World& w = world();
    saveload = eng::refTo(saveStore(w));
    bigsave = eng::refTo(recordsStore(w));
    const Mystatus& s = status();
    const bool examDay = std::find(ExamDay.begin(), ExamDay.end(), s.Date) != ExamDay.end();
    // A MENTAL of 0 is tested before the exam day, here and for the figure below, and its message
    // is assigned last. The three therefore agree when a student without strength reaches an exam
    // week.
    w.require(naniwo::kBackground).require<eng::Image>().picture =
        s.MENTAL == 0 ? kNoStrengthBackground : examDay ? kExamBackground : kUsualBackground;

    auto& label = w.require(naniwo::kSerihuText).require<eng::Label>();
    messageText = eng::refTo(label);
    // The typewriter only appends, so text already in the label would stay in front of the
    // message.
    label.text.clear();

    const std::string& figure = s.MENTAL == 0 ? PlayerBad : examDay ? Teacher : Player;
    eng::Object* made = w.instantiate(figure, &w.require(naniwo::kHumanCanvas), eng::Vec3{kFigureStartX, kFigureY, 0});
    // If no figure was made, PLAYER stays empty and the slide runs without moving anything.
    PLAYER = made != nullptr ? made->ref() : eng::Ref<eng::Object>();
    startRoutine(appear());

    ChoosePeople();

    // The two special messages replace the general one, and only for dates that are also in
    // ExamDay, because their checks sit inside this branch.
    if (examDay) {
        naniwosiyoukana = kExamMessage;
        if (s.Date == calendar::SecondStageDay) naniwosiyoukana = kSecondStageMessage;
        if (s.Date == calendar::CommonTestDay) naniwosiyoukana = kCommonTestMessage;
    }
    if (s.MENTAL == 0) naniwosiyoukana = kNoStrengthMessage;
    // Split only now that the final message is chosen. Typing goes by these pieces because single
    // bytes of the Japanese text would not be whole characters.
    messageCharacters_ = eng::text::characters(naniwosiyoukana);
}

// PLAYER is looked up again after each wait, so the slide survives the figure being destroyed in
// between.
eng::Routine NANIWOserihu::appear() {
    co_await eng::seconds(kFigureStepTime);
    for (int k = 0; k < kFigureSteps; ++k) {
        if (eng::Object* figure = PLAYER.get()) figure->localPosition = {kFigureStartX + kFigureStep * static_cast<float>(k), kFigureY, 0};
        if (k + 1 < kFigureSteps) co_await eng::seconds(kFigureStepTime);
    }
    // The last pass (k = 19) sets -370 + 6 * 19 = -256 and skips its wait, so the figure goes on
    // to exactly -250 in the same turn.
    if (eng::Object* figure = PLAYER.get()) figure->localPosition = {kFigureEndX, kFigureY, 0};
}

// ---- Each frame ----------------------------------------------------------------------------------

void NANIWOserihu::update() {
    eng::Label* label = messageText.get();
    // A text of no characters is shown at once (the loop below would never finish it).
    if (!isOneMessage && messageCharacters_.empty()) isOneMessage = true;
    // Resetting elapsedTime ends the loop after one character, so a frame adds at most one however
    // long it took. At 60 frames a second the fast speed of 0.01 s therefore means one character
    // per frame.
    while (!isOneMessage && elapsedTime >= NowTextSpeed) {
        if (label != nullptr) label->text += messageCharacters_[static_cast<std::size_t>(nowTextNum)];
        elapsedTime = 0;
        ++nowTextNum;
        if (static_cast<std::size_t>(nowTextNum) >= messageCharacters_.size()) isOneMessage = true;
    }
    elapsedTime += world().deltaTime();

    const bool pressed = world().pointer().down;
    // A press during typing only speeds up the rest of the message. The tap counts once the text
    // is complete, which includes a press in the very frame that adds the last character.
    if (pressed) NowTextSpeed = kFastTextSpeed;
    if (isOneMessage && pressed) onTap();
}

void NANIWOserihu::onTap() {
    eng::World& w = world();
    Mystatus& s = status();
    // Tested before the punishment, so a student with no MENTAL left takes this road even when
    // both apply.
    if (s.MENTAL == 0) {
        s.MovieName = kShutInAnime;
        w.loadScene(kMovieScene);
        return;
    }
    if (records().BigData.CorrectSaveFlag == SaveFlag::Punishment) {
        s.ConvName = kPunishment;
        w.loadScene(kConversationScene);
        return;
    }
    eng::Object& all = w.require(naniwo::kAllData);
    all.requireChild(naniwo::kMessageCanvas).setActive(false);
    all.requireChild(naniwo::kSelectCanvas).setActive(true);
    // Presses on the menu buttons also arrive here through update. Without this flag each of them
    // would show the main menu again on top of the subject or people menu.
    if (Flag) {
        FirstProduce();
        Flag = false;
    }
}

// ---- Menu ----------------------------------------------------------------------------------------

void NANIWOserihu::OnClick(eng::Object& pressed) {
    eng::World& w = world();
    const std::string& name = pressed.name();
    if (name == naniwo::kStudy) {
        FirstDestroy();
        SecondProduce();
    } else if (name == naniwo::kMovement) {
        FirstDestroy();
        UrotukisProduce();
    } else if (name == naniwo::kBack1) {
        SecondDestroy();
        FirstProduce();
    } else if (name == naniwo::kBack2) {
        UrotukisDestroy();
        FirstProduce();
    } else if (name == naniwo::kStudyJapanese) {
        // CaseStudy also stores MovieName and the stamina and mind changes, so it has to run
        // before the scene is loaded. Only the gain it returns differs by subject: it goes to the
        // pressed subject's field.
        status().DELTAJapanese = CaseStudy();
        w.loadScene(kMovieScene);
    } else if (name == naniwo::kStudyMath) {
        status().DELTAMath = CaseStudy();
        w.loadScene(kMovieScene);
    } else if (name == naniwo::kStudyScience) {
        status().DELTAScience = CaseStudy();
        w.loadScene(kMovieScene);
    } else if (name == naniwo::kStudySocial) {
        status().DELTASocial = CaseStudy();
        w.loadScene(kMovieScene);
    } else if (name == naniwo::kStudyEnglish) {
        status().DELTAEnglish = CaseStudy();
        w.loadScene(kMovieScene);
    } else if (name == naniwo::kClubActive) {
        ClubWeek();
        w.loadScene(kMovieScene);
    } else if (name == naniwo::kLest) {
        LestWeek();
        w.loadScene(kMovieScene);
    } else if (name == naniwo::kHuman1 || name == naniwo::kHuman2 || name == naniwo::kHuman3) {
        // The people offered live on the screen's own controller.
        const auto& system = w.require(naniwo::kSystem).require<NANIWOserihu>();
        const std::string& person = name == naniwo::kHuman1 ? system.human1 : name == naniwo::kHuman2 ? system.human2 : system.human3;
        Mystatus& s = status();
        // ConvName is the person's key followed by their conversation counter, so a counter of 2
        // gives the key with "2" at its end. A key without a slot throws instead of reading a
        // counter that does not exist.
        const auto slot = s.slotOfCharacter(person);
        if (!slot) throw eng::EngineError("'" + person + "' is no character of the record");
        s.ConvName = person + std::to_string(s.humancountflag[*slot]);
        w.loadScene(kConversationScene);
    }
}

void NANIWOserihu::FirstProduce() { setShown(First, true); }
void NANIWOserihu::FirstDestroy() { setShown(First, false); }
void NANIWOserihu::SecondProduce() { setShown(Second, true); }
void NANIWOserihu::SecondDestroy() { setShown(Second, false); }
void NANIWOserihu::UrotukisProduce() { setShown(Urotukis, true); }
void NANIWOserihu::UrotukisDestroy() { setShown(Urotukis, false); }

// ---- The weeks -------------------------------------------------------------------------------------
// All arithmetic in 32-bit floats, in the order written; the integer draws exclude their top.

float NANIWOserihu::CaseStudy() {
    Mystatus& s = status();
    eng::Random& random = world().random();
    const int a = random.range(80, 120);
    // Floor rounds negative values away from zero: a draw of 119 gives -35.7 and costs 36. The
    // mind loss below works alike, so even its smallest value, -0.7, costs a full point.
    s.DELTAHP = std::floor(static_cast<float>(a) / 100.0f * -30.0f);
    const int b = random.range(50, 150);
    s.DELTAMENTAL = std::floor(static_cast<float>(b) / 100.0f * -1.4f);
    const int c = random.range(0, 100);
    const float x = s.HP / 100.0f * static_cast<float>(c);
    // Stamina caps the result, since c is at most 99. With HP 100 a draw of 61 is already good;
    // with HP 50 the best x is 49.5, so good is out of reach; with HP 30 it is 29.7 and the week
    // is bad whatever is drawn.
    if (x > 60) {
        s.MovieName = kStudyGoodAnime;
        return 1.5f;
    }
    if (x > 30) {
        s.MovieName = kStudyNormalAnime;
        return 0.8f;
    }
    s.MovieName = kStudyBadAnime;
    return 0.3f;
}

void NANIWOserihu::ClubWeek() {
    Mystatus& s = status();
    eng::Random& random = world().random();
    s.MovieName = kClubAnime;
    const int b = random.range(70, 130);
    s.DELTAHP = std::floor(static_cast<float>(b) / 100.0f * -40.0f);
    const int c = random.range(1, 100);
    const float d = s.HP / 100.0f * static_cast<float>(c);
    // At 40 or below neither branch runs and DELTAMAXHP keeps the value the record already holds.
    if (d > 80) {
        s.DELTAMAXHP = 2;
    } else if (d > 40) {
        s.DELTAMAXHP = 1;
    }
    const int e = random.range(1, 150);
    // Draws from 1 to 99 give 0 and draws from 100 to 149 give 1, so about one week in three
    // raises the maximum.
    s.DELTAMAXMENTAL = std::floor(static_cast<float>(e) / 100.0f);
    // Exhaustion: the practice takes more stamina than is left.
    if (s.HP <= std::fabs(s.DELTAHP)) {
        // Must follow the draws above, because it overrides any gain in DELTAMAXHP. With HP 30 and
        // a cost of 40, the week ends in -3 and -10 whatever d was.
        s.DELTAMAXHP = -3;
        s.DELTAMENTAL = -10;
    }
}

void NANIWOserihu::LestWeek() {
    Mystatus& s = status();
    eng::Random& random = world().random();
    // The recovery scales with the maximum, not with the HP left: a MAXHP of 100 draws between 80
    // and 120 and restores about 48 to 72.
    const float r = random.range(s.MAXHP - 20.0f, s.MAXHP + 20.0f);
    s.DELTAHP = std::floor(r / 100.0f * 60.0f);
    const int b = random.range(50, 150);
    // The factor is 1 up to a maximum of 100 and grows by 1 for every 20 above it.
    const float m = s.MAXMENTAL - 100.0f;
    // Adding m to its absolute value gives 0 below 100 and 2m above it. For a maximum of 140 the
    // factor is 80 / 40 + 1 = 3, so a draw of 100 restores 3; at factor 1, draws below 100 restore
    // nothing.
    s.DELTAMENTAL = std::floor(static_cast<float>(b) / 100.0f * ((m + std::fabs(m)) / 40.0f + 1.0f));
    s.MovieName = kLestAnime;
}

// ---- People ----------------------------------------------------------------------------------------

void NANIWOserihu::ChoosePeople() {
    eng::World& w = world();
    const Mystatus& s = status();
    std::vector<std::string> candidates;
    for (std::size_t slot = 0; slot < s.HumanList.size(); ++slot) {
        const std::string& name = s.HumanList[slot];
        // HumanList, NextRandomCheck and FlagStateList are read with the same slot number, so
        // their entries must stay aligned.
        if (s.NextRandomCheck[slot] || isOneOf(name, kNotOffered)) continue;
        if (storyClosed(s.FlagStateList[slot])) continue;  // nothing left to seek out
        candidates.push_back(name);
    }

    // Taken before drawing, because each draw shrinks the list and the checks below need the
    // original number.
    const std::size_t count = candidates.size();
    if (count == 0) {
        destroyButton(w, HUMAN1);
        destroyButton(w, HUMAN2);
        if (eng::Object* panel = Urotukis.get()) {
            if (eng::Object* note = panel->child(naniwo::kNobodyText)) note->setActive(true);
        }
    } else if (count == 1) {
        // The other two names stay empty, which is why their buttons have to go: a press on one
        // would look up an empty key.
        human1 = candidates.front();
        showPicture(HUMAN1, human1);
        destroyButton(w, HUMAN2);
    } else {
        eng::Random& random = w.random();
        human1 = drawCandidate(random, candidates);
        human2 = drawCandidate(random, candidates);
        showPicture(HUMAN1, human1);
        showPicture(HUMAN2, human2);
        // The third button keeps the picture the scene gives it: the third person is a surprise.
        if (count >= 3) human3 = drawCandidate(random, candidates);
    }
    if (count < 3) destroyButton(w, HUMAN3);
}

} // namespace seishun

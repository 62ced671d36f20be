/*
 * Runs a battle as a state machine on the scene's manager object, where `flag` names the current
 * step and `once` at 1 marks it as still to be carried out. `start` builds the buttons and the
 * message window, then copies the chosen opponent into working fields. A press reaches the copy of
 * this class on the button, which passes it to the main controller; the handlers there set `flag`
 * and `once`, and `update` carries the step out. Hit points are counted on the gauges, while the
 * student's HP, mental strength and turns are also written to the save record.
 */
#include "battle/MainBattle.h"

#include "battle/BattleRules.h"
#include "battle/BattleSceneNames.h"
#include "battle/Message.h"
#include "battle/SpecialMoves.h"
#include "battle/Subjects.h"
#include "flow/AudioTry.h"
#include "maze/MonsterIdHolder.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "state/DataSaver_Loader.h"
#include "state/Stores.h"

#include <array>

namespace seishun {

namespace {

constexpr const char* kCounterSuffix = "の攻撃";
constexpr const char* kStrongSuffix = "!!!";
constexpr const char* kMoveSuffix = "!!";
constexpr const char* kBeatenMessage = "見事倒した！";
constexpr const char* kNoHpMessage = "体力が0になった";
constexpr const char* kNoTimeMessage = "残りターンが無くなった";
constexpr const char* kEscapeFailedMessage = "逃げられなかった";
constexpr const char* kEscapedMessage = "逃げきった";
constexpr const char* kDefendedMessage = "攻撃から身を守った";
constexpr const char* kNoMentalMessage = "MPが足りません";

constexpr int kEscapeChance = 70;       // a draw of 1-100 up to this escapes
constexpr float kFactorLow = 80;        // the random factor of every blow, in hundredths
constexpr float kFactorHigh = 120;
constexpr float kHpGaugeY = 100;
constexpr float kMpGaugeY = 70;

// The menus are lists of object names: `setMenu` shows and hides by them, and `OnClick` tells
// presses apart by the same names.
const std::vector<std::string> kFirstMenu = {kFightCommand, kConversationCommand, kItemCommand, kEscapeCommand};
const std::vector<std::string> kSecondMenu = {kAttackCommand, kWeaponCommand, kDefenceCommand, kBackCommand};
const std::vector<std::string> kSubjectMenu = {kJapaneseCommand, kMathCommand,   kEnglishCommand,
                                               kScienceCommand,  kSocialCommand, kBack2Command};

struct SubjectCommand {
    const char* name;
    int subject;
};
constexpr std::array<SubjectCommand, 5> kSubjectCommands = {{{kJapaneseCommand, kJapaneseCode},
                                                             {kMathCommand, kMathCode},
                                                             {kEnglishCommand, kEnglishCode},
                                                             {kScienceCommand, kScienceCode},
                                                             {kSocialCommand, kSocialCode}}};

// A gauge's width follows its maximum (200 units at a maximum of 100); its left edge stays at
// x = -350.
void placeGauge(eng::Slider& gauge, float maximum, float value, float y) {
    // The maximum goes in first, since a slider clamps its value to the maximum it holds at that
    // moment.
    gauge.setMaxValue(maximum);
    gauge.setValue(value);
    eng::Object& bar = gauge.object();
    bar.size.x = maximum / 100 * 200;
    // For a maximum of 150 the bar is 300 wide and its centre lies at (300 - 200) * 0.5 - 250 =
    // -200, so the left edge is at -200 - 150 = -350, as for a maximum of 100.
    bar.localPosition = {(bar.size.x - 200) * 0.5f - 250, y, 0};
}

eng::Slider& gauge(const eng::World& world, const char* name) { return world.require(name).require<eng::Slider>(); }

} // namespace

// ---- Where things are --------------------------------------------------------------------------

// The main controller is the scene's root object of that name; the copies sit on buttons.
bool MainBattle::isMain() const { return object().parent() == nullptr && object().name() == kBattleManager; }

// Each copy has its own `flag`, `once` and `attackflag`, but only those of the main controller
// drive the battle, so a press has to go through here.
MainBattle& MainBattle::main() const { return world().require(kBattleManager).require<MainBattle>(); }

// This is a reference into the save store, not a battle copy: what the battle takes from HP,
// MENTAL or turn is taken from the student's record at once.
Mystatus& MainBattle::record() const { return saveStore(world()).Status; }

// The window is found by the name `ProduceMessage` gives it, so nothing may be shown before that
// has run.
Message& MainBattle::window() const { return world().require(kBattleMessageWindow).require<Message>(); }

void MainBattle::show(const std::string& message) const { window().SetMessagePanel(message); }

void MainBattle::showTurn() const {
    if (eng::Label* label = TurnNum.get()) label->text = std::to_string(record().turn);
}

// ---- Set-up ------------------------------------------------------------------------------------

void MainBattle::start() {
    if (!isMain()) return;  // the copies on the buttons only take presses
    eng::Object& box = world().require(kStatusBoxName);
    Audio = eng::refTo(box.require<AudioTry>());
    saveload = eng::refTo(box.require<DataSaver_Loader>());
    // The order matters from here on: the menus can be hidden only once their buttons exist, and
    // the first menu is shown again last. `PowerChanger` has to follow `selectOpponent`, which
    // would otherwise overwrite the raised strengths, and the name label needs the chosen opponent
    // too.
    ProduceAll();
    VanishFirst();
    VanishSecond();
    VanishThird();
    VanishKiller();
    ProduceMessage();
    ProduceFirst();
    TurnForAttackRegularity = 0;
    selectOpponent();
    PowerChanger();
    const Mystatus& s = record();
    if (eng::Label* label = nametext.get()) label->text = enemyNAME;
    if (eng::Label* label = selfname.get()) label->text = s.NAME;
    showTurn();
    Bar();
}

void MainBattle::produceButton(const std::string& templateName, const std::string& name) {
    eng::Object* button = world().instantiate(templateName, &*canvas);
    if (button == nullptr) throw eng::EngineError("the battle has no button template " + templateName);
    // The name is what makes the button work, as both `setMenu` and `OnClick` go by it. One
    // template can therefore serve several commands, as BackButton does for the three back
    // buttons.
    button->setName(name);
}

// Makes the button of one special move from the Fight template and names it after the list entry,
// which `OnClick` later looks up again. An unknown move or a missing picture is logged and falls
// through to the text caption instead of stopping the battle.
void MainBattle::produceKillButton(const std::string& entry) {
    eng::Object* button = world().instantiate(FightButton, &*canvas);
    if (button == nullptr) throw eng::EngineError("the battle has no button template " + FightButton);
    button->setName(entry);
    KillButtons.push_back(button->ref());
    // A known move shows its own picture, which carries its name; an entry the battle does not
    // know (an edited save) keeps the plain face with the entry as its caption.
    auto* caption = button->getInChildren<eng::Label>(true);
    const SpecialMove* move = specialMoveNamed(entry);
    const std::string picture = move != nullptr ? std::string(kSpecialMovePictureFolder) + std::string(move->pictureKey) : "";
    if (move == nullptr) {
        world().log().error("the battle knows no special move named '" + entry + "'; its button has no picture");
    } else if (!world().assets().pictureExists(picture)) {
        world().log().error("the special move picture '" + picture + "' is missing; the button keeps its plain face");
    } else {
        auto& face = button->require<eng::Image>();
        face.picture = picture;
        face.preserveAspect = true;
        if (caption != nullptr) caption->text.clear();
        return;
    }
    if (caption != nullptr) caption->text = entry;
}

void MainBattle::ProduceAll() {
    // The canvas is checked once here because `produceButton` and `produceKillButton` dereference
    // it without a test.
    if (!canvas) throw eng::EngineError(std::string("the battle has no button canvas ") + kCommandCanvas);
    produceButton(FightButton, kFightCommand);
    produceButton(ConversationButton, kConversationCommand);
    produceButton(ItemButton, kItemCommand);
    produceButton(EscapeButton, kEscapeCommand);
    produceButton(AttackButton, kAttackCommand);
    produceButton(WeaponButton, kWeaponCommand);
    produceButton(DefenceButton, kDefenceCommand);
    produceButton(BackButton, kBackCommand);
    produceButton(JapaneseButton, kJapaneseCommand);
    produceButton(MathButton, kMathCommand);
    produceButton(EnglishButton, kEnglishCommand);
    produceButton(ScienceButton, kScienceCommand);
    produceButton(SocialButton, kSocialCommand);
    produceButton(BackButton, kBack2Command);
    // The stored list stays sorted, so the moves come in the same order in every battle.
    std::vector<std::string>& kills = record().KillList;
    // `kills` refers to the record's own list, so this sorts the saved list and not a copy.
    eng::text::sortAscending(kills);
    KillButtons.clear();
    KillButtons.reserve(kills.size());
    for (const std::string& entry : kills) produceKillButton(entry);
    produceButton(BackButton, kBack3Command);
}

void MainBattle::ProduceMessage() {
    // The window becomes a sibling of the button canvas, not its child, so `setMenu` never meets
    // it among the buttons.
    eng::Object* parent = canvas ? canvas->parent() : nullptr;
    eng::Object* created = world().instantiate(MessageUI, parent);
    if (created == nullptr) throw eng::EngineError("the battle has no message window template " + MessageUI);
    created->setName(kBattleMessageWindow);
}

void MainBattle::selectOpponent() {
    enemyID = MonsterIdHolder::get(world());
    // Each case pairs a record type with its picture. A new opponent needs its number here, a
    // record component on the manager object and a field for each of the two.
    switch (enemyID) {
    case 2: select(dragon, DragonImage); break;
    case 3: select(Daizo, DaizoImage); break;
    case 4: select(Dazai, DazaiImage); break;
    case 5: select(Integral, IntegralImage); break;
    case 6: select(Dyio, DyioImage); break;
    case 7: select(Jube, JubeImage); break;
    case 8: select(Green, GreenImage); break;
    case 9: select(Red, RedImage); break;
    case 10: select(Yellow, YellowImage); break;
    case 11: select(Izac, IzacImage); break;
    case 12: select(Swim, SwimImage); break;
    case 13: select(Dogma, DogmaImage); break;
    case 14: select(Rias, RiasImage); break;
    case 15: select(Sigma, SigmaImage); break;
    default:
        // No such opponent: the battle goes on against an empty working copy, which only the
        // date bonus makes any stronger.
        world().log().error("no opponent of number " + std::to_string(enemyID) + "; the battle has no opponent");
        break;
    }
}

// Copies the opponent's record into the enemy fields and shows its picture. The battle then
// changes only these fields, so the date bonus does not pile up in the record. The template works
// for any record type that has the members read below.
template <class Record>
void MainBattle::select(eng::Ref<Record>& field, const eng::Ref<eng::Object>& picture) {
    Record& chosen = world().require(kBattleManager).require<Record>();
    field = eng::refTo(chosen);
    Image = picture;
    if (eng::Object* shown = Image.get()) shown->setActive(true);
    enemyMAXHP = chosen.MAXHP;
    enemyMENTAL = chosen.MENTAL;
    enemyHP = chosen.HP;
    enemyNAME = chosen.NAME;
    enemyFTR = chosen.Feature;
    enemyJPN = chosen.Japanese;
    enemyMTH = chosen.Math;
    enemyENG = chosen.English;
    enemySCI = chosen.Science;
    enemySOC = chosen.Social;
    Conv1 = chosen.Conv1;
    Conv2 = chosen.Conv2;
    Conv3 = chosen.Conv3;
    Conv4 = chosen.Conv4;
}

void MainBattle::PowerChanger() {
    const Mystatus& s = record();
    Addition(BattleRules::dateBonus(s.Date, s.university));
}

// Adds the same amount to each strength: with a bonus of 35, 60 in Japanese becomes 95. The sum
// lands on the working copy and would grow again with a second call, so it belongs once after
// `select`.
void MainBattle::Addition(float multi) {
    enemyMAXHP += multi;
    enemyMENTAL += multi;
    enemyHP += multi;
    enemyJPN += multi;
    enemyMTH += multi;
    enemyENG += multi;
    enemySCI += multi;
    enemySOC += multi;
}

void MainBattle::Bar() {
    // The opponent's gauge is only looked up here; its starting value comes from `Hp::start`. The
    // student's two gauges are also sized and placed.
    EneHP = eng::refTo(gauge(world(), kEnemyGauge));
    MyHP = eng::refTo(gauge(world(), kHpGauge));
    MP = eng::refTo(gauge(world(), kMpGauge));
    const Mystatus& s = record();
    placeGauge(*MyHP, s.MAXHP, s.HP, kHpGaugeY);
    placeGauge(*MP, s.MAXMENTAL, s.MENTAL, kMpGaugeY);
}

// ---- Menus -------------------------------------------------------------------------------------

// Every direct child of that name, so that a move held twice has both its buttons shown and
// hidden together.
void MainBattle::setMenu(const std::vector<std::string>& names, bool shown) const {
    eng::Object& buttons = world().require(kCommandCanvas);
    for (const std::string& name : names) {
        for (eng::Object* child : buttons.children()) {
            if (child->name() == name) child->setActive(shown);
        }
    }
}

// Works on a copy of the list, so the back button's name never enters the saved one. With no moves
// learnt the menu still holds the way back.
std::vector<std::string> MainBattle::killerMenu() const {
    std::vector<std::string> names = record().KillList;
    names.emplace_back(kBack3Command);
    return names;
}

// In contrast to `ProduceAll` and `ProduceMessage`, these create nothing; they switch on buttons
// that already exist, and the Vanish methods switch them off.
void MainBattle::ProduceFirst() { setMenu(kFirstMenu, true); }
void MainBattle::ProduceSecond() { setMenu(kSecondMenu, true); }
void MainBattle::ProduceThird() { setMenu(kSubjectMenu, true); }
void MainBattle::ProduceKiller() { setMenu(killerMenu(), true); }
void MainBattle::VanishFirst() { setMenu(kFirstMenu, false); }
void MainBattle::VanishSecond() { setMenu(kSecondMenu, false); }
void MainBattle::VanishThird() { setMenu(kSubjectMenu, false); }
void MainBattle::VanishKiller() { setMenu(killerMenu(), false); }

// ---- Commands ----------------------------------------------------------------------------------

void MainBattle::OnClick() {
    struct Command {
        const char* name;
        void (MainBattle::*run)();
    };
    static constexpr std::array<Command, 10> kCommands = {{
        {kFightCommand, &MainBattle::fight},
        {kConversationCommand, &MainBattle::talk},
        {kItemCommand, &MainBattle::openItems},
        {kEscapeCommand, &MainBattle::escape},
        {kAttackCommand, &MainBattle::attackMenu},
        {kWeaponCommand, &MainBattle::weaponMenu},
        {kDefenceCommand, &MainBattle::defend},
        {kBackCommand, &MainBattle::back},
        {kBack2Command, &MainBattle::back2},
        {kBack3Command, &MainBattle::back3},
    }};
    const std::string& pressed = object().name();
    // `pressed` is the name of this button, but the handler runs on the main controller, whose
    // state `update` reads.
    MainBattle& m = main();
    for (const auto& command : kCommands) {
        if (pressed == command.name) return (m.*command.run)();
    }
    for (const auto& command : kSubjectCommands) {
        if (pressed == command.name) return m.subjectAttack(command.subject);
    }
    // Special moves are matched after the fixed commands and subjects, so a list entry that bore
    // one of those names would run that command instead.
    if (const SpecialMove* move = specialMoveNamed(pressed)) return m.specialMove(move->name, move->subject);
    if (pressed == kDebugCommand) m.debugMove(pressed);
}

void MainBattle::fight() {
    VanishFirst();
    ProduceSecond();
}

// Talking does not raise the action count, so the opponent's rhythm of strong strikes stays where
// it was.
void MainBattle::talk() {
    VanishFirst();
    flag = kTalking;
    once = 1;
}

// The menu and `flag` are left alone, so opening the panel is not an action of the battle.
void MainBattle::openItems() {
    if (!Item) throw eng::EngineError("the battle has no item panel");
    Item->setActive(true);
}

void MainBattle::escape() {
    const int draw = world().random().range(1, 101);
    ++TurnForAttackRegularity;
    VanishFirst();
    // Draws 1 to 70 of 100 succeed. The attempt has already raised the action count either way, so
    // a failed one still shifts the opponent's subject band and strong strikes.
    flag = draw <= kEscapeChance ? kEscaped : kEscapeFailed;
    once = 1;
}

void MainBattle::attackMenu() {
    VanishSecond();
    ProduceThird();
}

void MainBattle::weaponMenu() {
    VanishSecond();
    ProduceKiller();
}

// Defending counts as an action and leads to a time check rather than to a counterattack: `update`
// charges the time under kDefended, and kTimeCheck then decides between defeat and the first menu.
void MainBattle::defend() {
    ++TurnForAttackRegularity;
    VanishSecond();
    flag = kDefended;
    once = 1;
}

void MainBattle::back() {
    VanishSecond();
    ProduceFirst();
}

void MainBattle::back2() {
    VanishThird();
    ProduceSecond();
}

void MainBattle::back3() {
    VanishKiller();
    ProduceSecond();
}

void MainBattle::subjectAttack(int subject) {
    VanishThird();
    ++TurnForAttackRegularity;
    // The subject waits in `attackflag` until the attack is resolved; the announcement itself is
    // left to `update`.
    attackflag = subject;
    flag = kAttackAnnounced;
    once = 1;
}

// Announces the move at once, where a subject attack leaves that to `update`. The mental strength
// is checked only when the move is resolved, so a move that turns out too dear has already raised
// the action count.
void MainBattle::specialMove(const std::string& name, int subject) {
    ++TurnForAttackRegularity;
    flag = kMoveAnnounced;
    once = 1;
    attackflag = subject;
    VanishKiller();
    show(name + kMoveSuffix);
}

// Leaves the action count and `attackflag` as they are, so the move is resolved with the subject
// that was set last, if there is one.
void MainBattle::debugMove(const std::string& name) {
    flag = kMoveAnnounced;
    once = 1;
    VanishKiller();
    show(name + kMoveSuffix);
}

// ---- The exchange ------------------------------------------------------------------------------

float MainBattle::opponentStrength(int subject) const {
    switch (subject) {
    case kJapaneseCode: return enemyJPN;
    case kMathCode: return enemyMTH;
    case kEnglishCode: return enemyENG;
    case kScienceCode: return enemySCI;
    case kSocialCode: return enemySOC;
    // Subject 0 stands for an opponent with nothing to attack in; strength 0 then makes
    // `opponentDamage` return 0.
    default: return 0;
    }
}

float MainBattle::studentScore(int subject) const {
    const Subject* s = subjectOf(subject);
    // `score` is a pointer to a member of the record, so the score is read as it stands now.
    return s != nullptr ? record().*(s->score) : 0;
}

// Each call draws anew, giving 0.8 to 1.2; the rules take the factor as an argument and stay free
// of chance.
float MainBattle::drawFactor() { return world().random().range(kFactorLow, kFactorHigh) / 100; }

float MainBattle::damage(float kougeki, float bougyo, float decrease, float increase) {
    return BattleRules::subjectDamage(kougeki, bougyo, decrease, increase, drawFactor());
}

float MainBattle::damagehisastu(float kougeki, float bougyo) { return BattleRules::specialDamage(kougeki, bougyo, drawFactor()); }

void MainBattle::AttackMessage() { show(Attackmessage); }

void MainBattle::AttackedMessage() {
    // A beaten opponent announces no blow. The gauge is asked because it holds the hit points that
    // count.
    if (!(gauge(world(), kEnemyGauge).value() > 0)) return;
    Attackedmessage = enemyNAME + kCounterSuffix;
    // This is the same test on the same count that doubles the blow in `Attacked`, so the added
    // marks announce a double strike.
    if (BattleRules::strongStrike(enemyFTR, main().TurnForAttackRegularity)) Attackedmessage += kStrongSuffix;
    show(Attackedmessage);
}

// Takes a hit off the opponent's gauge and chooses the next step. An attack in the opponent's own
// subject counts double: with 50 left, a hit of 30 leaves 20, but in that subject it is 60 and
// wins. `attackflag` must therefore still be set when this is called.
void MainBattle::Attack(float noooo) {
    eng::Slider& opponent = gauge(world(), kEnemyGauge);
    startRoutine(Flashing());
    const float hit = enemyFTR == static_cast<float>(main().attackflag) ? 2 * noooo : noooo;
    enemyHP = opponent.value() - hit;
    opponent.setValue(enemyHP);
    // The value is read back from the slider after its clamping, so a hit larger than what was
    // left still ends as beaten.
    if (opponent.value() <= 0) {
        flag = kBeaten;
        show(kBeatenMessage);
    } else {
        flag = kCounterAnnounced;
    }
}

void MainBattle::Attacked(float nooo) {
    const eng::Slider& opponent = gauge(world(), kEnemyGauge);
    eng::Slider& hp = gauge(world(), kHpGauge);
    const MainBattle& m = main();
    // A special move in the opponent's own subject halves its blows until the next subject attack.
    float blow = enemyFTR == static_cast<float>(m.attackflag) ? std::floor(nooo * 0.5f) : nooo;
    // Halving comes before doubling and rounds down, so the order shows in the result: a blow of
    // 15 becomes 7 and then 14, not 15.
    if (BattleRules::strongStrike(enemyFTR, m.TurnForAttackRegularity)) blow *= 2;
    // With the opponent already at 0 neither hit points nor time are taken.
    if (opponent.value() <= 0) return;
    Mystatus& s = record();
    s.HP = hp.value() - blow;
    hp.setValue(s.HP);
    // The time of an exchange is charged here with the blow, so a subject attack that beats the
    // opponent costs none.
    s.turn -= passturn;
    showTurn();
    // Hit points are looked at before time, so when both run out the message names the hit points.
    // HP is set to 0 because the subtraction may have left it negative in the record.
    if (hp.value() <= 0) {
        s.HP = 0;
        flag = kLost;
        show(kNoHpMessage);
    } else if (s.turn < 0) {
        // Only a negative count loses; a count of exactly 0 still leaves one more exchange.
        flag = kLost;
        show(kNoTimeMessage);
    }
}

void MainBattle::DestroyAttackMessage() { window().DestroyMessage(); }

// ---- Per frame ---------------------------------------------------------------------------------

// One pending step per state; the state is read again after each, so a step that moves the
// state on may let a later one run in the same frame.
void MainBattle::update() {
    if (!isMain()) return;
    Mystatus& s = record();
    // This step stands before the ones that set kCounterAnnounced, so a counterattack is announced
    // in the frame after the hit. `once` drops to 0 to keep the message from being shown again
    // every frame.
    if (flag == kCounterAnnounced && once == 1) {
        AttackedMessage();
        once = 0;
    }
    if (flag == kAttackAnnounced && once == 1) {
        AttackMessage();
        once = 0;
    }
    // A subject attack is resolved here. `Attack` moves `flag` on, which is what keeps this from
    // running twice, as `once` stays at 1.
    if (flag == kAttackResolved && once == 1 && subjectOf(attackflag) != nullptr) {
        Damage = damage(studentScore(attackflag), opponentStrength(attackflag), Dec, Inc);
        Attack(Damage);
        // The factors hold for one blow. Resetting them here means the counterattack after a
        // subject attack is computed with 1, whereas a special move leaves them for the
        // counterattack to use.
        Dec = Inc = 1;
        attackflag = 0;  // the pending mark stays for the counterattack
    }
    if (flag == kTalking && once == 1) {
        once = 0;
        const std::array<const std::string*, 4> lines = {&Conv1, &Conv2, &Conv3, &Conv4};
        // The upper bound is exclusive, so the draw is an index from 0 to 3.
        Closenessmessage = *lines[static_cast<std::size_t>(world().random().range(0, 4))];
        show(Closenessmessage);
    }
    if (flag == kCounterResolved && once == 1) {
        // An opponent without an attack subject strikes with nothing: its blow deals no damage
        // but still costs the exam time of an exchange.
        const int subject = BattleRules::opponentAttackSubject(enemyFTR, TurnForAttackRegularity);
        Damage = BattleRules::opponentDamage(opponentStrength(subject), studentScore(subject), Inc, Dec, drawFactor());
        Dec = Inc = 1;
        Attacked(Damage);
        startRoutine(VibratingCamera());
        // `Attacked` may just have set kLost; bringing the menu back then would let a lost battle
        // go on.
        if (flag != kBeaten && flag != kLost) {
            ProduceFirst();
            flag = kWaiting;
        }
        return;
    }
    if (flag == kEscapeFailed && once == 1) {
        once = 0;
        Closenessmessage = kEscapeFailedMessage;
        show(Closenessmessage);
    }
    // No test of `once` is needed, since the step leaves this state itself.
    if (flag == kBackToMenu) {
        ProduceFirst();
        flag = kWaiting;
        return;
    }
    if (flag == kEscaped && once == 1) {
        once = 0;
        Closenessmessage = kEscapedMessage;
        s.turn -= passturn;
        showTurn();
        show(Closenessmessage);
    }
    // The menu returns one frame after the time check, because kTimeCheck is handled further down.
    if (flag == kDefendedMenu && once == 1) {
        once = 0;
        ProduceFirst();
    }
    if (flag == kMoveResolved && once == 1) {
        once = 0;
        // Exactly 10 is enough and leaves 0. With less, neither time nor mental strength is taken
        // and the opponent does not strike back.
        if (s.MENTAL >= BattleRules::kMoveCost) {
            // The move pays its time here, and a counterattack that follows charges its own in
            // `Attacked`.
            s.turn -= passturn;
            s.MENTAL -= BattleRules::kMoveCost;
            gauge(world(), kMpGauge).setValue(s.MENTAL);
            showTurn();
            // Without a subject to compute from, `Damage` keeps the value of the last blow and is
            // dealt again.
            if (subjectOf(attackflag) != nullptr) Damage = damagehisastu(studentScore(attackflag), opponentStrength(attackflag));
            Attack(Damage);
            if (gauge(world(), kEnemyGauge).value() > 0) {
                flag = kCounterAnnounced;
                // `once` was cleared at the top of this step, so it has to be raised again or the
                // counterattack would never be announced.
                once = 1;
            }
        } else {
            flag = kNoMental;
            show(kNoMentalMessage);
        }
    }
    if (flag == kDefended && once == 1) {
        once = 0;
        Closenessmessage = kDefendedMessage;
        s.turn -= passturn;
        showTurn();
        show(Closenessmessage);
    }
    if (flag == kTimeCheck && once == 1) {
        if (s.turn < 0) {
            flag = kLost;
            show(kNoTimeMessage);
        } else {
            flag = kDefendedMenu;
            once = 1;
        }
    }
}

// ---- Effects -----------------------------------------------------------------------------------

// The opponent blinks twice as it is hit, and ends shown.
eng::Routine MainBattle::Flashing() {
    // A reference is kept instead of a pointer and asked again after each wait, because the
    // picture may be gone by then.
    const eng::Ref<eng::Object> picture = Image;
    const std::array<bool, 4> steps = {false, true, false, true};
    // The wait comes before each step but the first, so the blinking takes 0.3 seconds and nothing
    // is waited for at the end.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) co_await eng::seconds(0.1);
        if (eng::Object* o = picture.get()) o->setActive(steps[i]);
    }
}

// The shake overlay blinks twice as the student is hit.
eng::Routine MainBattle::VibratingCamera() {
    const eng::Ref<eng::Object> overlay = Yurasu1;
    // The last step is false, so the overlay ends hidden, unlike the opponent's picture.
    for (const bool shown : {true, false, true, false}) {
        if (eng::Object* o = overlay.get()) o->setActive(shown);
        co_await eng::seconds(0.1);
    }
}

} // namespace seishun

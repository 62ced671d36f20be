#pragma once

#include "battle/OpponentRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Object;
class Slider;
} // namespace eng

namespace seishun {

class AudioTry;
class DataSaver_Loader;
class Message;
class Mystatus;

// The exam battle of scene "BattleScene". The main controller sits on "GameManager": at the
// scene start it builds the command buttons, picks the opponent the maze touched, adds the date
// bonus and sets up the gauges; then it runs the fight as a state machine, one pending step per
// frame, each step ending in a message that the student taps away (the message window moves the
// state on). Every command button carries a copy of this class that only takes its button's
// press and acts on the main controller.
class MainBattle final : public eng::Component {
public:
    // Battle states (`flag`): what has just happened, and what its dismissed message leads to.
    static constexpr int kWaiting = 0;            // first menu shown
    static constexpr int kAttackAnnounced = 1;    // "あなたの攻撃"
    static constexpr int kAttackResolved = 2;
    static constexpr int kCounterAnnounced = 3;   // the opponent's attack message
    static constexpr int kCounterResolved = 4;
    static constexpr int kTalking = 5;            // the opponent's line
    static constexpr int kBackToMenu = 6;
    static constexpr int kEscapeFailed = 7;
    static constexpr int kEscaped = 8;
    static constexpr int kDefendedMenu = 10;      // first menu back after a defence
    static constexpr int kDefended = 12;
    static constexpr int kBeaten = 14;            // the battle is won
    static constexpr int kTimeCheck = 15;
    static constexpr int kLost = 16;
    static constexpr int kNoMental = 17;          // "MPが足りません"
    static constexpr int kMoveAnnounced = 18;     // move name + "!!"
    static constexpr int kMoveResolved = 20;
    static constexpr int kOver = 22;

    // Values no operation reads
    float action = 0;
    float Const = 0.95f;

    // Services of the status box, found at the scene start
    eng::Ref<DataSaver_Loader> saveload;
    eng::Ref<AudioTry> Audio;

    // The record of this battle's opponent (only the one selected is set)
    eng::Ref<Dragonstatus> dragon;
    eng::Ref<Daizostatus> Daizo;
    eng::Ref<Dazaistatus> Dazai;
    eng::Ref<Integralstatus> Integral;
    eng::Ref<Dyiostatus> Dyio;
    eng::Ref<jubestatus> Jube;
    eng::Ref<Greenstatus> Green;
    eng::Ref<Redstatus> Red;
    eng::Ref<Yellowstatus> Yellow;
    eng::Ref<Izacstatus> Izac;
    eng::Ref<Swimstatus> Swim;
    eng::Ref<Dogmastatus> Dogma;
    eng::Ref<Riasstatus> Rias;
    eng::Ref<Sigmastatus> Sigma;

    // Scene references
    eng::Ref<eng::Object> Item;           // the item panel
    eng::Ref<enemystatus> enemy;          // never set or read
    eng::Ref<eng::Object> canvas;         // "ForButton", parent of the created buttons
    std::string FightButton;              // button templates
    std::string ConversationButton;
    std::string ItemButton;
    std::string EscapeButton;
    std::string AttackButton;
    std::string WeaponButton;
    std::string BackButton;
    std::string DefenceButton;
    std::string MessageUI;                // the message window template
    eng::Ref<eng::Object> Image;          // the opponent picture shown
    eng::Ref<eng::Object> DragonImage;    // the opponent pictures, hidden until selected
    eng::Ref<eng::Object> DaizoImage;
    eng::Ref<eng::Object> DazaiImage;
    eng::Ref<eng::Object> IntegralImage;
    eng::Ref<eng::Object> DyioImage;
    eng::Ref<eng::Object> JubeImage;
    eng::Ref<eng::Object> GreenImage;
    eng::Ref<eng::Object> RedImage;
    eng::Ref<eng::Object> YellowImage;
    eng::Ref<eng::Object> IzacImage;
    eng::Ref<eng::Object> SwimImage;
    eng::Ref<eng::Object> DogmaImage;
    eng::Ref<eng::Object> RiasImage;
    eng::Ref<eng::Object> SigmaImage;
    std::string JapaneseButton;           // subject button templates
    std::string MathButton;
    std::string ScienceButton;
    std::string EnglishButton;
    std::string SocialButton;
    eng::Ref<eng::Label> nametext;        // opponent name
    eng::Ref<eng::Label> selfname;        // student name
    eng::Ref<eng::Label> TurnNum;         // exam time left
    eng::Ref<eng::Object> Camera;         // no operation uses it

    // Gauges, found by name
    eng::Ref<eng::Slider> EneHP;
    eng::Ref<eng::Slider> MyHP;
    eng::Ref<eng::Slider> MP;

    // The fight
    int flag = kWaiting;
    int attackflag = 0;  // subject code 1-5 of the command being carried out, or 0
    int once = 0;        // 1 while the state's one-time step is pending
    float Dec = 1;
    float Inc = 1;
    float Damage = 0;
    std::vector<eng::Ref<eng::Object>> KillButtons;
    eng::Ref<Message> messageScript;  // no operation uses it
    std::string Attackmessage = "あなたの攻撃";
    std::string Attackedmessage;
    std::string Closenessmessage;

    // The opponent's working copy (date bonus included)
    std::string Conv1;
    std::string Conv2;
    std::string Conv3;
    std::string Conv4;
    int enemyID = 0;
    float enemyMAXHP = 0;
    float enemyMENTAL = 0;
    float enemyHP = 0;
    std::string enemyNAME;
    float enemyFTR = 0;
    float closeness = 0;
    float enemyJPN = 0;
    float enemyMTH = 0;
    float enemyENG = 0;
    float enemySCI = 0;
    float enemySOC = 0;
    int passturn = 10;                 // exam time of one exchange
    int TurnForAttackRegularity = 0;   // action count: commands given in this battle
    eng::Ref<eng::Object> Yurasu1;     // the screen-shake overlay

    // Hooks: the set-up and the per-frame step, on the main controller only.
    void start() override;
    void update() override;

    // The press handler of every command button, by the name of its own object.
    void OnClick();

    // Buttons and menus
    void ProduceAll();
    void ProduceFirst();
    void ProduceSecond();
    void ProduceThird();
    void ProduceKiller();
    void VanishFirst();
    void VanishSecond();
    void VanishThird();
    void VanishKiller();
    void ProduceMessage();

    // Set-up
    void PowerChanger();
    void Addition(float multi);
    void Bar();

    // The exchange
    void AttackMessage();
    void AttackedMessage();
    [[nodiscard]] float damage(float kougeki, float bougyo, float decrease, float increase);
    [[nodiscard]] float damagehisastu(float kougeki, float bougyo);
    void Attack(float noooo);
    void Attacked(float nooo);
    void DestroyAttackMessage();

    // Effects, each a timed routine of this controller
    eng::Routine Flashing();
    eng::Routine VibratingCamera();

private:
    [[nodiscard]] bool isMain() const;
    [[nodiscard]] MainBattle& main() const;
    [[nodiscard]] Mystatus& record() const;
    [[nodiscard]] Message& window() const;
    void show(const std::string& message) const;
    void showTurn() const;
    void selectOpponent();
    template <class Record>
    void select(eng::Ref<Record>& field, const eng::Ref<eng::Object>& picture);
    void setMenu(const std::vector<std::string>& names, bool shown) const;
    [[nodiscard]] std::vector<std::string> killerMenu() const;
    [[nodiscard]] float opponentStrength(int subject) const;
    [[nodiscard]] float studentScore(int subject) const;
    [[nodiscard]] float drawFactor();
    void produceButton(const std::string& templateName, const std::string& name);
    void produceKillButton(const std::string& entry);

    // Commands, run on the main controller
    void fight();
    void talk();
    void openItems();
    void escape();
    void attackMenu();
    void weaponMenu();
    void defend();
    void back();
    void back2();
    void back3();
    void subjectAttack(int subject);
    void specialMove(const std::string& name, int subject);
    void debugMove(const std::string& name);
};

} // namespace seishun

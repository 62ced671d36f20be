#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "state/ConversationLeads.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Object;
} // namespace eng

namespace seishun {

class BiggestSave;
class DataSaver_Loader;
class Mystatus;

// The week's choice screen: the student (or the teacher on exam days) slides in, the week's
// message is typed out, and after a tap the activity menu opens. Study, club and rest set the
// pending changes and the transition's animation and load "Movie"; meeting a classmate names
// the conversation and loads "NewConversation". A student without mental strength is sent to
// the shut-in road, a punished one to the broken-save conversation, instead of the menu.
class NANIWOserihu final : public eng::Component {
public:
    // Scene references (set by the scene builder)
    std::string Player = "NewConv/Player";        // figure templates
    std::string PlayerBad = "NewConv/PlayerBad";
    std::string Teacher = "NewConv/Teacher";
    eng::Ref<eng::Object> First;     // main menu
    eng::Ref<eng::Object> Second;    // subject menu
    eng::Ref<eng::Object> Urotukis;  // people menu
    eng::Ref<eng::Object> HUMAN1;
    eng::Ref<eng::Object> HUMAN2;
    eng::Ref<eng::Object> HUMAN3;

    // Typewriter
    float NowTextSpeed = 0.05f;  // seconds per character; 0.01 after the first press
    float elapsedTime = 0;
    int nowTextNum = 0;
    bool isOneMessage = false;  // the message is fully shown
    std::string naniwosiyoukana;

    // The week
    std::vector<int> ExamDay;
    eng::Ref<eng::Object> PLAYER;  // the figure that slid in
    std::string human1;            // the classmates offered this week
    std::string human2;
    std::string human3;
    bool Flag = true;  // the main menu has not been opened yet

    NANIWOserihu();

    // Hooks: the scene start sets up the background, the figure, the people and the message;
    // each frame types and watches for the tap.
    void start() override;
    void update() override;

    // The one press handler of every menu button, by the pressed object's name.
    void OnClick(eng::Object& pressed);

    // Menu panels
    void FirstProduce();
    void FirstDestroy();
    void SecondProduce();
    void SecondDestroy();
    void UrotukisProduce();
    void UrotukisDestroy();

    // Sets the pending stamina and mind changes of a study week and `MovieName`; returns the
    // subject gain.
    float CaseStudy();
    // Picks the classmates that can be sought out this week and sets up the people buttons.
    void ChoosePeople();

    // The conversation the week's choice leads to apart from the classmates' episodes.
    [[nodiscard]] static ConversationLeads conversationLeads();

private:
    eng::Routine appear();
    void ClubWeek();
    void LestWeek();
    void onTap();
    [[nodiscard]] Mystatus& status() const;
    [[nodiscard]] BiggestSave& records() const;

    eng::Ref<DataSaver_Loader> saveload;
    eng::Ref<BiggestSave> bigsave;
    eng::Ref<eng::Label> messageText;  // the label of "SerihuText"
    std::vector<std::string> messageCharacters_;
};

} // namespace seishun

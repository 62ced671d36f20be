#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Object;
} // namespace eng

namespace seishun {

class AudioTry;
class DataSaver_Loader;
class MainBattle;
class Mystatus;

// The battle's message window, created by the battle and named "MessageUI". It types a message
// out page by page ("<>" separates pages); a press completes the page being typed, a release on
// a complete page moves on. When the last page is dismissed it moves the battle to its next
// state, and at the end of a battle it settles the outcome: the exam score, the experience, the
// beaten monster's removal from the maze, and the way back to the maze or on to the exam's
// result conversation. Its first child is the panel; the click icon sits at "Panel/Image".
class Message final : public eng::Component {
public:
    eng::Ref<MainBattle> battle;  // the main controller of "GameManager"
    eng::Ref<DataSaver_Loader> saveload;
    eng::Ref<AudioTry> Audio;
    eng::Ref<eng::Label> messageText;
    std::string allMessage;  // the whole message; the template's initial text until the first one
    std::string splitString = "<>";
    std::vector<std::string> splitMessage;
    int messageNum = 0;
    float textSpeed = 0.1f;  // seconds per character
    float elapsedTime = 0;
    int nowTextNum = 0;
    eng::Ref<eng::Object> clickIcon;
    float clickFlashTime = 0.2f;  // seconds between the icon's blinks
    bool isOneMessage = false;    // the page is complete
    bool isEndMessage = false;    // the last page has been dismissed

    // Hooks: the creation step, and each frame's typing, blinking and dismissal.
    void awake() override;
    void update() override;

    // Shows the message with the page mark "  ▼" after it. Every battle message comes this way.
    void SetMessagePanel(const std::string& message);
    // Makes the message the current one without touching the panel.
    void SetMessage(const std::string& message);
    void DestroyMessage();

    // The end of a battle
    // Experience in the beaten opponent's subject: 0.5 to 1.4 into its pending change.
    void Exp();
    // Removes monster `ENENUM` from the maze's four lists in the record.
    void EnemyBeat(int ENENUM);
    // The everyday music again.
    void MusicChanger();

private:
    [[nodiscard]] eng::Object& panel() const;
    [[nodiscard]] eng::Label& label() const;
    [[nodiscard]] MainBattle& controller();
    [[nodiscard]] Mystatus& record();
    void typeOn();
    void readOn();
    void dismissed();
    void won();
    void lost();
    void escaped();
    void examResult();
};

} // namespace seishun

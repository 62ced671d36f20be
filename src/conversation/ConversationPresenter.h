#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Object;
} // namespace eng

namespace seishun {

class DataSaver_Loader;
class Mystatus;
class ReadingModes;
struct ConversationTemplate;

// The visual-novel presentation shared by the conversation controllers: one line at a time,
// typed out character by character in frame time, with a left and a right actor that may slide
// in or out, a speech bubble and a background. A touch speeds up the typing and, once a line is
// complete, goes on to the next. What happens after the last line is the controller's business.
//
// The scene objects found by name ("SerihuText", "MessageCanvas", "HumanCanvas",
// "BackGroundCanvas", "StatusBox") are preconditions of the scene; a missing one stops the
// frame's step with a logged engine error.
class ConversationPresenter : public eng::Component {
public:
    // Per-line script (one entry per line in each list; reward lines are appended)
    std::vector<std::string> SerihuList;
    std::vector<std::string> LeftHumans;   // actor picture on the left ("" for none)
    std::vector<std::string> RightHumans;  // actor picture on the right, shown mirrored
    std::vector<std::string> BackGrounds;
    std::vector<int> Bubblestate;  // 0 none, 1 left, 2 right, 3 both; other values keep the bubbles
    std::vector<int> Move;         // 1-3 actors enter, 4-6 leave (5: the right one turns away first)
    std::vector<std::string> Speakers;  // the name on the line's plate ("" for narration)

    // Presentation state
    static constexpr float AppearancePosition = 120;  // how far outside its place an entering actor starts
    int WaitTime = 0;                                 // frames still to wait before typing resumes
    static constexpr int MoveWaitTime = 30;
    eng::Ref<eng::Label> messageText;  // the label of "SerihuText"
    int messageNum = 0;
    static constexpr float textSpeed = 0.05f;  // seconds per character
    float NowTextSpeed = textSpeed;
    float elapsedTime = 0;
    int nowTextNum = 0;
    bool isOneMessage = false;  // the current line is completely typed
    bool isEndMessage = false;  // lines and reward lines are done; final for the object
    eng::Ref<eng::Object> lefter;
    eng::Ref<eng::Object> righter;
    eng::Ref<eng::Object> back;

    // The start-up, in order: the save store; the kind's preparation; the text emptied; the
    // kind's line skipping; the first line's pictures; the placeholders; the wait flash.
    void awake() override;
    // The per-frame step: end behaviour, move wait, typing, or the next line on a touch.
    void update() override;

    // Pictures of a line: actors, bubbles, background, then the speaker's name plate.
    void HappySet(int line);
    void summon(int line);
    void Bublin(int line);
    void BackGroundmaker(int line);
    // The plate stands on the side of the bubble shown alone, on the left otherwise; "ppppp"
    // in the name is the student's name.
    void showSpeaker(int line);

protected:
    explicit ConversationPresenter(const ConversationTemplate& conversation);

    // Hooks of the kinds
    virtual void prepareStatusChanges() {}
    virtual void skipLines() {}
    [[nodiscard]] virtual bool flashesOnStart() const { return true; }
    // After the last line: append reward lines, or set isEndMessage.
    virtual void afterLines() = 0;
    // Each frame once isEndMessage is set.
    virtual void endBehaviour() = 0;
    // The actors' move of a line: a timed routine, one step per 0.01 s.
    [[nodiscard]] virtual eng::Routine humanmove(int move);

    // Where the actors stand and how far a step of a move takes them.
    static constexpr float kActorX = 250;
    static constexpr float kActorY = 42;
    static constexpr float kMoveStep = 6;
    static constexpr int kExitSteps = 60;
    static constexpr double kMoveInterval = 0.01;

    // Appends the messages as extra lines, up to three to a line, with the last line's pictures;
    // returns the number of lines appended.
    int appendRewardLines(const std::vector<std::string>& messages);

    // The current player record of the save store.
    [[nodiscard]] Mystatus& record() const;

    // The conversation name: the object's own name without "(Clone)".
    [[nodiscard]] std::string conversationName() const;

    eng::Ref<DataSaver_Loader> saveload;

private:
    void typeNextCharacter();
    void nextLine();
    // Reading comforts: the history or help open; skipping read lines; auto mode; the history
    // and the read lines taking the line the player leaves.
    [[nodiscard]] bool readingPaused() const;
    // Seconds per typed character: the player's setting, the game's own pace unless changed.
    [[nodiscard]] float typingInterval() const;
    [[nodiscard]] bool lineWasRead() const;
    void typeWholeLine();
    [[nodiscard]] bool autoLineDone(const ReadingModes& modes);
    void recordLine();
    void hideBubbles();
    void hideSpeaker();
    [[nodiscard]] std::size_t lineCount() const { return SerihuList.size(); }

    double autoElapsed_ = 0;  // seconds since the current line was finished, in auto mode
    // The line being typed, split into characters once rather than at every character.
    std::string typingLine_;
    std::vector<std::string> typingCharacters_;
};

} // namespace seishun

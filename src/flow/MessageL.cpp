/*
 * Types a message into a panel one character at a time and, once its last piece is read, acts on
 * the manager's flag. SetMessage splits the text and resets the counters; update then runs typeOn
 * until the current piece is complete and readOn until a release moves on. isOneMessage selects
 * between those two phases, and isEndMessage stops both. awake has to run before a message is set,
 * because text() throws without the label stored there.
 */
#include "flow/MessageL.h"

#include "flow/AudioTry.h"
#include "flow/SaveFailureNotice.h"
#include "flow/LoadSceneNames.h"
#include "flow/Loadsuru.h"
#include "flow/StatusBox.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"

namespace seishun {

ConversationLeads MessageL::conversationLeads() {
    return {{calendar::datedEventName(calendar::kFirstWeek), "the first week of a new game", ""}};
}

void MessageL::awake() {
    auto* label = object().getInChildren<eng::Label>(true);
    if (label == nullptr) throw eng::EngineError("the message window has no text");
    messageText = eng::refTo(*label);
    label->text.clear();
    panel().setActive(false);
    isEndMessage = true;
    loadsuru = eng::refTo(world().require(kGameManager).require<Loadsuru>());
}

eng::Object& MessageL::panel() const {
    if (eng::Object* p = object().childAt(0)) return *p;
    throw eng::EngineError("the message window has no panel");
}

eng::Label& MessageL::text() const {
    if (eng::Label* l = messageText.get()) return *l;
    throw eng::EngineError("the message window has no text");
}

// at() throws on an index past the end. The last release does push messageNum there, but finish
// sets isEndMessage first, so update no longer reaches this.
const std::string& MessageL::piece() const { return splitMessage.at(static_cast<std::size_t>(messageNum)); }

void MessageL::SetMessage(const std::string& message) {
    panel().setActive(true);
    allMessage = message;
    splitMessage = eng::text::splitPages(message, splitString);
    nowTextNum = 0;
    messageNum = 0;
    text().text.clear();
    isOneMessage = false;
    isEndMessage = false;
    pressCompletedPiece_ = false;
}

void MessageL::SetMessagePanel(const std::string& message) {
    SetMessage(message);
    panel().setActive(true);
}

void MessageL::DestroyMessage() { panel().setActive(false); }

void MessageL::update() {
    if (isEndMessage || !allMessage) return;
    if (!isOneMessage) {
        typeOn();
    } else {
        readOn();
    }
}

void MessageL::typeOn() {
    const auto characters = eng::text::characters(piece());
    const int length = static_cast<int>(characters.size());
    // At most one character per frame, and the surplus time is dropped: with 0.1 s per character
    // and frames of 0.04 s, a character comes every third frame, after 0.12 s.
    if (elapsedTime >= textSpeed && nowTextNum < length) {
        text().text += characters[static_cast<std::size_t>(nowTextNum)];
        elapsedTime = 0;
        ++nowTextNum;
    }
    // An empty piece has length 0 and so counts as complete on its first frame.
    if (nowTextNum >= length) isOneMessage = true;
    elapsedTime += world().deltaTime();
    if (world().pointer().down) {
        for (int k = nowTextNum; k < length; ++k) text().text += characters[static_cast<std::size_t>(k)];
        nowTextNum = length;
        // Released in the same frame, the press is over and the next release moves on.
        pressCompletedPiece_ = !isOneMessage && !world().pointer().up;
        // Set only after the line above has read it: if typing ended in this very frame, the press
        // completed nothing and its release may move on.
        isOneMessage = true;
    }
}

void MessageL::readOn() {
    elapsedTime += world().deltaTime();
    if (world().pointer().down) pressCompletedPiece_ = false;  // a new press on a shown piece
    if (!world().pointer().up) return;
    if (pressCompletedPiece_) {
        pressCompletedPiece_ = false;
        return;
    }
    ++messageNum;
    if (messageNum < static_cast<int>(splitMessage.size())) {
        nowTextNum = 0;
        text().text.clear();
        // readOn keeps adding to elapsedTime, so without this reset the next piece would show its
        // first character without the usual delay.
        elapsedTime = 0;
        isOneMessage = false;
        return;
    }
    finish();
}

// Marks the message as ended before anything else, so update stays idle while the follow-up runs.
// Each handled flag is cleared before its action, which keeps a later message from triggering it
// again; other values just close the window.
void MessageL::finish() {
    isEndMessage = true;
    saveload = &saveStore(world());
    Loadsuru* flow = loadsuru.get();
    if (flow == nullptr) flow = &world().require(kGameManager).require<Loadsuru>();
    switch (flow->flag) {
    case Loadsuru::kStartGame:
        saveload->Status.ConvName = calendar::datedEventName(calendar::kFirstWeek);
        flow->flag = 0;
        // The callback may run much later, after the player has answered a failure notice, so it
        // holds the world and not this component.
        saveOrTell(world(), [&w = world()] {
            musicPlayer(w).DailySoundPlay();
            w.loadScene(kConversationScene);
        });
        break;
    case Loadsuru::kAskName:
        flow->flag = 0;
        flow->NameSelect();
        break;
    case Loadsuru::kShowNameInput:
        flow->flag = 0;
        if (eng::InputField* field = inputField.get()) {
            field->object().setActive(true);
        } else {
            throw eng::EngineError("the name input is missing");
        }
        break;
    default:
        break;
    }
    DestroyMessage();
}

} // namespace seishun

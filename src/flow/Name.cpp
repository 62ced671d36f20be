/*
 * Puts the typed name into the record, saves it, and goes on only when the save was made or passed
 * over. Text changes and the final decision share takeName and differ in the callback: one offers
 * the Decide button, the other opens the question in the message window.
 */
#include "flow/Name.h"

#include "flow/Loadsuru.h"
#include "flow/MessageL.h"
#include "flow/SaveFailureNotice.h"
#include "flow/LoadSceneNames.h"
#include "flow/StatusBox.h"
#include "platform/World.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

namespace {
constexpr const char* kNameCheckSuffix = " さんですね！";
} // namespace

void Name::start() {
    messagel = eng::refTo(world().require(kMessageUI).require<MessageL>());
    loadsuru = eng::refTo(world().require(kGameManager).require<Loadsuru>());
}

eng::InputField& Name::field() const {
    if (eng::InputField* f = inputField.get()) return *f;
    throw eng::EngineError("the name input is missing");
}

Loadsuru& Name::manager() const {
    if (Loadsuru* l = loadsuru.get()) return *l;
    return world().require(kGameManager).require<Loadsuru>();
}

void Name::takeName(std::function<void()> next) {
    saveload = &saveStore(world());
    saveload->Status.NAME = field().text();
    saveOrTell(world(), std::move(next));
}

eng::Object& Name::decideButton() const {
    if (eng::Object* decide = manager().Decide.get()) return *decide;
    throw eng::EngineError("the Decide button is missing");
}

void Name::InputText() {
    // The save may wait for the player's answer to a notice, so the callback holds a reference it
    // can test instead of a bare this.
    takeName([name = eng::refTo(*this)] {
        if (Name* n = name.get()) n->decideButton().setActive(true);
    });
}

void Name::EndText() {
    takeName([name = eng::refTo(*this)] {
        if (Name* n = name.get()) n->askAboutName();
    });
}

void Name::askAboutName() {
    field().object().setActive(false);
    Loadsuru& flow = manager();
    // The message window reads this flag when its text has been read, and then calls NameSelect.
    flow.flag = Loadsuru::kAskName;
    decideButton().setActive(false);
    MessageL* window = messagel.get();
    if (window == nullptr) window = &world().require(kMessageUI).require<MessageL>();
    window->SetMessagePanel(saveload->Status.NAME + kNameCheckSuffix);
}

} // namespace seishun

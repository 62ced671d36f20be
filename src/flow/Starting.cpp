/*
 * Runs the title screen from waking to the tap. Waking notes whether the records file is missing,
 * and the tap acts on that note: it either loads the tutorial at once or starts a routine that
 * shows the loading text before the menu. The note is needed because the file may have been
 * created by the time of the tap.
 */
#include "flow/Starting.h"

#include "flow/SaveFailureNotice.h"
#include "flow/StatusBox.h"
#include "platform/World.h"
#include "state/BiggestSave.h"
#include "state/SceneNames.h"

namespace seishun {

void Starting::awake() { flag = !world().storage().exists(kRecordsFile); }

void Starting::start() { tellUntoldSaveFailures(world()); }

void Starting::OnClick() {
    bigsave = &recordsStore(world());
    if (flag) {
        world().loadScene(kTutorialScene);
        return;
    }
    if (bigsave->BigData.CorrectSaveFlag == SaveFlag::PassiveSave) bigsave->BigData.CorrectSaveFlag = SaveFlag::Punishment;
    startRoutine(Next());
}

eng::Routine Starting::Next() {
    eng::Object* text = LoadText.get();
    if (text == nullptr) throw eng::EngineError("the title has no loading text");
    text->setActive(true);
    co_await eng::seconds(1.0);
    world().loadScene(kMenuScene);
}

} // namespace seishun

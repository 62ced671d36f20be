#include "app/AutoPlayer.h"

#include "app/GameHost.h"
#include "conversation/ChoicePresenter.h"
#include "conversation/ConversationPresenter.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "scenes/ScreenControls.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"
#include "state/Stores.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace app {

namespace {

bool isAside(std::string_view scene, std::string_view name) {
    const auto asides = asideControls();
    return std::any_of(asides.begin(), asides.end(), [&](const AsideControl& a) { return a.scene == scene && a.name == name; });
}

// The buttons on screen that do something, and the name field.
// A player reaches a control only where nothing lies over it: under an open panel (help,
// history) the panel's frame takes the tap, and the conversation ignores its answers meanwhile.
bool reachable(const eng::World& world, const eng::Object& object) {
    const eng::Vec3 centre = object.position();
    return world.hitTest({centre.x, centre.y}) == &object;
}

void collectControls(std::string_view scene, const eng::World& world, std::vector<eng::Object*>& out, eng::InputField*& field) {
    for (eng::Object* object : world.interactables()) {
        if (const auto* button = object->get<eng::Button>(); button != nullptr && button->interactable && button->onClick &&
                                                            !isAside(scene, object->name()) && reachable(world, *object)) {
            out.push_back(object);
        }
        if (auto* input = object->get<eng::InputField>(); input != nullptr && input->interactable) field = input;
    }
}

// The conversations on screen: a choice's follow-up is shown in the choice's scene while the
// record still names the choice.
void collectConversations(const eng::Object& object, std::set<std::string>& shown) {
    if (object.destroyed() || !object.activeSelf()) return;
    // A conversation's object is named after its template, with "(Clone)".
    if (constexpr std::string_view kClone = "(Clone)"; object.name().ends_with(kClone) &&
                                                       object.get<seishun::ConversationPresenter>() != nullptr) {
        shown.insert(object.name().substr(0, object.name().size() - kClone.size()));
    }
    for (const eng::Object* child : object.children()) collectConversations(*child, shown);
}

// The names of the active objects, for the report of a game that stuck.
void listActive(const eng::Object& object, std::string& out) {
    if (object.destroyed() || !object.activeSelf()) return;
    if (!out.empty()) out += ' ';
    out += object.name();
    for (const eng::Object* child : object.children()) listActive(*child, out);
}

constexpr const char* kStudentName = "じどう";

} // namespace

void conversationsOnScreen(const eng::World& world, std::set<std::string>& shown) {
    for (const eng::Object* root : world.roots()) collectConversations(*root, shown);
}

std::span<const AsideControl> asideControls() {
    // Settings, saving and quitting, the mute and challenge switches, the character dictionary
    // (Button1) and the review of past students (Button2) of the menu.
    static constexpr std::array<AsideControl, 7> kAsides = {{{seishun::kMenuScene, seishun::kSettingsButton},
                                                             {seishun::kMenuScene, "MuteToggle"},
                                                             {seishun::kMenuScene, "ChallengeToggle"},
                                                             {seishun::kMenuScene, "Button1"},
                                                             {seishun::kMenuScene, "Button2"},
                                                             {seishun::kNaniwoScene, seishun::kSettingsButton},
                                                             {seishun::kNaniwoScene, "SaveButton"}}};
    return kAsides;
}

const char* outcomeName(GameOutcome outcome) {
    switch (outcome) {
    case GameOutcome::Finished: return "finished";
    case GameOutcome::Stuck: return "stuck";
    case GameOutcome::Failed: return "failed";
    }
    return "?";
}

GameResult AutoPlayer::play(std::uint64_t seed, const std::filesystem::path& dataDir,
                            const std::optional<std::filesystem::path>& assetsDir) {
    GameResult result;
    result.seed = seed;
    const auto policy = makeAutoplayPolicy(policyName_);
    if (!policy) {
        result.outcome = GameOutcome::Failed;
        result.why = "no policy named " + policyName_;
        return result;
    }
    GameHost host(GameOptions{dataDir, seed, assetsDir}, std::make_unique<eng::RecordingMusic>(), std::make_unique<eng::NoAdService>(),
                  std::make_unique<eng::RecordingLinkOpener>());
    host.log().setEcho(false);
    eng::World& world = host.world();
    eng::HeadlessBackend backend(world);
    backend.setDeltaTime(settings_.frameSeconds);
    std::mt19937_64 random(seed);
    host.boot();
    backend.runFrames(2);

    std::string scene = world.sceneName();
    double lastChange = world.time();
    double lastVoice = world.time();
    bool begun = false;  // a new student reached his first week
    int date = 0;
    bool examWeek = false;
    int examScore = 0;  // the best score of the week's exam: the record clears it once told
    std::set<std::string> shown;
    std::uint64_t shownAt = 0;  // the tree's version when the conversations were last looked for
    std::vector<eng::Object*> controls;
    AnswerReader reader;
    std::vector<AnswerOutlook> answers;
    auto stop = [&](GameOutcome outcome, std::string why) {
        result.outcome = outcome;
        result.why = std::move(why);
        if (outcome != GameOutcome::Stuck) return;
        std::string active;
        for (const eng::Object* root : world.roots()) listActive(*root, active);
        result.why += "; on screen: " + active;
    };

    for (;;) {
        const std::string& now = world.sceneName();
        if (now != scene) {
            scene = now;
            lastChange = world.time();
            if (scene == seishun::kConversationScene) begun = true;
            if (begun && scene == seishun::kTitleScene) break;
        }
        const auto& status = seishun::saveStore(world).Status;
        if (!status.ConvName.empty()) shown.insert(status.ConvName);
        if (scene == seishun::kMazeScene || scene == seishun::kBattleScene) examWeek = true;
        if (examWeek) examScore = std::max(examScore, status.score);
        if (status.Date != date) {
            if (examWeek && date != 0) result.examScores.emplace_back(date, examScore);
            examScore = 0;
            if (begun && date != 0) ++result.weeks;
            date = status.Date;
            examWeek = false;
        }
        if (world.time() - lastChange > settings_.stuckSeconds) {
            stop(GameOutcome::Stuck, "no change of scene for " + std::to_string(static_cast<int>(settings_.stuckSeconds)) + " s");
            break;
        }
        if (world.time() > settings_.gameSecondsLimit) {
            stop(GameOutcome::Stuck, "the game ran past its time limit");
            break;
        }

        controls.clear();
        eng::InputField* field = nullptr;
        collectControls(scene, world, controls, field);
        if (shownAt != world.treeVersion()) {
            shownAt = world.treeVersion();
            conversationsOnScreen(world, shown);
        }
        // A player types a name into an empty field, or types it again when nothing else is offered.
        if (field != nullptr && (field->text().empty() || controls.empty())) {
            world.guard(nullptr, "autoplay.name", [&] { field->setText(kStudentName); });
        }
        const bool conversation = seishun::readsLines(scene);
        if (!controls.empty() || conversation) lastVoice = world.time();
        if (world.time() - lastVoice > settings_.silentSeconds) {
            stop(GameOutcome::Stuck, "neither a conversation nor a control for " +
                                         std::to_string(static_cast<int>(settings_.silentSeconds)) + " s");
            break;
        }

        // Read afresh each frame (the follow-ups read are remembered): an answer button is only
        // known by the choice that made it, and a later choice may stand where an earlier one was.
        // The choice's object is named after the conversation the record names.
        answers.clear();
        if (const auto& convName = seishun::saveStore(world).Status.ConvName; conversation && !convName.empty()) {
            if (const eng::Object* choiceObject = world.find(convName + "(Clone)")) {
                if (const auto* offered = choiceObject->get<seishun::ChoicePresenter>()) answers = reader.outlooks(world, *offered);
            }
        }
        const auto choice = policy->choose(PlayMoment{scene, controls, seishun::saveStore(world).Status, answers, &world}, random);
        if (choice && *choice < controls.size()) {
            world.queuePress(*controls[*choice]);
            backend.step();
        } else {
            backend.pointerDown();
            backend.step();
            backend.pointerUp();
            backend.step();
        }
    }

    const auto& status = seishun::saveStore(world).Status;
    const auto& lifetime = seishun::recordsStore(world).BigData;
    result.lastScene = world.sceneName();
    result.convName = status.ConvName;
    result.career = status.university;
    result.subjects = {status.Japanese, status.Math, status.Science, status.Social, status.English};
    for (std::size_t i = 0; i < status.HumanList.size(); ++i) {
        if (status.HumanList[i] != "NONE") result.flagStates.push_back(status.HumanList[i] + "=" + status.FlagStateList[i]);
    }
    if (result.outcome == GameOutcome::Finished && !lifetime.ZezirizusList.empty()) {
        const auto& last = lifetime.ZezirizusList.back();
        result.ending = last.End;
        result.finishedPeople = last.finishedpeople;
        result.subjects = {last.Japanese, last.Math, last.Science, last.Social, last.English};
    }
    for (const std::string& line : host.log().lines()) {
        if (line.rfind("[error]", 0) == 0) result.errors.push_back(line);
    }
    if (result.outcome == GameOutcome::Finished && !result.errors.empty()) {
        stop(GameOutcome::Failed, std::to_string(result.errors.size()) + " engine errors");
    }
    result.conversationsShown.assign(shown.begin(), shown.end());
    result.gameSeconds = world.time();
    return result;
}

} // namespace app

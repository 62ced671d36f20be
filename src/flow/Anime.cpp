#include "flow/Anime.h"

#include "flow/CMStart.h"
#include "flow/SaveFailureNotice.h"
#include "flow/StatusBox.h"
#include "flow/WaitFlasher.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "state/AnimationNames.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"
#include "state/FlagStates.h"
#include "state/SceneNames.h"

#include <algorithm>

namespace seishun {

namespace {

// The conversations that follow the animations.
constexpr const char* kStudied = "Studied";
constexpr const char* kClubed = "Clubed";
constexpr const char* kLested = "Lested";
constexpr const char* kGraduation = "Sotsugyosiki";

constexpr double kFrameTime = 0.5;
constexpr double kSlowerFrameTime = 0.7;
constexpr double kSlowestFrameTime = 1.0;

void show(const eng::Ref<eng::Object>& frame, bool shown) {
    if (eng::Object* o = frame.get()) o->setActive(shown);
}

} // namespace

Anime::Anime()
    : Endings{"Asahiyama", "Kamo",  "Hakkeijima", "Kuma",  "Ohmoriyama", "Seito",  "Utsunomiya", "Yagiyama", "Kiryu",
              "Ohji",      "Belize", "Kaikyo",    "Kyoto", "Nasu",       "Ueno",   "Echizen",    "Kamokawa", "Uozu"} {}

ConversationLeads Anime::conversationLeads() {
    ConversationLeads leads;
    for (const char* name : {kStudied, kClubed, kLested}) leads.push_back({name, "the follow-up of an activity", ""});
    for (const std::string_view name : {std::string_view(kGraduation), kEndingSave, kShutInEnding}) {
        leads.push_back({std::string(name), "the graduation", ""});
    }
    for (const auto& character : Anime().Endings) leads.push_back({std::string(kEndingPrefix) + character, "the ending of " + character, ""});
    return leads;
}

void Anime::onEnable() {
    saveload = eng::refTo(saveStore(world()));
    world().ads().initialize(CMStart::gameId(world()));
    startRoutine(movie());
}

void Anime::CMshow() {
    eng::AdService& ads = world().ads();
    if (ads.isReady()) ads.show();
}

eng::Routine Anime::movie() {
    eng::World& w = world();
    saveload = eng::refTo(saveStore(w));
    wait = eng::refTo(flasher(w));

    if (saveload->Status.Date == calendar::kGraduationDay) {
        startRoutine(wait->Wait());
        tellNextEnding();
    }

    const std::string& name = object().name();
    const double frameTime = name == kShutIn2Anime ? kSlowerFrameTime : name == kShutIn3Anime ? kSlowestFrameTime : kFrameTime;
    show(mai1, true);
    co_await eng::seconds(frameTime);
    show(mai1, false);
    show(mai2, true);
    co_await eng::seconds(frameTime);
    show(mai2, false);
    show(mai3, true);
    co_await eng::seconds(frameTime);
    show(mai3, false);
    show(mai4, true);
    co_await eng::seconds(frameTime);
    decide();
}

// Scans the flag slots from the cursor `a`: the next character whose story ended "Dating" or
// "Finished" and who has an ending gets it; after the last slot that can hold one the closing
// conversation follows. The cursor lives in the record, so each visit goes on where the last
// one stopped.
void Anime::tellNextEnding() {
    Mystatus& s = saveload->Status;
    const int slots = static_cast<int>(s.FlagStateList.size());
    for (int slot = std::max(s.a, 0); slot < slots; ++slot) {
        s.a = slot + 1;
        const auto index = static_cast<std::size_t>(slot);
        const std::string& state = s.FlagStateList[index];
        const std::string character = eng::text::removeAll(s.FlagNameList[index], kFlagSuffix);
        if (endedWithCharacter(state) &&
            std::find(Endings.begin(), Endings.end(), character) != Endings.end()) {
            s.ConvName = std::string(kEndingPrefix) + character;
            world().loadScene(kConversationScene);
            return;
        }
        if (s.a == slots - 1) {
            s.ConvName = kEndingSave;
            world().loadScene(kConversationScene);
            return;
        }
    }
}

void Anime::openNextWeek() {
    if (std::ranges::find(calendar::kAdvertDays, saveload->Status.Date) != calendar::kAdvertDays.end()) CMshow();
    world().loadScene(kNaniwoScene);
}

void Anime::decide() {
    eng::World& w = world();
    Mystatus& s = saveload->Status;
    const std::string& name = object().name();

    // The shut-in road: each animation hands over to the next, slower one, which runs this
    // routine from its start.
    if (name == kShutInAnime || name == kShutIn2Anime) {
        const char* next = name == kShutInAnime ? kShutIn2Anime : kShutIn3Anime;
        s.MovieName = next;
        eng::Object& anime = *object().parent();
        anime.requireChild(next).setActive(true);
        object().setActive(false);
    }

    const std::string& movieName = s.MovieName;
    if (movieName == kStudyGoodAnime || movieName == kStudyNormalAnime || movieName == kStudyBadAnime) {
        s.ConvName = kStudied;
        w.loadScene(kConversationScene);
    } else if (movieName == kClubAnime) {
        s.ConvName = kClubed;
        ++s.baseballcount;
        w.loadScene(kConversationScene);
    } else if (movieName == kLestAnime) {
        s.ConvName = kLested;
        w.loadScene(kConversationScene);
    } else if (movieName == kNextDayAnime) {
        if (s.Date == calendar::kLastWeek) {
            s.Date = calendar::kGraduationDay;
            s.ConvName = kGraduation;
            w.loadScene(kConversationScene);
        } else if (s.Date != calendar::kGraduationDay) {
            // The graduation date is the last one: its endings are told by the scan above, and
            // the week never moves on past it.
            s.advanceWeek();
            // A save that fails is told: the player tries again or goes on to the week unsaved.
            saveOrTell(w, [animation = eng::refTo(*this)] {
                if (Anime* a = animation.get()) a->openNextWeek();
            });
        }
    } else if (name == kShutIn3Anime) {
        s.ConvName = kShutInEnding;
        w.loadScene(kConversationScene);
    }
}

} // namespace seishun

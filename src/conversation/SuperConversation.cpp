#include "conversation/SuperConversation.h"

#include "conversation/ConversationNames.h"
#include "conversation/ConversationTemplate.h"
#include "conversation/ConversationTemplateLoader.h"
#include "conversation/EventRouter.h"
#include "flow/AudioTry.h"
#include "flow/StatusBox.h"
#include "flow/WaitFlasher.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "state/BiggestSave.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"

#include <array>
#include <cmath>

namespace seishun {

namespace {

// The nine status slots: the record's field, its pending change, this conversation's change and
// the label of the reward message.
struct StatusSlot {
    float Mystatus::*value;
    float Mystatus::*pending;
    float SuperConversation::*change;
    std::string_view label;
};

const std::array<StatusSlot, 9> kStatusSlots = {{
    {&Mystatus::MAXHP, &Mystatus::DELTAMAXHP, &SuperConversation::MAXHPUP, "最大HP"},
    {&Mystatus::HP, &Mystatus::DELTAHP, &SuperConversation::HPUP, "HP"},
    {&Mystatus::MAXMENTAL, &Mystatus::DELTAMAXMENTAL, &SuperConversation::MAXMENTALUP, "最大MP"},
    {&Mystatus::MENTAL, &Mystatus::DELTAMENTAL, &SuperConversation::MENTALUP, "MP"},
    {&Mystatus::Japanese, &Mystatus::DELTAJapanese, &SuperConversation::JapaneseUP, "国語の偏差値"},
    {&Mystatus::Math, &Mystatus::DELTAMath, &SuperConversation::MathUP, "数学の偏差値"},
    {&Mystatus::English, &Mystatus::DELTAEnglish, &SuperConversation::EnglishUP, "英語の偏差値"},
    {&Mystatus::Science, &Mystatus::DELTAScience, &SuperConversation::ScienceUP, "理科の偏差値"},
    {&Mystatus::Social, &Mystatus::DELTASocial, &SuperConversation::SocialUP, "社会の偏差値"},
}};
constexpr std::size_t kMaxHpSlot = 0;
constexpr std::size_t kHpSlot = 1;
constexpr std::size_t kMaxMentalSlot = 2;
constexpr std::size_t kMentalSlot = 3;

// Conversations raise the maxima to 150 at most; lowering them is not bounded.
constexpr float kMaximumCap = 150;

constexpr std::string_view kRaised = "上がった";
constexpr std::string_view kLowered = "下がった";
constexpr std::string_view kStatusJoin = "が";
constexpr std::string_view kItemGot = "を手に入れた";
constexpr std::string_view kMoveLearnedOpen = "必殺技「";
constexpr std::string_view kMoveLearnedClose = "」を覚えた";

// Characters' episodes stop being counted for names the dated events begin with.
constexpr std::string_view kDatedEventHead = "Sta";

// Keeps the current value plus the change within 0 and the maximum.
void clampToRange(float& change, float value, float maximum) {
    if (maximum < value + change) {
        change = maximum - value;
    } else if (value + change < 0) {
        change = -value;
    }
}

} // namespace

SuperConversation::SuperConversation(const ConversationTemplate& conversation)
    : ConversationPresenter(conversation), EventSettings(conversation) {}

void SuperConversation::StatusUPfunction() {
    Mystatus& status = record();
    // Before the summer tournament's day ends, the club's spirit lifts the student's MENTAL.
    if (NextScene == NextBamen::Movie && status.Date == calendar::KoshienMentalDay) {
        status.DELTAMENTAL += 2 * static_cast<float>(status.baseballcount);
    }
    StatusUPList.clear();
    StatusstringList.clear();
    for (const auto& slot : kStatusSlots) {
        float& pending = status.*slot.pending;
        if (pending != 0) {
            StatusUPList.push_back(pending);
            pending = 0;
        } else {
            StatusUPList.push_back(this->*slot.change);
        }
    }
    for (const auto& slot : kStatusSlots) StatusstringList.emplace_back(slot.label);
}

int SuperConversation::StatusUPstrings() {
    if (StatusUPList.size() != kStatusSlots.size()) return 0;
    Mystatus& status = record();
    std::vector<float> d = StatusUPList;
    // HP and MENTAL stay within 0 and their present maxima (before the maxima change).
    clampToRange(d[kHpSlot], status.HP, status.MAXHP);
    clampToRange(d[kMentalSlot], status.MENTAL, status.MAXMENTAL);
    if (status.MAXHP + d[kMaxHpSlot] > kMaximumCap) d[kMaxHpSlot] = kMaximumCap - status.MAXHP;
    if (status.MAXMENTAL + d[kMaxMentalSlot] > kMaximumCap) d[kMaxMentalSlot] = kMaximumCap - status.MAXMENTAL;

    std::vector<std::string> messages;
    for (std::size_t i = 0; i < kStatusSlots.size(); ++i) {
        if (d[i] == 0) continue;
        const std::string label = i < StatusstringList.size() ? StatusstringList[i] : std::string(kStatusSlots[i].label);
        messages.push_back(label + std::string(kStatusJoin) + eng::text::formatGeneral(std::abs(d[i])) +
                           std::string(d[i] > 0 ? kRaised : kLowered));
    }
    for (std::size_t i = 0; i < kStatusSlots.size(); ++i) status.*kStatusSlots[i].value += eng::text::roundToOneDecimal(d[i]);
    StatusUPList.clear();
    return appendRewardLines(messages);
}

int SuperConversation::ItemGetstrings() {
    if (Item_List.empty()) return 0;
    Mystatus& status = record();
    std::vector<std::string> messages;
    for (const Items item : Item_List) {
        const std::string name(enumName(item));
        messages.push_back(name + std::string(kItemGot));
        status.ItemList.push_back(name);
    }
    Item_List.clear();
    return appendRewardLines(messages);
}

int SuperConversation::KillGetstrings() {
    if (Kill_List.empty()) return 0;
    Mystatus& status = record();
    std::vector<std::string> messages;
    for (const Kills move : Kill_List) {
        // The record and the battle know this move with a hyphen.
        const std::string name(move == Kills::Subjunctive_mood ? kSubjunctiveMoodText : enumName(move));
        messages.push_back(std::string(kMoveLearnedOpen) + name + std::string(kMoveLearnedClose));
        status.KillList.push_back(name);
    }
    Kill_List.clear();
    return appendRewardLines(messages);
}

void SuperConversation::afterLines() {
    // Status changes first, then items, then special moves: one kind of report at a time.
    if (StatusUPstrings() > 0) return;
    if (ItemGetstrings() > 0) return;
    if (KillGetstrings() > 0) return;
    isEndMessage = true;
}

void SuperConversation::FlagController() {
    Mystatus& status = record();
    if (flagName != FlagName::Nothing) {
        const auto slot = status.slotOfFlag(enumName(flagName));
        if (!slot) throw eng::EngineError("the record has no flag " + std::string(enumName(flagName)));
        status.FlagStateList[*slot] = std::string(enumName(bifurcation));
    }

    // Whether the character's next episode comes by chance: its template must lead to "Movie".
    const std::string character = ConversationNames::stem(conversationName(), StemDigits::ZeroToSeven);
    const auto slot = status.slotOfCharacter(character);
    if (!slot || character == kNoCharacter || eng::text::startsWith(character, kDatedEventHead)) return;
    const std::string next = ConversationNames::nextEpisodeName(character, status.humancountflag[*slot], bifurcation);
    const std::string path = ConversationNames::templatePath(character, next);
    const ConversationTemplateLoader loader(world().assets());
    const auto loaded = loader.load(path);
    if (loaded.outcome == ConversationTemplateLoader::Outcome::Broken ||
        loaded.outcome == ConversationTemplateLoader::Outcome::Refused) {
        world().log().error(ConversationTemplateLoader::describe(path, loaded));
    }
    status.NextRandomCheck[*slot] = loaded.conversation && loaded.conversation->kind != ConversationKind::KanojoConv &&
                                    loaded.conversation->NextScene == NextBamen::Movie;
}

void SuperConversation::endBehaviour() {
    if (routed_) return;
    routed_ = true;
    FlagController();

    eng::World& w = world();
    EventRouter router(record(), w.random(), [this, &w] {
        bigsave = eng::refTo(recordsStore(w));
        return bigsave->BigData.ZezirizusList.size();
    });
    const std::string name = conversationName();
    const auto decision = router.route({.name = name, .NextScene = NextScene, .NextConv = NextConv, .Univ = Univ});
    if (decision.battleMusic) {
        Audio = eng::refTo(musicPlayer(w));
        Audio->BattleSoundPlay();
    }
    if (decision.waitFlash) {
        wait = eng::refTo(flasher(w));
        startRoutine(wait->Wait());
    }
    w.loadScene(decision.scene);
}

} // namespace seishun

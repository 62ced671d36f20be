#include "app/ContentChecker.h"

#include "app/RoadCheck.h"

#include "conversation/ConversationFactory.h"
#include "conversation/ConversationNames.h"
#include "conversation/ConversationTemplateLoader.h"
#include "conversation/EventRouter.h"
#include "conversation/EventTables.h"
#include "conversation/KanojoRouter.h"
#include "conversation/SetConversation.h"
#include "daily/NANIWOserihu.h"
#include "flow/Anime.h"
#include "flow/MessageL.h"
#include "platform/AssetStore.h"
#include "platform/Text.h"
#include "state/Calendar.h"
#include "state/CharacterSlots.h"
#include "state/ExamResults.h"
#include "state/Mystatus.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace app {

namespace {

using seishun::Bifurcation;
using seishun::ConversationKind;
using seishun::ConversationNames;
using seishun::ConversationTemplate;
using seishun::ConversationTemplateLoader;
using seishun::FolderRule;
using seishun::NextBamen;
namespace calendar = seishun::calendar;
namespace events = seishun::events;

constexpr std::string_view kJson = ".json";

// The outcomes the routing names on a dated event's date in place of the event's own.
constexpr auto& kTournament = seishun::EventRouter::kTournament;
constexpr auto& kDraftOutcomes = seishun::EventRouter::kDraftOutcomes;
constexpr auto& kGirlfriendOutcomes = seishun::EventRouter::kGirlfriendOutcomes;

// The dates on which a template can play; nothing: any date.
using PlayDates = std::optional<std::set<int>>;

template <class Table>
std::set<int> datesOf(const Table& table) {
    return {table.begin(), table.end()};
}

// A template that must exist: any one of the alternatives will do (the first is the one named
// in reports and in the pending list), with who needs it.
struct Requirement {
    std::vector<std::string> alternatives;  // template names "ALLConversation/<folder>/<name>"
    std::string neededBy;                    // a template file, or empty for the game itself
    std::string why;
};

std::string pendingKey(std::string_view templateName) {
    return std::string(templateName.substr(ConversationNames::kTemplateFolder.size()));
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The template the selector creates for a name, with a record whose flags are all "Null" (the
// flag-state variants fall back to it).
std::string selectorTarget(std::string_view name, const char* yagiyamaState = "Null") {
    seishun::Mystatus record;
    record.ConvName = std::string(name);
    record.FlagStateList[*record.slotOfCharacter("Yagiyama")] = yagiyamaState;
    return seishun::SetConversation::selectTemplate(record, [](std::string_view) { return false; });
}

class Check {
public:
    explicit Check(const eng::AssetStore& assets) : assets_(assets), loader_(assets) {}

    std::vector<std::string> run() {
        for (const auto& name : assets_.list("ALLConversation", kJson)) checkTemplate(name);
        for (const auto& [name, t] : templates_) checkGirlfriendRouting(name, t);
        requireGameNames();
        evaluate();
        for (auto& line : roads_.faults()) fault(std::move(line));
        return std::move(faults_);
    }

private:
    void fault(std::string line) { faults_.push_back(std::move(line)); }

    void require(std::vector<std::string> alternatives, std::string neededBy, std::string why) {
        requirements_.push_back({std::move(alternatives), std::move(neededBy), std::move(why)});
    }

    // A name the game's code produces, as the selector files it (in both forms where the
    // selector files it by a story's state).
    void requireByGame(std::string_view name, const std::string& why) {
        require({selectorTarget(name)}, "", why);
        const std::string completed = selectorTarget(name, "Finished");
        if (completed != selectorTarget(name)) require({completed}, "", why);
    }
    void startByGame(std::string_view name, std::string_view after) {
        std::vector<std::string> forms = selectedForms(name);
        if (forms.empty()) forms.push_back(selectorTarget(name));
        for (const auto& form : forms) {
            if (after.empty()) {
                roads_.start(form);
            } else {
                roads_.startAfter(after, form);
            }
        }
    }

    // ---- Templates ---------------------------------------------------------------------------

    void checkTemplate(const std::string& name) {
        const std::string file = name + std::string(kJson);
        const auto loaded = loader_.load(name);
        if (!loaded.conversation) {
            for (const auto& f : loaded.faults) fault(file + ": " + f);
            return;
        }
        const ConversationTemplate& t = *loaded.conversation;
        if (!seishun::isPlayable(t.kind)) fault(file + ": the game cannot play a " + std::string(seishun::kindName(t.kind)) + " template");
        checkChoices(file, t);
        checkSuccessorFields(file, t);
        checkEpisodeChain(file, t);
        templates_.emplace(name, t);
    }

    void checkChoices(const std::string& file, const ConversationTemplate& t) {
        if (t.kind != ConversationKind::ChoiseConversation && t.kind != ConversationKind::ProbChoise) return;
        if (t.ChoiseText.size() != 2 && t.ChoiseText.size() != 3) {
            fault(file + ": " + std::to_string(t.ChoiseText.size()) + " answers in ChoiseText; a choice offers 2 or 3");
        }
        if (t.kind == ConversationKind::ChoiseConversation && t.ChoisedConvName.size() < t.ChoiseText.size()) {
            fault(file + ": " + std::to_string(t.ChoiseText.size()) + " answers but " + std::to_string(t.ChoisedConvName.size()) +
                  " names in ChoisedConvName");
        }
        const FolderRule rule =
            t.kind == ConversationKind::ChoiseConversation ? FolderRule::ChoiceButton : FolderRule::ChanceChoiceButton;
        for (const auto& chosen : t.ChoisedConvName) {
            const std::string target = ConversationNames::templatePath(ConversationNames::folderOf(chosen, rule), chosen);
            require({target}, file, "ChoisedConvName " + inQuotes(chosen));
            leadsTo(file, target);
        }
    }

    void checkSuccessorFields(const std::string& file, const ConversationTemplate& t) {
        if (t.kind != ConversationKind::SuperConversation && t.kind != ConversationKind::KanojoConv) return;
        if (t.NextScene == NextBamen::NewConversation) {
            if (t.NextConv.empty()) {
                fault(file + ": NextScene is NewConversation but NextConv names no conversation");
            } else {
                require({selectorTarget(t.NextConv)}, file, "NextConv " + inQuotes(t.NextConv));
                leadsToName(file, t.NextConv);
                // Yagiyama's ending has a second form once her story is completed.
                const std::string completed = selectorTarget(t.NextConv, "Finished");
                if (completed != selectorTarget(t.NextConv)) require({completed}, file, "NextConv " + inQuotes(t.NextConv));
            }
        } else if (!t.NextConv.empty()) {
            fault(file + ": NextConv " + inQuotes(t.NextConv) + " is never used: NextScene is " +
                  std::string(seishun::enumName(t.NextScene)));
        }
        // A conversation of a dated event that ends without a fixed successor on its own date
        // selects that dated event again, for ever.
        if (t.kind == ConversationKind::SuperConversation && t.NextScene == NextBamen::Event && seishun::EventRouter::playsOnItsOwnDate(t.name)) {
            fault(file + ": it ends with NextScene Event on the date of its dated event, which selects that event again; "
                         "name a fixed successor");
        }
    }

    // A character's episode names the episode after it, unless it ends the story. The episode's
    // number is the character's count when it plays (chance encounters, going out and the
    // answers of a choice all keep it), so the next one is that number + 1 with the state left.
    void checkEpisodeChain(const std::string& file, const ConversationTemplate& t) {
        if (t.kind != ConversationKind::SuperConversation) return;
        const std::string character = ConversationNames::stem(t.name, seishun::StemDigits::ZeroToSeven);
        const auto& humans = seishun::initialHumanList();
        if (character == seishun::kNoCharacter || !seishun::slotOf(humans, character)) return;
        if (eng::text::startsWith(character, "Sta") || !eng::text::startsWith(t.name, character)) return;
        if (endsInAnEnding(t.name)) return;
        if (t.bifurcation == Bifurcation::Finished || t.bifurcation == Bifurcation::Dating ||
            t.bifurcation == Bifurcation::Divorced) {
            return;
        }
        const std::string digits = t.name.substr(character.size(), t.name.find_first_not_of("0123456789", character.size()) -
                                                                       character.size());
        if (digits.empty() || digits.size() > 3) return;
        const int count = std::stoi(digits);
        const std::string next = ConversationNames::nextEpisodeName(character, count, t.bifurcation);
        const std::string plain = character + std::to_string(count + 1);
        std::vector<std::string> alternatives = {ConversationNames::templatePath(character, next)};
        if (plain != next) alternatives.push_back(ConversationNames::templatePath(character, plain));
        require(std::move(alternatives), file, "the next episode");
    }

    // ---- Girlfriend conversations ------------------------------------------------------------

    // A template's successor: the one it names in an answer, or every form the selector can
    // create for the name it gives in NextConv.
    void leadsTo(const std::string& file, const std::string& target) {
        const std::string source = file.substr(0, file.size() - kJson.size());
        comesFrom_[target].insert(source);
        roads_.link(source, target);
    }
    void leadsToName(const std::string& file, std::string_view name) {
        leadsTo(file, selectorTarget(name));
        for (const auto& form : selectedForms(name)) leadsTo(file, form);
    }

    // Every existing template the selector can create for a name, whatever the flags hold.
    [[nodiscard]] std::vector<std::string> selectedForms(std::string_view name) {
        std::vector<std::string> forms;
        for (const auto state : seishun::enumNames<Bifurcation>()) {
            seishun::Mystatus record;
            record.ConvName = std::string(name);
            for (auto& flag : record.FlagStateList) flag = std::string(state);
            const std::string form = seishun::SetConversation::selectTemplate(record, [this](std::string_view t) { return exists(t); });
            if (exists(form) && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
        }
        return forms;
    }

    [[nodiscard]] bool exists(std::string_view templateName) {
        auto [it, added] = exists_.try_emplace(std::string(templateName), false);
        if (added) it->second = loader_.exists(templateName);
        return it->second;
    }

    // A girlfriend conversation that ends without a fixed successor goes on to the dated event of
    // its date (on a girlfriend date with the name of the one girlfriend left, "manygirls" or
    // "nogirls"), so those must exist for every date on which it can play.
    void checkGirlfriendRouting(const std::string& name, const ConversationTemplate& t) {
        if (t.kind != ConversationKind::KanojoConv || t.NextScene != NextBamen::Event) return;
        const std::string file = name + std::string(kJson);
        const PlayDates dates = playDates(name);
        for (const int date : datesOf(calendar::GirlfriendStaticEventDay)) {
            if (date == calendar::kNoDate || (dates && dates->count(date) == 0)) continue;
            const std::string event = calendar::datedEventName(date);
            std::vector<std::string> names;
            if (events::holds(calendar::StaticEventDayDate, date)) {
                for (const auto girl : events::GirlFriends) names.push_back(event + std::string(girl));
                names.push_back(event + std::string(seishun::KanojoRouter::kManyGirlfriends));
                names.push_back(event + std::string(seishun::KanojoRouter::kNoGirlfriend));
            } else {
                names.push_back(event);
            }
            for (const auto& next : names) {
                if (next == t.name) {
                    fault(file + ": it ends with NextScene Event on " + std::to_string(date) + ", which selects " + next +
                          " again; name a fixed successor");
                }
                require({selectorTarget(next)}, file, "the dated event of " + std::to_string(date));
                for (const auto& form : selectedForms(next)) roads_.link(name, form);
            }
        }
    }

    // The dates on which a template can play: those of its own dated name ("StaticEvent1094..."),
    // the girlfriend dates for the girlfriend outcomes, the tournament's and the draft's dates for
    // theirs, and those of every template that leads to it. A character's episode or a template
    // nothing leads to can play on any date.
    [[nodiscard]] PlayDates playDates(const std::string& name) {
        if (auto known = playDates_.find(name); known != playDates_.end()) return known->second;
        playDates_[name] = std::set<int>();  // a cycle adds nothing
        const std::string own = name.substr(name.rfind('/') + 1);
        const std::string folder = name.substr(ConversationNames::kTemplateFolder.size(),
                                               name.rfind('/') - ConversationNames::kTemplateFolder.size());
        PlayDates dates = std::set<int>();
        bool seeded = true;
        if (eng::text::startsWith(own, calendar::kDatedEventPrefix) && own.size() >= calendar::kDatedEventPrefix.size() + 4 &&
            own.find_first_not_of("0123456789", calendar::kDatedEventPrefix.size()) >= calendar::kDatedEventPrefix.size() + 4) {
            dates->insert(std::stoi(own.substr(calendar::kDatedEventPrefix.size(), 4)));
        } else if (std::find(std::begin(kGirlfriendOutcomes), std::end(kGirlfriendOutcomes), own) != std::end(kGirlfriendOutcomes)) {
            dates = datesOf(calendar::StaticEventDayDate);
        } else if (std::find(std::begin(kTournament), std::end(kTournament), own) != std::end(kTournament)) {
            dates = datesOf(calendar::Baseballs);
        } else if (std::find(std::begin(kDraftOutcomes), std::end(kDraftOutcomes), own) != std::end(kDraftOutcomes)) {
            dates = datesOf(calendar::Draft);
        } else if (const auto exam = examDatesOf(own)) {
            dates = exam;
        } else if (seishun::slotOf(seishun::initialHumanList(), folder) &&
                   ConversationNames::stem(own, seishun::StemDigits::ZeroToSeven) == folder) {
            dates.reset();  // an episode: met by chance or by going out
        } else {
            seeded = false;
        }
        const auto sources = comesFrom_.find(name);
        if (!seeded && sources == comesFrom_.end()) dates.reset();
        if (dates && sources != comesFrom_.end()) {
            for (const auto& source : sources->second) {
                const PlayDates more = playDates(source);
                if (!more) {
                    dates.reset();
                    break;
                }
                dates->insert(more->begin(), more->end());
            }
        }
        if (dates && dates->empty() && !seeded) dates.reset();
        playDates_[name] = dates;
        return dates;
    }

    // The dates of an exam's result conversation: the common test's, the second stage's, or those
    // of the periodic tests.
    [[nodiscard]] static PlayDates examDatesOf(std::string_view name) {
        const auto& results = seishun::ExamResults::kAllResultNames;
        if (std::find(results.begin(), results.end(), name) == results.end()) return std::nullopt;
        const auto& common = seishun::ExamResults::kCenterFinished;
        if (std::find(common.begin(), common.end(), name) != common.end()) return std::set<int>{calendar::CommonTestDay};
        if (eng::text::startsWith(name, "Tokyo") || eng::text::startsWith(name, "Sonota")) {
            return std::set<int>{calendar::SecondStageDay};
        }
        std::set<int> tests = datesOf(calendar::ExamDay);
        tests.erase(calendar::CommonTestDay);
        tests.erase(calendar::SecondStageDay);
        return tests;
    }

    // ---- Names of the game -------------------------------------------------------------------

    // Every subsystem that sets the record's ConvName lists the names it can set.
    void requireGameNames() {
        for (const auto& leads : {seishun::MessageL::conversationLeads(), seishun::NANIWOserihu::conversationLeads(),
                                  seishun::Anime::conversationLeads(), seishun::EventRouter::conversationLeads()}) {
            for (const auto& lead : leads) {
                // An ending the routing reaches only from one conversation needs that one too.
                if (!lead.after.empty()) requireByGame(lead.after, "the only way to " + lead.name);
                requireByGame(lead.name, lead.why);
                startByGame(lead.name, lead.after);
            }
        }
        for (const auto name : seishun::ExamResults::kAllResultNames) {
            requireByGame(name, "an exam result");
            startByGame(name, "");
        }
    }

    // An episode whose end the routing turns into an ending instead of the next episode.
    [[nodiscard]] static bool endsInAnEnding(std::string_view name) {
        static const seishun::ConversationLeads leads = seishun::EventRouter::conversationLeads();
        return std::any_of(leads.begin(), leads.end(), [name](const auto& lead) { return lead.after == name; });
    }

    // ---- Verdict -----------------------------------------------------------------------------

    [[nodiscard]] bool satisfied(const Requirement& r) {
        return std::any_of(r.alternatives.begin(), r.alternatives.end(), [this](const std::string& name) { return exists(name); });
    }

    std::set<std::string> readPending() {
        std::set<std::string> listed;
        const auto text = assets_.readText(ContentChecker::kPendingList, ContentChecker::kPendingExtension);
        if (!text) return listed;
        const std::string file = std::string(ContentChecker::kPendingList) + std::string(ContentChecker::kPendingExtension);
        std::istringstream lines(*text);
        std::string line;
        while (std::getline(lines, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (line.empty()) continue;
            if (!listed.insert(line).second) fault(file + ": " + inQuotes(line) + " is listed twice");
        }
        return listed;
    }

    void evaluate() {
        const std::set<std::string> pending = readPending();
        std::set<std::string> stillPending;
        std::set<std::string> reported;  // a name the game needs is reported once
        for (const auto& r : requirements_) {
            if (satisfied(r)) continue;
            const std::string key = pendingKey(r.alternatives.front());
            if (pending.count(key) != 0) {
                stillPending.insert(key);
                continue;
            }
            std::string line;
            if (r.neededBy.empty()) {
                if (!reported.insert(key).second) continue;
                line = r.alternatives.front() + std::string(kJson) + ": missing; the game leads to it (" + r.why + ")";
            } else {
                line = r.neededBy + ": " + r.why + " leads to " + r.alternatives.front();
                for (std::size_t i = 1; i < r.alternatives.size(); ++i) line += " (or " + r.alternatives[i] + ")";
                line += ", which does not exist";
            }
            fault(std::move(line));
        }
        const std::string file = std::string(ContentChecker::kPendingList) + std::string(ContentChecker::kPendingExtension);
        for (const auto& key : pending) {
            if (stillPending.count(key) != 0) continue;
            const std::string name = std::string(ConversationNames::kTemplateFolder) + key;
            if (loader_.exists(name)) {
                fault(file + ": " + inQuotes(key) + " exists now; take it off the list");
            } else {
                fault(file + ": nothing leads to " + inQuotes(key) + " any more; take it off the list");
            }
        }
    }

    const eng::AssetStore& assets_;
    ConversationTemplateLoader loader_;
    std::vector<std::string> faults_;
    std::vector<Requirement> requirements_;
    std::map<std::string, bool> exists_;
    std::map<std::string, ConversationTemplate> templates_;          // every template that loads
    std::map<std::string, std::set<std::string>> comesFrom_;         // template -> templates naming it
    std::map<std::string, PlayDates> playDates_;
    RoadCheck roads_{templates_, {[this](std::string_view name) { return selectedForms(name); },
                                  [this](const std::string& name) {
                                      const PlayDates dates = playDates(name);
                                      return dates && dates->count(calendar::CommonTestDay) != 0;
                                  }}};
};

} // namespace

ContentChecker::ContentChecker(const eng::AssetStore& assets) : assets_(assets) {}

std::vector<std::string> ContentChecker::check() const { return Check(assets_).run(); }

} // namespace app

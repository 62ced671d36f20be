/*
 * Decides what follows a finished event conversation: it updates the student's record and returns
 * the scene to load. route() lets the ending family decide first, then records the common test's
 * university, counts the episode, and follows the template's scene, the day's dated event or a
 * chance encounter, in that order. The next conversation travels through ConvName in the record,
 * not in the Decision. The record also carries results between calls: the university shapes the
 * second-stage day's name, and koshienflag raises the draft odds. The static functions at the end
 * describe the same outcomes to the content checker, from the same tables.
 */
#include "conversation/EventRouter.h"

#include "conversation/ConversationNames.h"
#include "conversation/EventTables.h"
#include "conversation/RoutingRules.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "state/AnimationNames.h"
#include "state/Calendar.h"
#include "state/Careers.h"
#include "state/FlagStates.h"
#include "state/Mystatus.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <array>
#include <set>

namespace seishun {

namespace {

constexpr std::string_view kNone = kNoCharacter;  // also what the chance draw gives for nobody
constexpr std::string_view kNextDay = kNextDayAnime;
using routing::stateOf;
constexpr std::string_view kGirlfriendMark = "GirlBif";
constexpr std::string_view kManyGirlfriends = EventRouter::kGirlfriendOutcomes[0];
constexpr std::string_view kNoGirlfriend = EventRouter::kGirlfriendOutcomes[1];
constexpr std::string_view kKoshien = EventRouter::kTournament[0];
constexpr std::string_view kNoKoshien = EventRouter::kTournament[1];
constexpr std::string_view kDraftPrefix = "Draft";
constexpr std::string_view kHintPrefix = "Hint";
constexpr std::string_view kFirstStudentHint = "Hint0";
constexpr std::string_view kYagiyamaFlag = "YagiyamaFlag";
constexpr std::string_view kTopUniversity = "塔強大学";
constexpr std::string_view kAtTop = "Tokyo";
constexpr std::string_view kNoUniversity = "Samrai";
constexpr std::string_view kElsewhere = "Sonota";
// The second-stage outcome of a student with no university to sit for ("StaticEvent3023Samrai").
const std::string kNoUniversityOutcome = calendar::datedEventName(calendar::SecondStageDay) + std::string(kNoUniversity);

// Conversations whose end leads to an ending whatever their template says.
struct EndingRow {
    std::string_view name;
    std::string_view next;  // empty: a hint
    // Copies the ended conversation's Univ into the record, Ronin included, unlike the common test
    // day in route().
    bool setsUniversity;
};
// Holds views, not copies: kNoUniversityOutcome must stay defined above this table, since objects
// in one file are initialised in order of definition and the view would otherwise be taken from an
// unbuilt string.
const std::array<EndingRow, 10> kEndingFamily = {{
    {kShutInEnding, kEndingSave, true},
    {"OhmoriyamaEndingBad", kEndingSave, true},
    {"SeitoEndingBad", kEndingSave, true},
    {"Ohmoriyama7", "OhmoriyamaEndingBad", true},
    {"Seito7-0", "SeitoEndingBad", true},
    {EventRouter::kDraftOutcomes[0], kEndingSave, true},
    {EventRouter::kDraftOutcomes[1], kEndingSave, true},
    {kNoUniversityOutcome, kEndingSave, true},
    {"EndingSave1", "", false},
    {"EndingSave3", "", false},
}};

// Chance of the school reaching the tournament: the club's count + 10 in 100.
constexpr int kKoshienBonus = 10;

// The draft. A count of 30 club weeks or less is never picked; above that a Koshien appearance
// adds 10 to the count, and a draw r from 1 to 100 (the count read as a percentage, as for the
// tournament) below count - 20 means the first round, below the count the third, else none.
constexpr int kDraftThreshold = 30;
// Added only after the threshold test, so it never lifts a count of 30 or less into the draft.
constexpr int kDraftKoshienBonus = 10;
constexpr int kDraftFirstRoundMargin = 20;

// Apart from the title, the text enumName gives is itself the scene's name, so the two must keep
// matching.
std::string sceneFor(NextBamen next) {
    return next == NextBamen::Title ? std::string(kTitleScene) : std::string(enumName(next));
}

} // namespace

// The record and the random source are held by reference and must outlive the router.
EventRouter::EventRouter(Mystatus& record, eng::Random& random, FinishedStudents finishedStudents)
    : record_(record), random_(random), finishedStudents_(std::move(finishedStudents)) {}

EventRouter::Decision EventRouter::route(const Ended& ended) {
    Decision decision;
    if (routeEnding(ended, decision)) return decision;

    // Ronin leaves the university already in the record untouched on this day.
    if (record_.Date == calendar::CommonTestDay && ended.Univ != Universities::Ronin) {
        record_.university = std::string(enumName(ended.Univ));
    }
    // Must come before RandomChoose(), which builds an episode name from this count; counted
    // later, the same episode could be drawn again.
    countEpisode(ended.name);
    if (ended.NextScene == NextBamen::NewConversation) record_.ConvName = std::string(ended.NextConv);

    if (ended.NextScene != NextBamen::Event) {
        // The title is left as it is; every other scene starts from the end of the day.
        if (ended.NextScene != NextBamen::Title) record_.MovieName = std::string(kNextDay);
        decision.battleMusic = ended.NextScene == NextBamen::Kmp;
        decision.scene = sceneFor(ended.NextScene);
        return decision;
    }
    // A dated event takes the whole day: no chance encounter is drawn on such a date.
    if (events::holds(calendar::StaticEventDay, record_.Date)) {
        datedEvent(ended.name);
        decision.scene = kConversationScene;
        return decision;
    }
    const std::string met = RandomChoose();
    if (met == kNone) {
        record_.MovieName = std::string(kNextDay);
        decision.scene = kMovieScene;
    } else {
        record_.ConvName = met;
        decision.waitFlash = true;
        decision.scene = kConversationScene;
    }
    return decision;
}

// Returns true when it has decided; route() then stops, so an ending neither counts as an episode
// nor consults the calendar. Bad endings run in steps: Ohmoriyama7 leads to OhmoriyamaEndingBad,
// whose own end leads to the ending save.
bool EventRouter::routeEnding(const Ended& ended, Decision& decision) {
    for (const auto& row : kEndingFamily) {
        if (row.name != ended.name) continue;
        if (row.setsUniversity) record_.university = std::string(enumName(ended.Univ));
        if (!row.next.empty()) {
            record_.ConvName = std::string(row.next);
        } else if (finishedStudents_() == 1) {
            record_.ConvName = std::string(kFirstStudentHint);
        } else {
            // The upper bound is exclusive: range(1, 14) gives Hint1 to Hint13.
            record_.ConvName = std::string(kHintPrefix) + std::to_string(random_.range(1, events::HintNum + 1));
        }
        decision.scene = kConversationScene;
        return true;
    }
    return false;
}

void EventRouter::countEpisode(std::string_view name) {
    // A name whose stem matches no character's slot changes no count.
    const std::string character = ConversationNames::stem(name, StemDigits::ZeroToSeven);
    if (character == kNone) return;
    if (const auto slot = record_.slotOfCharacter(character)) ++record_.humancountflag[*slot];
}

// Starts from the date's own event name, then lets the special dates replace it or add to it. The
// second-stage suffix is appended, so it needs that name still in ConvName.
void EventRouter::datedEvent(std::string_view name) {
    const int date = record_.Date;
    record_.ConvName = calendar::datedEventName(date);

    if (events::holds(calendar::StaticEventDayDate, date) && eng::text::contains(name, kGirlfriendMark)) {
        const auto dating = routing::datingGirlfriends(record_);
        // Exactly one girlfriend extends the event name with hers; none or several replace it
        // altogether.
        if (dating.count == 1) {
            record_.ConvName += dating.one;
        } else {
            record_.ConvName = std::string(dating.count > 1 ? kManyGirlfriends : kNoGirlfriend);
        }
    }
    if (events::holds(calendar::Baseballs, date)) {
        bool reached = false;
        // Unless this flag is at dating there is no draw and the tournament is missed, whatever
        // the club's count.
        if (stateOf(record_, kYagiyamaFlag) == kStateDating) {
            const int r = random_.range(1, 101);
            // Reached when r is at most count + 10: with a count of 25, draws 1 to 35 succeed, and
            // from 90 on it cannot fail.
            reached = !(record_.baseballcount + kKoshienBonus < r);
        }
        record_.ConvName = std::string(reached ? kKoshien : kNoKoshien);
        // Only set here, never cleared, so that draftOutcome() can read it on a later date.
        if (reached) record_.koshienflag = true;
    }
    if (events::holds(calendar::Draft, date) && eng::text::startsWith(name, kDraftPrefix)) record_.ConvName = draftOutcome();
    if (date == calendar::SecondStageDay) {
        // The suffix for no university makes the name in kNoUniversityOutcome, so the end of that
        // conversation goes through routeEnding() to the ending save.
        record_.ConvName += record_.university == kTopUniversity  ? kAtTop
                            : record_.university == kDefaultCareer ? kNoUniversity
                                                                   : kElsewhere;
    }
}

std::string EventRouter::draftOutcome() {
    static constexpr std::string_view kFirstRound = kDraftOutcomes[0];
    static constexpr std::string_view kThirdRound = kDraftOutcomes[1];
    static constexpr std::string_view kNotPicked = kDraftOutcomes[2];
    if (record_.baseballcount <= kDraftThreshold) return std::string(kNotPicked);
    // A count of 45 with a Koshien appearance becomes 55: r from 1 to 34 gives the first round, 35
    // to 54 the third, and 55 to 100 none.
    const int count = record_.baseballcount + (record_.koshienflag ? kDraftKoshienBonus : 0);
    const int r = random_.range(1, 101);
    if (r < count - kDraftFirstRoundMargin) return std::string(kFirstRound);
    if (r < count) return std::string(kThirdRound);
    return std::string(kNotPicked);
}

// Builds the name from character, episode count and story state: Ueno with count 3 and state Good
// gives "Ueno3Good", while Null adds nothing. The tests after the draw only reject; no other
// character is drawn instead, so the day then passes without an encounter.
std::string EventRouter::RandomChoose() {
    // r is 0 to 99 and drawn before the slot; swapping the two draws would change the result for
    // the same sequence of random numbers.
    const int r = random_.range(0, 100);
    const auto drawn = routing::drawCharacterSlot(record_, random_);
    if (!drawn) return std::string(kNone);
    const std::size_t slot = *drawn;

    const std::string name = Nothing(record_.HumanList[slot]);
    if (name == kNone) return name;
    if (r < 50) return std::string(kNone);
    const int count = record_.humancountflag[slot];
    const std::string state = PlusFlagState(name);
    if (storyClosed(state)) return std::string(kNone);
    // A character with an open story is still passed over while this check is false for the slot.
    if (!record_.NextRandomCheck[slot]) return std::string(kNone);
    return name + std::to_string(count) + state;
}

std::string EventRouter::Nothing(std::string_view name) {
    return events::holds(events::NeverByChance, name) ? std::string(kNone) : std::string(name);
}

std::string EventRouter::PlusFlagState(std::string_view name) const { return routing::PlusFlagState(record_, name); }

// ---- For the content checker ----------------------------------------------------------------

ConversationLeads EventRouter::conversationLeads() {
    ConversationLeads leads;
    // The set drops repeated dates, so a date gives at most one lead here.
    const std::set<int> dates(calendar::StaticEventDay.begin(), calendar::StaticEventDay.end());
    for (const int date : dates) {
        // On the tournament's dates the routing names the tournament, on the second-stage exam's
        // date the kind of university; the event's own name is never reached there.
        if (date == calendar::kNoDate || events::holds(calendar::Baseballs, date) || date == calendar::SecondStageDay) continue;
        leads.push_back({calendar::datedEventName(date), "the dated event of " + std::to_string(date), ""});
    }
    // Which girlfriend is dating is known only in play, so each one is listed for each of these
    // dates.
    for (const int date : calendar::StaticEventDayDate) {
        for (const auto girl : events::GirlFriends) {
            leads.push_back(
                {calendar::datedEventName(date) + std::string(girl), "the girlfriend date of " + std::to_string(date), ""});
        }
    }
    for (const auto name : kGirlfriendOutcomes) leads.push_back({std::string(name), "a girlfriend date", ""});
    for (const auto name : kTournament) leads.push_back({std::string(name), "the tournament", ""});
    for (const auto name : kDraftOutcomes) leads.push_back({std::string(name), "the draft", ""});
    for (const auto suffix : {kAtTop, kNoUniversity, kElsewhere}) {
        leads.push_back(
            {calendar::datedEventName(calendar::SecondStageDay) + std::string(suffix), "the second-stage exam day", ""});
    }
    for (const auto& row : kEndingFamily) {
        // Rows without a next conversation lead to a hint, and the hints are listed below.
        if (!row.next.empty()) {
            leads.push_back({std::string(row.next), "the end of " + std::string(row.name), std::string(row.name)});
        }
    }
    leads.push_back({std::string(kFirstStudentHint), "the hint of the first finished student", ""});
    for (int i = 1; i <= events::HintNum; ++i) leads.push_back({std::string(kHintPrefix) + std::to_string(i), "a hint", ""});
    for (const auto& character : initialHumanList()) {
        if (character == kNone || events::holds(events::NeverByChance, character)) continue;
        // The name RandomChoose() builds at count 1 when the state adds no suffix.
        leads.push_back({character + "1", "the first chance encounter with " + character, ""});
    }
    return leads;
}

bool EventRouter::endingSetsUniversity(std::string_view name) {
    return std::any_of(kEndingFamily.begin(), kEndingFamily.end(),
                       [name](const EndingRow& row) { return row.name == name && row.setsUniversity; });
}

bool EventRouter::playsOnItsOwnDate(std::string_view name) {
    if (events::holds(kGirlfriendOutcomes, name) || events::holds(kTournament, name)) return true;
    if (name == kDraftOutcomes[2]) return true;  // the others lead to the ending save
    if (!eng::text::startsWith(name, calendar::kDatedEventPrefix)) return false;
    // The rest need only begin with a date, so suffixed names count too: "StaticEvent3023Samrai"
    // leaves "3023Samrai", which begins with 3023.
    const std::string_view rest = name.substr(calendar::kDatedEventPrefix.size());
    return std::any_of(calendar::StaticEventDay.begin(), calendar::StaticEventDay.end(),
                       [rest](int date) { return eng::text::startsWith(rest, std::to_string(date)); });
}

} // namespace seishun

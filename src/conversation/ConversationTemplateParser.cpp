/*
 * Turns the JSON text of a template into a ConversationTemplate, or into a list of faults. parse
 * first settles the kind, because the kind decides which fields are allowed, then sends each
 * remaining key through the kFields table to a reader that stores the value through Reading. The
 * readers report a fault and carry on, so one pass can show several mistakes. Checks that compare
 * fields with each other run after the loop, since keys may come in any order. The conversation is
 * handed out only when the shared fault list is still empty.
 */
#include "conversation/ConversationTemplateParser.h"

#include "conversation/ConversationSceneNames.h"
#include "conversation/GirlfriendBlocks.h"
#include "platform/JsonRecord.h"
#include "platform/Text.h"

#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace seishun {

namespace {

using eng::Json;

// Gives each kind its own bit, so a rule can hold a set of kinds in one number. In declaration
// order the bits are 1, 2, 4 and 8, which makes kEventKinds 3 and kChoiceKinds 12.
constexpr unsigned kindBit(ConversationKind kind) { return 1U << static_cast<unsigned>(kind); }
constexpr unsigned kEventKinds = kindBit(ConversationKind::SuperConversation) | kindBit(ConversationKind::KanojoConv);
constexpr unsigned kChoiceKinds = kindBit(ConversationKind::ChoiseConversation) | kindBit(ConversationKind::ProbChoise);
constexpr unsigned kAllKinds = kEventKinds | kChoiceKinds;

// parse matches the "kind" text against this list, so a kind that is not in it cannot be read from
// a template.
constexpr std::array kKinds = {ConversationKind::SuperConversation, ConversationKind::KanojoConv,
                               ConversationKind::ChoiseConversation, ConversationKind::ProbChoise};

constexpr std::array<std::string_view, 2> kKnownComponents = {kZezirizuSaveComponent, kChangeCorectSaveFlagComponent};

// How much of an enumeration a kind declares: the girlfriend and choice conversations know no
// Title, the girlfriend conversation no ノンスター.
std::size_t sceneCount(ConversationKind kind) {
    // The value of Title serves as a count that stops just before it. This relies on the
    // enumeration running from 0 without gaps, and moving Title changes which scenes the other
    // kinds accept.
    return kind == ConversationKind::SuperConversation ? enumNames<NextBamen>().size()
                                                       : static_cast<std::size_t>(NextBamen::Title);
}
std::size_t itemCount(ConversationKind kind) {
    return kind == ConversationKind::KanojoConv ? static_cast<std::size_t>(Items::NonStar) : enumNames<Items>().size();
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Reads the fields of one template, collecting faults instead of stopping at the first.
struct Reading {
    // Reading owns neither the conversation nor the fault list; both are locals of parse and must
    // outlive it.
    ConversationTemplate& conversation;
    std::vector<std::string>& faults;
    ConversationKind kind;
    const ConversationTemplateParser::PictureExists& pictureExists;

    void fault(std::string what) { faults.push_back(std::move(what)); }

    // Returns false so that a caller can report the fault and fail in one return statement.
    bool wrongType(const Json& value, std::string_view where, const char* expected) {
        fault(std::string(where) + ": expected " + expected + ", found " + value.type_name());
        return false;
    }

    bool text(const Json& value, std::string_view where, std::string& target) {
        // On a wrong type the target is left untouched, so callers must look at the result before
        // judging the stored text.
        if (!value.is_string()) return wrongType(value, where, "a string");
        target = value.get<std::string>();
        return true;
    }

    void number(const Json& value, std::string_view where, float& target) {
        if (!value.is_number()) {
            wrongType(value, where, "a number");
            return;
        }
        // The range is checked on the double because converting a value beyond float's range is
        // undefined. For example 1e39 is a valid double but lies above float's maximum of about
        // 3.4e38, so it is a fault.
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) {
            fault(std::string(where) + ": the number is out of range");
            return;
        }
        target = static_cast<float>(d);
    }

    bool integer(const Json& value, std::string_view where, int& target) {
        // A number written with a fraction or exponent, such as 5.0, is held as a floating-point
        // value and is refused here even though it is whole.
        if (!value.is_number_integer()) return wrongType(value, where, "a whole number");
        // Unsigned and signed values are compared in their own 64-bit types, so a huge unsigned
        // value cannot wrap to a negative one and slip through. 3000000000 takes the unsigned
        // branch and fails against 2147483647, while -1 takes the signed branch and passes.
        const bool inRange = value.is_number_unsigned()
                                 ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                 : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                       value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!inRange) {
            fault(std::string(where) + ": the number is out of range");
            return false;
        }
        // The range check above guarantees that neither conversion loses anything.
        target = static_cast<int>(value.get<std::int64_t>());
        return true;
    }

    template <class E>
    void enumeration(const Json& value, std::string_view where, const char* enumName, E& target,
                     std::size_t count = enumNames<E>().size()) {
        std::string name;
        if (!text(value, where, name)) return;
        // count limits which names are accepted, so a name beyond the kind's shorter list is
        // reported as unknown just like a misspelt one. The target then keeps its earlier value.
        if (auto parsed = enumFromName<E>(name, count)) {
            target = *parsed;
        } else {
            fault(std::string(where) + ": unknown " + enumName + " " + inQuotes(name));
        }
    }

    template <class E>
    void enumerationList(const Json& value, std::string_view where, const char* enumName, std::vector<E>& target,
                         std::size_t count = enumNames<E>().size()) {
        if (!value.is_array()) {
            wrongType(value, where, "an array");
            return;
        }
        target.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            E element{};
            // enumeration returns nothing, so a grown fault list is the sign that the element
            // failed. Without this test the value-initialised element would enter the list as if
            // it had been written in the file.
            const std::size_t before = faults.size();
            enumeration(value[i], std::string(where) + "[" + std::to_string(i) + "]", enumName, element, count);
            if (faults.size() == before) target.push_back(element);
        }
    }

    void textList(const Json& value, std::string_view where, std::vector<std::string>& target) {
        if (!value.is_array()) {
            wrongType(value, where, "an array");
            return;
        }
        target.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::string element;
            // A failed element is left out, so later ones move up in the target, while the index
            // in the message still counts positions in the file. The shift does no harm to
            // callers, because a single fault withholds the whole conversation.
            if (text(value[i], std::string(where) + "[" + std::to_string(i) + "]", element)) target.push_back(std::move(element));
        }
    }

    void percentages(const Json& value, std::string_view where) {
        if (!value.is_array()) {
            wrongType(value, where, "an array of lists of whole numbers");
            return;
        }
        // Unlike the other readers, this one writes straight to its field, since no other field
        // has this nested shape.
        auto& lists = conversation.ProbabilityListList;
        lists.clear();
        for (std::size_t a = 0; a < value.size(); ++a) {
            const std::string answer = std::string(where) + "[" + std::to_string(a) + "]";
            const Json& list = value[a];
            if (!list.is_array()) {
                wrongType(list, answer, "a list of whole numbers");
                continue;
            }
            std::vector<int> percents;
            for (std::size_t i = 0; i < list.size(); ++i) {
                int p = 0;
                if (!integer(list[i], answer + "[" + std::to_string(i) + "]", p)) continue;
                // A negative value is reported but still stored, so the list keeps its length for
                // checkPercentages. The sum alone would not catch it: -10 and 110 add up to 100.
                if (p < 0) fault(answer + "[" + std::to_string(i) + "]: a percentage cannot be negative");
                percents.push_back(p);
            }
            lists.push_back(std::move(percents));
        }
    }

    void picture(const Json& value, std::string_view where, std::string& target) {
        // An empty name means no picture and must not be looked up, or every deliberate "none"
        // would be a fault.
        if (!text(value, where, target) || target.empty()) return;
        if (!pictureExists(target)) fault(std::string(where) + ": no picture named " + inQuotes(target));
    }

    // The name plate holds one short line; the placeholder counts as written.
    void speaker(const Json& value, std::string_view where, std::string& target) {
        if (!text(value, where, target)) return;
        // Both tests run, so one name can earn two faults. An empty name passes both, and so does
        // one of exactly kSpeakerMaxCharacters characters.
        if (target.find('\n') != std::string::npos) fault(std::string(where) + ": a speaker's name is one line");
        if (eng::text::characterCount(target) > kSpeakerMaxCharacters) {
            fault(std::string(where) + ": " + inQuotes(target) + " is longer than " + std::to_string(kSpeakerMaxCharacters) +
                  " characters");
        }
    }

    void line(const Json& value, std::size_t index) {
        const std::string where = "lines[" + std::to_string(index) + "]";
        if (!value.is_object()) {
            wrongType(value, where, "an object");
            return;
        }
        ScriptLine line;
        for (const auto& [key, field] : value.items()) {
            // Faults name the exact spot, for example "lines[2].bubble" for the third line of the
            // script.
            const std::string at = where + "." + key;
            if (key == "text") {
                // The emptiness test runs only when the value was a string. Otherwise a number
                // given as text would leave line.text empty and be reported twice.
                if (text(field, at, line.text) && line.text.empty()) fault(at + ": a line needs at least one character");
            } else if (key == "left") {
                picture(field, at, line.left);
            } else if (key == "right") {
                picture(field, at, line.right);
            } else if (key == "background") {
                picture(field, at, line.background);
            } else if (key == "bubble") {
                integer(field, at, line.bubble);
            } else if (key == "move") {
                integer(field, at, line.move);
            } else if (key == "speaker") {
                speaker(field, at, line.speaker);
            } else {
                // An unknown key is a fault rather than being skipped, so a misspelt "bubble"
                // cannot quietly leave the bubble at 0.
                fault(where + ": unknown key " + inQuotes(key) +
                      " (a line has text, left, right, background, bubble, move, speaker)");
            }
        }
        // Asks whether the key is there instead of whether line.text is empty, because an empty or
        // wrongly typed text has already been reported above.
        if (!value.contains("text")) fault(where + ": the line has no text");
        // The line is stored even when it has faults, so checkGirlfriendLayout counts it and does
        // not add a misleading complaint about too few lines. Elements that are not objects
        // returned earlier and are not counted.
        conversation.lines.push_back(std::move(line));
    }

    void lines(const Json& value) {
        if (!value.is_array()) {
            wrongType(value, "lines", "an array");
            return;
        }
        if (value.empty()) fault("lines: a conversation needs at least one line");
        for (std::size_t i = 0; i < value.size(); ++i) line(value[i], i);
    }

    void components(const Json& value) {
        // If the value is not an array, textList reports it and leaves the list as it was, which
        // is empty unless the key was read before, so the loop below adds no second fault.
        textList(value, "components", conversation.components);
        for (const auto& component : conversation.components) {
            if (!ConversationTemplateParser::isKnownComponent(component)) {
                fault("components: unknown component " + inQuotes(component));
            }
        }
    }
};

using FieldReader = void (*)(const Json& value, std::string_view key, Reading& reading);

// kinds is a set of kindBit values. read is a plain function pointer, so the lambdas in kFields
// must not capture anything; whatever a reader needs has to come through Reading.
struct FieldRule {
    std::string_view key;
    unsigned kinds;
    FieldReader read;
};

// The field may sit in ConversationTemplate or in its EventSettings part.
template <auto Field>
void numberField(const Json& value, std::string_view key, Reading& reading) {
    // The member pointer is a template argument, so each field gets its own function with the
    // FieldReader signature. Field is declared auto because a pointer to an inherited member, such
    // as MAXHPUP, has EventSettings as its class and not ConversationTemplate.
    reading.number(value, key, reading.conversation.*Field);
}

template <auto Field>
void textField(const Json& value, std::string_view key, Reading& reading) {
    reading.text(value, key, reading.conversation.*Field);
}

// An answer button template must be one of the game's: it has to carry a button and a caption.
template <std::string ConversationTemplate::*Field>
void buttonTemplateField(const Json& value, std::string_view key, Reading& reading) {
    std::string& target = reading.conversation.*Field;
    // An empty name is accepted and stored, since it selects the scene's default button.
    if (!reading.text(value, key, target) || target.empty()) return;
    for (const std::string_view known : kChoiseButtonTemplates) {
        if (known == target) return;
    }
    std::string names;
    // Lists the accepted names in the message, so adding a template to kChoiseButtonTemplates
    // updates both the check and its wording.
    for (const std::string_view known : kChoiseButtonTemplates) names += (names.empty() ? "" : ", ") + std::string(known);
    reading.fault(std::string(key) + ": unknown answer button template " + inQuotes(target) + " (" + names + ")");
}

template <std::vector<std::string> ConversationTemplate::*Field>
void textListField(const Json& value, std::string_view key, Reading& reading) {
    reading.textList(value, key, reading.conversation.*Field);
}

// Every field a template may hold, with the kinds that use it.
const std::array kFields = {
    FieldRule{"components", kAllKinds, [](const Json& v, std::string_view, Reading& r) { r.components(v); }},
    FieldRule{"lines", kAllKinds, [](const Json& v, std::string_view, Reading& r) { r.lines(v); }},
    FieldRule{"flagName", kEventKinds,
              [](const Json& v, std::string_view k, Reading& r) { r.enumeration(v, k, "FlagName", r.conversation.flagName); }},
    FieldRule{"bifurcation", kEventKinds,
              [](const Json& v, std::string_view k, Reading& r) {
                  r.enumeration(v, k, "Bifurcation", r.conversation.bifurcation);
              }},
    FieldRule{"Item_List", kEventKinds,
              [](const Json& v, std::string_view k, Reading& r) {
                  // The item limit depends on the kind: for KanojoConv, NonStar and whatever
                  // follows it count as unknown names.
                  r.enumerationList(v, k, "Items", r.conversation.Item_List, itemCount(r.kind));
              }},
    FieldRule{"Kill_List", kindBit(ConversationKind::SuperConversation),
              [](const Json& v, std::string_view k, Reading& r) { r.enumerationList(v, k, "Kills", r.conversation.Kill_List); }},
    FieldRule{"NextScene", kAllKinds,
              [](const Json& v, std::string_view k, Reading& r) {
                  // Every kind may set this field, but only a SuperConversation may name Title.
                  r.enumeration(v, k, "NextBamen", r.conversation.NextScene, sceneCount(r.kind));
              }},
    FieldRule{"NextConv", kEventKinds, &textField<&ConversationTemplate::NextConv>},
    FieldRule{"Univ", kindBit(ConversationKind::SuperConversation),
              [](const Json& v, std::string_view k, Reading& r) { r.enumeration(v, k, "Universities", r.conversation.Univ); }},
    FieldRule{"MAXHPUP", kEventKinds, &numberField<&ConversationTemplate::MAXHPUP>},
    FieldRule{"HPUP", kEventKinds, &numberField<&ConversationTemplate::HPUP>},
    FieldRule{"MAXMENTALUP", kEventKinds, &numberField<&ConversationTemplate::MAXMENTALUP>},
    FieldRule{"MENTALUP", kEventKinds, &numberField<&ConversationTemplate::MENTALUP>},
    FieldRule{"JapaneseUP", kEventKinds, &numberField<&ConversationTemplate::JapaneseUP>},
    FieldRule{"MathUP", kEventKinds, &numberField<&ConversationTemplate::MathUP>},
    FieldRule{"ScienceUP", kEventKinds, &numberField<&ConversationTemplate::ScienceUP>},
    FieldRule{"SocialUP", kEventKinds, &numberField<&ConversationTemplate::SocialUP>},
    FieldRule{"EnglishUP", kEventKinds, &numberField<&ConversationTemplate::EnglishUP>},
    FieldRule{"ChoiseText", kChoiceKinds, &textListField<&ConversationTemplate::ChoiseText>},
    FieldRule{"ChoisedConvName", kChoiceKinds, &textListField<&ConversationTemplate::ChoisedConvName>},
    FieldRule{"ProbabilityListList", kindBit(ConversationKind::ProbChoise),
              [](const Json& v, std::string_view k, Reading& r) { r.percentages(v, k); }},
    FieldRule{"ChoiseButton2_1", kChoiceKinds, &buttonTemplateField<&ConversationTemplate::ChoiseButton2_1>},
    FieldRule{"ChoiseButton2_2", kChoiceKinds, &buttonTemplateField<&ConversationTemplate::ChoiseButton2_2>},
    FieldRule{"ChoiseButton3_0", kChoiceKinds, &buttonTemplateField<&ConversationTemplate::ChoiseButton3_0>},
    FieldRule{"ChoiseButton3_1", kChoiceKinds, &buttonTemplateField<&ConversationTemplate::ChoiseButton3_1>},
    FieldRule{"ChoiseButton3_2", kChoiceKinds, &buttonTemplateField<&ConversationTemplate::ChoiseButton3_2>},
};

// The pointer leads into the constant table and stays valid after the call; null means that no
// kind has a field of that name.
const FieldRule* ruleFor(std::string_view key) {
    for (const auto& rule : kFields) {
        if (rule.key == key) return &rule;
    }
    return nullptr;
}

// Each answer draws among the follow-ups by its percentages, so they must cover 0..99 exactly.
void checkPercentages(const ConversationTemplate& conversation, std::vector<std::string>& faults) {
    const auto& lists = conversation.ProbabilityListList;
    const std::size_t followUps = conversation.ChoisedConvName.size();
    // Only too few lists are a fault. With 2 answers, 3 lists pass this test, but the loop below
    // still checks the third one.
    if (lists.size() < conversation.ChoiseText.size()) {
        faults.push_back("ProbabilityListList: " + std::to_string(conversation.ChoiseText.size()) + " answers but " +
                         std::to_string(lists.size()) + " lists of percentages");
    }
    for (std::size_t a = 0; a < lists.size(); ++a) {
        const std::string where = "ProbabilityListList[" + std::to_string(a) + "]";
        if (lists[a].size() < followUps) {
            faults.push_back(where + ": " + std::to_string(lists[a].size()) + " percentages for " + std::to_string(followUps) +
                             " follow-ups");
            // The sum below reads followUps elements, so going on with a shorter list would run
            // past its end.
            continue;
        }
        // Only the first followUps entries count: with 2 follow-ups, 30, 70, 50 gives 100 and
        // passes. With no follow-ups the sum is 0, which is reported. Starting from 0LL makes the
        // addition run in long long, so large entries cannot overflow int.
        const long long sum = std::accumulate(lists[a].begin(), lists[a].begin() + static_cast<std::ptrdiff_t>(followUps), 0LL);
        if (sum != 100) faults.push_back(where + ": the percentages add up to " + std::to_string(sum) + ", not 100");
    }
}

// The line skipping of a girlfriend conversation counts on the student's opening and all five
// girlfriends' blocks being there.
void checkGirlfriendLayout(const ConversationTemplate& conversation, std::vector<std::string>& faults) {
    const auto lines = conversation.lines.size();
    // The cast keeps the comparison between unsigned numbers. The limit itself is enough; only
    // fewer lines are a fault.
    if (lines == 0 || lines >= static_cast<std::size_t>(girlfriendLayoutLines())) return;  // no lines: reported already
    faults.push_back("lines: a girlfriend conversation needs at least " + std::to_string(girlfriendLayoutLines()) +
                     " lines (the student's opening of " + std::to_string(kStudentOpeningLines) +
                     " and the five girlfriends' blocks), found " + std::to_string(lines));
}

} // namespace

// The callback is kept for later calls of parse and must hold a callable target, because picture
// calls it for each non-empty picture name without testing it first.
ConversationTemplateParser::ConversationTemplateParser(PictureExists pictureExists) : pictureExists_(std::move(pictureExists)) {}

// The whole name has to match, including upper and lower case.
bool ConversationTemplateParser::isKnownComponent(std::string_view component) {
    for (const auto known : kKnownComponents) {
        if (known == component) return true;
    }
    return false;
}

ConversationTemplateParser::Result ConversationTemplateParser::parse(std::string_view text, std::string_view name) const {
    Result result;
    std::string error;
    const auto parsed = eng::parseJson(text, error);
    if (!parsed) {
        // Text that is not valid JSON yields this one fault, as there are no fields left to
        // examine.
        result.faults.push_back(error);
        return result;
    }
    if (!parsed->is_object()) {
        result.faults.push_back(std::string("expected a JSON object, found ") + parsed->type_name());
        return result;
    }
    const Json& root = *parsed;

    ConversationTemplate conversation;
    conversation.name = std::string(name);
    // The kind is looked up directly instead of being met in the loop, because it may stand after
    // fields whose permission depends on it.
    const auto kindField = root.find("kind");
    if (kindField == root.end()) {
        result.faults.push_back("kind: missing (SuperConversation, KanojoConv, ChoiseConversation or ProbChoise)");
        return result;
    }
    bool knownKind = false;
    // The type is tested first, since asking a non-string value for a string would throw. A kind
    // of another type therefore falls through to the unknown-kind fault.
    if (kindField->is_string()) {
        for (const auto kind : kKinds) {
            if (kindName(kind) == kindField->get<std::string>()) {
                conversation.kind = kind;
                knownKind = true;
            }
        }
    }
    if (!knownKind) {
        // dump writes the value back as JSON, so the message can show a number or an object as
        // well as a string.
        result.faults.push_back("kind: unknown kind " + kindField->dump() +
                                " (SuperConversation, KanojoConv, ChoiseConversation or ProbChoise)");
        return result;
    }

    // The readers and the later checks share these two objects, so anything a reader adds is
    // visible at the end of parse.
    Reading reading{conversation, result.faults, conversation.kind, pictureExists_};
    for (const auto& [key, value] : root.items()) {
        if (key == "kind") continue;
        const FieldRule* rule = ruleFor(key);
        // A key no kind knows and a key this kind does not use get the same fault. Kill_List
        // carries only bit 1, so in a KanojoConv, whose bit is 2, the test gives 0 and the field
        // is refused.
        if (rule == nullptr || (rule->kinds & kindBit(conversation.kind)) == 0) {
            result.faults.push_back("field " + inQuotes(key) + " is not allowed in a " + std::string(kindName(conversation.kind)) +
                                    " template");
            continue;
        }
        rule->read(value, key, reading);
    }
    // Covers only the absent key; an empty or wrongly typed value was reported when lines was
    // read.
    if (!root.contains("lines")) result.faults.push_back("lines: missing; a conversation needs at least one line");
    // Needs ChoiseText, ChoisedConvName and ProbabilityListList together, so it must wait until
    // the loop has read them all. It works on what was stored, so an element dropped for its type
    // can also lead to a fault about counts here.
    if (conversation.kind == ConversationKind::ProbChoise) checkPercentages(conversation, result.faults);
    if (conversation.kind == ConversationKind::KanojoConv) checkGirlfriendLayout(conversation, result.faults);

    // This is the one place that sets the conversation, which keeps the rule that a result carries
    // either a conversation or faults, never both.
    if (result.faults.empty()) result.conversation = std::move(conversation);
    return result;
}

} // namespace seishun

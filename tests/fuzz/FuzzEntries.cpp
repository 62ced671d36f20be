/*
 * Feeds any text to the readers of saves, records, conversation templates and scripts, and aborts
 * as soon as a promised property fails. A refusal is a normal outcome, and the stricter checks
 * apply to input that a reader has taken. Saves and records then go through the same
 * write-and-read-again check, and a save is also moved on week by week. The entries share no
 * state, so they can be called in any order and any number of times.
 */
#include "fuzz/FuzzEntries.h"

#include "app/ScriptLine.h"
#include "conversation/ConversationTemplateParser.h"
#include "platform/AssetStore.h"
#include "platform/JsonRecord.h"
#include "state/MostBiggestData.h"
#include "state/Mystatus.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace fuzzing {

namespace {

void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzzing: %s does not hold\n", property);
    // Unlike assert, this also works in builds that define NDEBUG.
    std::abort();
}

// A record that was taken writes out to a text that reads back to the very same record.
template <class R>
void roundTrip(const R& record) {
    const std::string written = eng::writeRecord(record);
    R again;
    require(!eng::readRecord(written, again).has_value(), "a record that was read reads again once written");
    // Compares the texts instead of the records, so R needs no equality operator.
    require(eng::writeRecord(again) == written, "a record written twice gives the same text");
}

} // namespace

void readSave(std::string_view input) {
    seishun::Mystatus student;
    if (eng::readRecord(input, student)) return;
    roundTrip(student);
    require(seishun::Mystatus::isDateCode(student.Date), "a taken save holds a date of the game");
    // 160 weeks are a little over three years; the date is checked after each one, so the first
    // bad step is caught.
    for (int week = 0; week < 160; ++week) {
        student.advanceWeek();
        require(seishun::Mystatus::isDateCode(student.Date), "a week later is still a date of the game");
    }
}

void readRecords(std::string_view input) {
    seishun::MostBiggestData records;
    if (eng::readRecord(input, records)) return;
    roundTrip(records);
}

void loadTemplate(std::string_view input) {
    // Pictures "exist" when their name could be loaded at all, so that the checks behind the
    // picture test are reached too.
    const seishun::ConversationTemplateParser parser([](std::string_view picture) {
        // Safe names of 64 bytes or more count as missing pictures, which keeps that branch within
        // reach too.
        return eng::AssetStore::isSafeName(picture) && picture.size() < 64;
    });
    const auto result = parser.parse(input, "Fuzzed");
    require(result.conversation.has_value() == result.faults.empty(), "a template is refused exactly when it has faults");
    if (result.conversation) require(!result.conversation->lines.empty(), "a taken template has a line");
}

void parseScript(std::string_view input) {
    std::istringstream script{std::string(input)};
    std::string line;
    while (std::getline(script, line)) {
        // The results are thrown away, as reading them without a crash is all that is asked here.
        if (const auto set = app::ScriptLine::setLine(line)) (void)app::ScriptLine::key(set->key);
        const auto words = app::ScriptLine::parse(line);
        if (!words) continue;
        // Runs up to and including size(), so the rest after the last word is asked for as well.
        for (std::size_t i = 0; i <= words->size(); ++i) require(words->rest(i).size() <= line.size(), "the rest of a line lies in it");
        if (words->size() > 1) (void)app::ScriptLine::key((*words)[1]);
    }
}

} // namespace fuzzing

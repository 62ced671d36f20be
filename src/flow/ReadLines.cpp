/*
 * Keeps a set of read line numbers for each conversation and mirrors it in a JSON file. awake
 * loads the file, markRead records a line, and update calls flush when changes are pending and the
 * interval has passed. read_ and entries_ have to change together, since flush joins the cached
 * texts in entries_ and does not look at read_.
 */
#include "flow/ReadLines.h"

#include "platform/JsonRecord.h"
#include "platform/World.h"

#include <iterator>
#include <limits>
#include <set>
#include <string>

namespace seishun {

namespace {

// The name goes through the JSON dump for its quotes and escapes, with invalid UTF-8 replaced
// instead of throwing. The set is ordered, so 5, 0 and 2 under "A" give "A":[0,2,5].
std::string entryText(std::string_view conversation, const std::set<int>& numbers) {
    std::string out = eng::Json(std::string(conversation)).dump(-1, ' ', false, eng::Json::error_handler_t::replace);
    out += ":[";
    bool first = true;
    for (const int number : numbers) {
        if (!first) out += ',';
        first = false;
        out += std::to_string(number);
    }
    out += ']';
    return out;
}

// The file's text: an object of the entries, keys in order (the bytes a JSON object of arrays
// dumps).
template <class Entries, class Text>
std::string fileText(const Entries& entries, Text&& text) {
    std::string out = "{";
    for (const auto& entry : entries) {
        // A length above 1 means that an entry already follows the opening brace.
        if (out.size() > 1) out += ',';
        out += text(entry);
    }
    out += '}';
    return out;
}

} // namespace

void ReadLines::awake() {
    const auto& storage = world().storage();
    if (!storage.exists(kReadLinesFile)) return;
    const auto text = storage.readText(kReadLinesFile);
    if (!text) return;  // logged by the storage
    std::string fault;
    Lines loaded;
    if (!read(*text, loaded, fault)) {
        world().log().error(std::string(kReadLinesFile) + " ignored: " + fault + "; lines read so far count as unread");
        return;
    }
    read_ = std::move(loaded);
    for (const auto& [conversation, numbers] : read_) entries_[conversation] = entryText(conversation, numbers);
}

// lastWrite_ starts one interval below zero, so a first change is due even at time 0.
void ReadLines::update() {
    // A little tolerance, so that sixty frames of 1/60 s make the second.
    if (dirty_ && world().time() - lastWrite_ + 1e-6 >= kWriteInterval) flush();
}

bool ReadLines::wasRead(std::string_view conversation, int line) const {
    const auto it = read_.find(conversation);
    return it != read_.end() && it->second.contains(line);
}

void ReadLines::markRead(std::string_view conversation, int line) {
    // A negative number must not get in: read would refuse the whole file for it at the next
    // start.
    if (conversation.empty() || line < 0) return;
    auto it = read_.find(conversation);
    if (it == read_.end()) it = read_.emplace(std::string(conversation), std::set<int>{}).first;
    const auto [at, added] = it->second.insert(line);
    if (!added) return;
    dirty_ = true;
    // A conversation marked for the first time gets an empty text here, which sends it to the full
    // rebuild below.
    std::string& entry = entries_[it->first];
    // Appending is right only for the largest number: 2 added to [0,1] goes before the bracket,
    // while 1 added to [0,2] needs the rebuild.
    if (!entry.empty() && std::next(at) == it->second.end()) {
        // Lines are mostly read in order: the new one goes last.
        entry.insert(entry.size() - 1, (it->second.size() > 1 ? "," : "") + std::to_string(line));
    } else {
        entry = entryText(it->first, it->second);
    }
}

bool ReadLines::flush() {
    if (!dirty_) return true;
    // Noted before the write, so a failed one also waits a full interval before update tries
    // again; dirty_ stays set until a write succeeds.
    lastWrite_ = world().time();
    // A failed write is logged by the storage and tried again later; the old file stays whole.
    const std::string text = fileText(entries_, [](const auto& entry) -> const std::string& { return entry.second; });
    if (!world().storage().writeText(kReadLinesFile, text)) return false;
    dirty_ = false;
    return true;
}

std::string ReadLines::write(const Lines& lines) {
    return fileText(lines, [](const auto& entry) { return entryText(entry.first, entry.second); });
}

bool ReadLines::read(std::string_view text, Lines& lines, std::string& fault) {
    const auto parsed = eng::parseJson(text, fault);
    if (!parsed) return false;
    if (!parsed->is_object()) {
        fault = std::string("expected a JSON object, found ") + parsed->type_name();
        return false;
    }
    Lines result;
    for (const auto& [conversation, numbers] : parsed->items()) {
        if (!numbers.is_array()) {
            fault = "\"" + conversation + "\": expected an array of line numbers, found " + numbers.type_name();
            return false;
        }
        auto& set = result[conversation];
        for (const auto& number : numbers) {
            // The type is tested before the value is taken, and the range before the cast to int:
            // 1.5, -1 and 2147483648 are all refused.
            if (!number.is_number_integer() || number.get<std::int64_t>() < 0 ||
                number.get<std::int64_t>() > std::numeric_limits<int>::max()) {
                fault = "\"" + conversation + "\": " + number.dump() + " is not a line number";
                return false;
            }
            set.insert(static_cast<int>(number.get<std::int64_t>()));
        }
    }
    // Handed over only when everything was valid, so a fault halfway leaves the caller's lines
    // untouched.
    lines = std::move(result);
    return true;
}

} // namespace seishun

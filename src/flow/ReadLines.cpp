#include "flow/ReadLines.h"

#include "platform/JsonRecord.h"
#include "platform/World.h"

#include <limits>
#include <string>

namespace seishun {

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
}

void ReadLines::update() {
    // A little tolerance, so that sixty frames of 1/60 s make the second.
    if (dirty_ && world().time() - lastWrite_ + 1e-6 >= kWriteInterval) flush();
}

bool ReadLines::wasRead(std::string_view conversation, int line) const {
    const auto it = read_.find(conversation);
    return it != read_.end() && it->second.contains(line);
}

void ReadLines::markRead(std::string_view conversation, int line) {
    if (conversation.empty() || line < 0) return;
    auto it = read_.find(conversation);
    if (it == read_.end()) it = read_.emplace(std::string(conversation), std::set<int>{}).first;
    if (it->second.insert(line).second) dirty_ = true;
}

bool ReadLines::flush() {
    if (!dirty_) return true;
    lastWrite_ = world().time();
    // A failed write is logged by the storage and tried again later; the old file stays whole.
    if (!world().storage().writeText(kReadLinesFile, write(read_))) return false;
    dirty_ = false;
    return true;
}

// Written once a second while reading goes on, and the file grows with every line read: the
// text is put together directly (the same bytes a JSON object of arrays dumps, keys in order)
// rather than through a document of every entry.
std::string ReadLines::write(const Lines& lines) {
    std::string out = "{";
    for (const auto& [conversation, numbers] : lines) {
        if (out.size() > 1) out += ',';
        out += eng::Json(conversation).dump(-1, ' ', false, eng::Json::error_handler_t::replace);
        out += ":[";
        bool first = true;
        for (const int number : numbers) {
            if (!first) out += ',';
            first = false;
            out += std::to_string(number);
        }
        out += ']';
    }
    out += '}';
    return out;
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
            if (!number.is_number_integer() || number.get<std::int64_t>() < 0 ||
                number.get<std::int64_t>() > std::numeric_limits<int>::max()) {
                fault = "\"" + conversation + "\": " + number.dump() + " is not a line number";
                return false;
            }
            set.insert(static_cast<int>(number.get<std::int64_t>()));
        }
    }
    lines = std::move(result);
    return true;
}

} // namespace seishun

#include "platform/Log.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void collectStrings(const nlohmann::json& value, std::string& out) {
    if (value.is_string()) {
        out += value.get<std::string>();
    } else if (value.is_array() || value.is_object()) {
        for (const auto& item : value) collectStrings(item, out);
    }
}

// Every character that the game can show, from its data files (conversations, characters and
// the rest) and from the texts written in its sources, has a glyph in the fonts: no text of the
// game is drawn as missing-glyph boxes.
TEST(GameText, EveryCharacterHasAGlyph) {
    eng::Log log;
    log.setEcho(false);
    eng::sdl::FontSet fonts(log, "");
    ASSERT_TRUE(fonts.available()) << "a Japanese font (fonts-ipafont-gothic) is needed";

    const auto root = std::filesystem::path(SEISHUN_TEST_DIR) / "..";
    std::map<char32_t, std::string> missing;  // character -> first file it is in
    auto check = [&](const std::string& text, const std::filesystem::path& file) {
        for (char32_t c : eng::sdl::decodeUtf8(text)) {
            if (c < 0x80 || missing.contains(c)) continue;
            if (!fonts.covers(c)) missing[c] = std::filesystem::relative(file, root).string();
        }
    };
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "assets")) {
        if (entry.path().extension() != ".json") continue;
        const auto parsed = nlohmann::json::parse(readAll(entry.path()), nullptr, false);
        if (parsed.is_discarded()) continue;  // the content checker reports broken files
        std::string text;
        collectStrings(parsed, text);
        check(text, entry.path());
        ++files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        check(readAll(entry.path()), entry.path());
        ++files;
    }
    EXPECT_GT(files, 0U);
    for (const auto& [c, file] : missing) {
        std::string shown;
        eng::sdl::appendUtf8(shown, c);
        ADD_FAILURE() << "no font has U+" << std::hex << static_cast<unsigned>(c) << " '" << shown << "' (" << file << ")";
    }
}

} // namespace

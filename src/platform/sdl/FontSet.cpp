/*
 * Finds fonts that can draw Japanese text, opens them through SDL_ttf and chooses a face for each
 * character. The faces_ list is in order of preference with the main font at slot 0; nothing here
 * removes a face, so a slot number stays valid. Open fonts are cached in open_ by slot and pixel
 * size, and faceOf_ remembers the choice for a character. The constructors add the main face,
 * faceFor appends fallbacks on demand, and trim closes sizes long unused, so a pointer from font()
 * should not be kept across a trim.
 */
#include "platform/sdl/FontSet.h"

#include "platform/Log.h"
#include "platform/World.h"

#include <SDL2/SDL_ttf.h>
#ifdef __EMSCRIPTEN__
#include "platform/web/BundledFonts.h"
#else
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <span>

namespace eng::sdl {

namespace {

#ifndef __EMSCRIPTEN__
// Families tried after the player's choice, best first.
constexpr const char* kPreferredFamilies[] = {"IPAGothic", "IPAexGothic", "Noto Sans CJK JP"};
// A font is taken as Japanese when it has these: hiragana, katakana, a common kanji, and the
// ideographic full stop.
constexpr char32_t kJapaneseSample[] = {U'あ', U'ア', U'青', U'。'};
#endif
// Fallback fonts opened at most; past that a character falls back to the main font.
constexpr std::size_t kMaxFaces = 8;
// Open font sizes kept between frames.
constexpr std::size_t kKeptSizes = 24;

#ifndef __EMSCRIPTEN__
const FcChar8* fc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// The character set belongs to the pattern and is not freed here. A font that reports none counts
// as lacking the characters.
bool hasAll(FcPattern* font, std::span<const char32_t> characters) {
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch || set == nullptr) return false;
    return std::all_of(characters.begin(), characters.end(), [set](char32_t c) { return FcCharSetHasChar(set, c) != 0; });
}

// A font can carry several family names, for instance one per language, so each index is tried
// until fontconfig has no more.
bool hasFamily(FcPattern* font, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, fc(std::string(family).c_str())) == 0) return true;
    }
    return false;
}

// The best match of a pattern, when it passes `accept`, as a file and face index.
template <class Accept>
std::optional<std::pair<std::filesystem::path, long>> bestMatch(FcConfig* config, FcPattern* pattern, Accept accept) {
    std::optional<std::pair<std::filesystem::path, long>> found;
    if (config == nullptr) return found;
    // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        int index = 0;
        // FcFontMatch returns the nearest font even when nothing really fits, so `accept` decides
        // whether the match counts.
        if (accept(match) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The file name is owned by the match, so it is copied into the path before the match
            // is destroyed.
            found.emplace(reinterpret_cast<const char*>(file), index);
        }
        FcPatternDestroy(match);
    }
    return found;
}

// Checks the family name of the result as well as its characters, because asking for a family that
// is not installed yields some other font.
std::optional<std::pair<std::filesystem::path, long>> japaneseFamily(FcConfig* config, std::string_view family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, fc(std::string(family).c_str()));
    auto found = bestMatch(config, pattern, [family](FcPattern* m) { return hasFamily(m, family) && hasAll(m, kJapaneseSample); });
    FcPatternDestroy(pattern);
    return found;
}

std::optional<std::pair<std::filesystem::path, long>> anyJapanese(FcConfig* config) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, fc("ja"));
    auto found = bestMatch(config, pattern, [](FcPattern* m) { return hasAll(m, kJapaneseSample); });
    FcPatternDestroy(pattern);
    return found;
}

#endif

std::string describe(const std::filesystem::path& file, long index) {
    return index == 0 ? file.string() : file.string() + " #" + std::to_string(index);
}

} // namespace

// Shared start for the other constructors, which delegate here without a face. When SDL_ttf fails,
// ttf_ stays false: they return early and the destructor skips TTF_Quit.
FontSet::FontSet(Log& log, std::optional<Face> only) : log_(log) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) {
        log_.error(std::string("text is not drawn: SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    if (only && !addFace(*only)) log_.error("text is not drawn: the font " + only->file.string() + " cannot be opened");
}

#ifdef __EMSCRIPTEN__
// In the browser the page brings the game's own font: a part of it that draws every text of the
// game comes first, the whole font (for any name a player types) follows while the game runs.
FontSet::FontSet(Log& log, std::string_view /*choice*/) : FontSet(log, std::optional<Face>()) {
    if (!ttf_) return;
    // The fullest font there is now; the later ones join as fallbacks when they arrive.
    for (const char* file : {web::kWholeFont, web::kTextsFont, web::kFirstFont}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec) && addFace({file, 0})) return;
    }
    log_.error(std::string("text is not drawn: the page brought no font (") + web::kFirstFont + ")");
}
#else
FontSet::FontSet(Log& log, std::string_view choice) : FontSet(log, std::optional<Face>()) {
    if (!ttf_) return;
    // This configuration is owned here and destroyed with the set. If it is null, bestMatch finds
    // nothing and the search ends in the error below.
    fontconfig_ = FcInitLoadConfigAndFonts();
    // The choice may be a file path or a family name, and the path is tried first. A failed choice
    // only warns: no face has been added, so the default search below still runs. A file is taken
    // without the Japanese sample check that a family has to pass.
    if (!choice.empty()) {
        std::error_code ec;
        const std::filesystem::path asFile(choice);
        if (std::filesystem::is_regular_file(asFile, ec)) {
            if (!addFace({asFile, 0})) log_.warning("the font file " + asFile.string() + " cannot be opened; using the default font");
        } else if (auto family = japaneseFamily(fontconfig_, choice)) {
            addFace({family->first, family->second});
        } else {
            log_.warning("no Japanese font '" + std::string(choice) + "' is installed; using the default font");
        }
    }
    // Does nothing when the choice has already supplied a face.
    for (const char* family : kPreferredFamilies) {
        if (available()) break;
        if (auto found = japaneseFamily(fontconfig_, family)) addFace({found->first, found->second});
    }
    if (!available()) {
        if (auto found = anyJapanese(fontconfig_)) addFace({found->first, found->second});
    }
    if (!available()) {
        log_.error("text is not drawn: no Japanese font is installed (the package fonts-ipafont-gothic has one; "
                   "SEISHUN_FONT or the \"font\" setting may name another)");
    }
}
#endif

std::unique_ptr<FontSet> FontSet::fromFile(Log& log, const std::filesystem::path& file) {
    return std::unique_ptr<FontSet>(new FontSet(log, std::optional<Face>(Face{file, 0})));
}

// Fonts are closed before TTF_Quit, since SDL_ttf must still be running to release them.
FontSet::~FontSet() {
    for (auto& [key, entry] : open_) TTF_CloseFont(entry.font);
    open_.clear();
#ifndef __EMSCRIPTEN__
    if (fontconfig_ != nullptr) FcConfigDestroy(fontconfig_);
#endif
    if (ttf_) TTF_Quit();
}

// The environment variable wins over the stored setting; an empty variable counts as unset.
std::string FontSet::choiceFor(const World& world) {
    if (const char* env = std::getenv("SEISHUN_FONT"); env != nullptr && *env != '\0') return env;
    return world.setting("font");
}

std::filesystem::path FontSet::mainFile() const { return available() ? faces_.front().file : std::filesystem::path(); }

bool FontSet::addFace(const Face& face) {
    // Opened once to check that SDL_ttf reads it; later sizes open on demand.
    TTF_Font* probe = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
    if (probe == nullptr) return false;
    const int slot = static_cast<int>(faces_.size());
    faces_.push_back(face);
    // The probe is not wasted: it becomes the cached 16 px font of the new slot, the size used for
    // glyph checks.
    open_[{slot, 16}] = {probe, ++uses_};
    return true;
}

TTF_Font* FontSet::font(int face, int pixelSize) {
    if (face < 0 || face >= static_cast<int>(faces_.size()) || pixelSize < 1) return nullptr;
    // Indexing creates a blank entry when the size is new, and a null font marks it as not opened
    // yet.
    auto& entry = open_[{face, pixelSize}];
    entry.lastUsed = ++uses_;
    if (entry.font == nullptr) {
        const Face& f = faces_[static_cast<std::size_t>(face)];
        entry.font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
        if (entry.font == nullptr) {
            // The blank entry is removed again, so trim and the destructor meet no null font. A
            // later request tries to open the size afresh.
            open_.erase({face, pixelSize});
            log_.error("the font " + describe(f.file, f.index) + " cannot be opened at " + std::to_string(pixelSize) +
                       " px: " + TTF_GetError());
            return nullptr;
        }
    }
    return entry.font;
}

// Returns the slot to draw a character with, or -1 only when there is no font at all. The first
// face that has the glyph wins, then one fallback is sought.
int FontSet::faceFor(char32_t c) {
    if (!available()) return -1;
    if (auto it = faceOf_.find(c); it != faceOf_.end()) return it->second < 0 ? 0 : it->second;
    int face = -1;
    for (int i = 0; i < static_cast<int>(faces_.size()) && face < 0; ++i) {
        if (TTF_Font* f = font(i, 16); f != nullptr && TTF_GlyphIsProvided32(f, c) != 0) face = i;
    }
    if (face < 0 && faces_.size() < kMaxFaces) {
        if (auto extra = fallbackFor(c)) {
            // The fallback may be a face already listed, which the loop above has just found to
            // lack the glyph; adding it again would only use up a slot.
            const auto known = std::find_if(faces_.begin(), faces_.end(),
                                            [&](const Face& f) { return f.file == extra->file && f.index == extra->index; });
            if (known == faces_.end() && addFace(*extra)) {
                TTF_Font* f = font(static_cast<int>(faces_.size()) - 1, 16);
                // The glyph is checked again through SDL_ttf, which does the drawing. A new face
                // without it still stays in the list for other characters.
                if (f != nullptr && TTF_GlyphIsProvided32(f, c) != 0) face = static_cast<int>(faces_.size()) - 1;
            }
        }
    }
#ifdef __EMSCRIPTEN__
    // Until the whole font has arrived a character may still come to be drawn: not kept.
    std::error_code ec;
    if (face < 0 && !std::filesystem::is_regular_file(web::kWholeFont, ec)) return 0;
#endif
    // A character found in slot 2 stores 2. One found nowhere stores -1 but returns 0, so the main
    // font stands in and the search is not repeated.
    faceOf_[c] = face;
    return face < 0 ? 0 : face;
}

bool FontSet::covers(char32_t c) {
    if (!available()) return false;
    static_cast<void>(faceFor(c));
    return faceOf_[c] >= 0;
}

#ifdef __EMSCRIPTEN__
// Ignores the character and offers the first file that has arrived and is not yet a face; faceFor
// then tests it for the glyph.
std::optional<FontSet::Face> FontSet::fallbackFor(char32_t /*c*/) {
    for (const char* file : {web::kTextsFont, web::kWholeFont}) {
        std::error_code ec;
        const bool known = std::any_of(faces_.begin(), faces_.end(), [file](const Face& f) { return f.file == file; });
        if (!known && std::filesystem::is_regular_file(file, ec)) return Face{file, 0};
    }
    return std::nullopt;
}
#else
// Asks fontconfig for a font with this one character, favouring Japanese ones, and rejects a
// nearest match that lacks it.
std::optional<FontSet::Face> FontSet::fallbackFor(char32_t c) {
    if (fontconfig_ == nullptr) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_LANG, fc("ja"));
    const char32_t one[] = {c};
    auto found = bestMatch(fontconfig_, pattern, [&one](FcPattern* m) { return hasAll(m, one); });
    // The pattern holds its own reference to the set, so both are released here.
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    return Face{found->first, found->second};
}
#endif

// Closes the least recently used sizes until the limit is met. With 30 open, two of them at 16 px,
// the 6 oldest of the other 28 go. The 16 px fonts count towards the limit but are not closed, so
// the total can stay above it.
void FontSet::trim() {
    if (open_.size() <= kKeptSizes) return;
    std::vector<std::pair<unsigned long long, std::pair<int, int>>> byAge;
    for (const auto& [key, entry] : open_) {
        // The probing size of each face stays: glyph checks use it.
        if (key.second != 16) byAge.emplace_back(entry.lastUsed, key);
    }
    // Pairs compare by lastUsed first, and uses_ grows with each request, so the oldest come to
    // the front.
    std::sort(byAge.begin(), byAge.end());
    for (std::size_t i = 0; i < byAge.size() && open_.size() > kKeptSizes; ++i) {
        TTF_CloseFont(open_[byAge[i].second].font);
        open_.erase(byAge[i].second);
    }
}

} // namespace eng::sdl

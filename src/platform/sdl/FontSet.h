#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace eng {
class Log;
class World;
}

namespace eng::sdl {

// The fonts that text is drawn with: one main Japanese font, and for the rare character it
// lacks, a font found through fontconfig that has it. A character no font has is drawn with
// the main font (its missing-glyph box). Without any usable font, nothing is available and the
// renderer draws no text; that is logged once, when the set is made.
class FontSet {
public:
    // `choice` is a font file or a family name given by the player (empty: none). After it come
    // the game's preferred families (IPAGothic, IPAexGothic, Noto Sans CJK JP), then any font
    // that covers Japanese.
    FontSet(Log& log, std::string_view choice);
    // Exactly this file: no search, no fallbacks.
    [[nodiscard]] static std::unique_ptr<FontSet> fromFile(Log& log, const std::filesystem::path& file);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The player's font choice for a world: $SEISHUN_FONT, else the "font" setting.
    [[nodiscard]] static std::string choiceFor(const World& world);

    // What there is
    [[nodiscard]] bool available() const { return !faces_.empty(); }
    [[nodiscard]] std::filesystem::path mainFile() const;
    // True when some font of the set has a glyph for the character.
    [[nodiscard]] bool covers(char32_t c);

    // Fonts by face index (0 is the main font) and pixel size; null when unavailable.
    [[nodiscard]] int faceFor(char32_t c);
    [[nodiscard]] TTF_Font* font(int face, int pixelSize);
    // Closes fonts of sizes not asked for recently; call between frames.
    void trim();

private:
    struct Face {
        std::filesystem::path file;
        long index = 0;  // face inside a collection file
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        unsigned long long lastUsed = 0;
    };
    FontSet(Log& log, std::optional<Face> only);
    bool addFace(const Face& face);
    [[nodiscard]] std::optional<Face> fallbackFor(char32_t c);

    Log& log_;
    bool ttf_ = false;  // TTF_Init succeeded (reference counted by SDL_ttf)
    FcConfig* fontconfig_ = nullptr;
    std::vector<Face> faces_;
    std::map<std::pair<int, int>, OpenFont> open_;  // (face, pixel size)
    std::unordered_map<char32_t, int> faceOf_;     // -1: no font has it
    unsigned long long uses_ = 0;
};

} // namespace eng::sdl

#pragma once

#include "platform/Renderer.h"
#include "platform/WorkAhead.h"
#include "platform/sdl/TextPainter.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {
class AssetStore;
class Log;
}

namespace eng::sdl {

class FontSet;

// The engine's drawing calls over an SDL renderer (a window's, or a software one for
// screenshots). Pictures are loaded by asset name on first use and kept; a picture that is
// missing or unreadable is logged once and draws nothing. Opaque pictures are copied without
// blending. On a software renderer, where scaling and mirroring while drawing are slow, a
// picture is scaled (and mirrored) once to the way it is drawn and that copy is kept while used;
// there the picture's own texture is made only when it is drawn at its own size.
// Pictures asked for ahead (`prepare`) are decoded by a worker thread; the frame thread only
// makes their textures, one a frame, or at once when one is drawn. On a software renderer a
// large picture's scaled copy is made ahead too, by a second worker, at the size pictures of its
// size were drawn at lately (a background at the screen's size): its first drawing finds it
// ready. The SDL renderer and the fonts are the caller's and must outlive this.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const AssetStore& assets, Log& log, FontSet& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Renderer
    [[nodiscard]] ScreenSize screenSize() const override;
    // Also marks the start of a frame for the caches.
    void clear(Color colour) override;
    void fillRect(const PixelRect& rect, Color colour) override;
    void drawPicture(const std::string& picture, const PixelRect& rect, bool flipX, Color tint) override;
    void drawText(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                  bool verticalCenter, bool outline) override;
    void drawFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize, float smallestPixelSize,
                       Color colour) override;

    // The start of a frame for the caches, when a frame is drawn without its clear (only its
    // changed parts drawn again); clear() does it too.
    void beginFrame();
    // A picture that stays on the screen without being drawn again (a frame drawn only where it
    // changed) counts as drawn for the caches, so that what is shown is not what goes first.
    void keep(const std::string& picture, const PixelRect& rect, bool flipX);
    // The rectangle that drawText or drawFieldLine with these arguments may touch; empty when
    // it draws nothing.
    [[nodiscard]] PixelRect textExtent(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour,
                                       TextAlign align, bool verticalCenter, bool outline);
    [[nodiscard]] static PixelRect fieldLineExtent(const PixelRect& box);

    [[nodiscard]] std::size_t loadedPictures() const { return pictures_.size(); }
    // Scaled copies that were made ahead and then drawn.
    [[nodiscard]] std::size_t copiesScaledAhead() const { return scaledAheadUsed_; }

    // Decodes these pictures off the frame thread, so that their first drawing only makes a
    // texture. Names already loaded, asked for or unsafe are passed over.
    void prepare(std::span<const std::string> pictures);

    // A picture decoded into the renderer's pixel format: what the worker hands over.
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };
    struct Decoded {
        std::unique_ptr<SDL_Surface, SurfaceFree> argb;  // null: unreadable
        bool opaque = false;
        std::string error;
    };

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // at its own size; software renderers make it when so drawn
        SDL_Surface* pixels = nullptr;   // software renderers: the source of scaled copies
        bool readable = false;           // false: missing or unreadable, logged when first asked for
        bool opaque = false;
        int width = 0;
        int height = 0;
        std::size_t bytes = 0;
        unsigned long long lastUsed = 0;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        const SDL_Surface* source = nullptr;
        bool pending = false;  // locked, being filled by the scaling worker
        std::size_t bytes = 0;
        unsigned long long lastUsed = 0;
    };
    // The size pictures of one size were last drawn at, and whether the one before agreed.
    struct DrawnAs {
        int width = 0;
        int height = 0;
        bool confirmed = false;
    };
    // A scaled copy for the worker to make: from the picture's pixels into a locked texture's.
    struct Stretch {
        const SDL_Surface* source = nullptr;
        void* pixels = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
    };
    Picture& pictureFor(const std::string& name);
    // Makes the texture of a decoded picture; the fault when there is none to make.
    [[nodiscard]] std::optional<std::string> adopt(Picture& picture, Decoded decoded);
    // Software renderers: the picture's texture at its own size, made on first use.
    SDL_Texture* ownSizeTexture(const std::string& name, Picture& picture);
    SDL_Texture* scaledFor(const std::string& name, const Picture& picture, int width, int height, bool flipX);
    // A new streaming texture, locked for writing; null when it cannot be made.
    SDL_Texture* lockedTexture(int width, int height, void*& pixels, int& pitch);
    Scaled& keepScaled(const std::string& key, SDL_Texture* texture, int width, int height);
    // A mirrored copy of the plain scaled copy under `plainKey`, if there is one; null otherwise.
    SDL_Texture* mirroredFrom(const std::string& plainKey, int width, int height);
    // Starts the (plain) scaled copy a newly decoded picture will most likely be drawn as.
    void scaleAhead(const std::string& name, const Picture& picture);
    // Takes a copy from the scaling worker; false when it could not be made.
    bool finishScaling(const std::string& key, Scaled& scaled);
    void dropScaled(std::unordered_map<std::string, Scaled>::iterator it);
    void evict();

    SDL_Renderer* renderer_;
    const AssetStore& assets_;
    Log& log_;
    TextPainter text_;
    bool software_ = false;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, Scaled> scaled_;  // "width:height:name", "widthf:..." mirrored
    std::map<std::pair<int, int>, DrawnAs> drawnAs_;  // by the pictures' own size
    std::size_t pictureBytes_ = 0;
    std::size_t scaledAheadUsed_ = 0;
    unsigned long long frame_ = 0;
    // Last: their workers stop before the rest goes.
    std::unique_ptr<WorkAhead<Decoded>> ahead_;
    std::unique_ptr<WorkAhead<bool, Stretch>> scaling_;
};

} // namespace eng::sdl

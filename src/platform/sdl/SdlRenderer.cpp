#include "platform/sdl/SdlRenderer.h"

#include "platform/AssetStore.h"
#include "platform/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::sdl {

namespace {

// Memory kept for pictures and their scaled copies; past it the ones drawn longest ago go.
// It holds a dozen backgrounds with their screen-sized copies besides a scene's own pictures.
constexpr std::size_t kPictureBudget = std::size_t{160} << 20;

SDL_FRect toSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

bool allOpaque(const SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + static_cast<std::ptrdiff_t>(y) * argb.pitch);
        for (int x = 0; x < argb.w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

void mirror(SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb.pixels) + static_cast<std::ptrdiff_t>(y) * argb.pitch);
        std::reverse(row, row + argb.w);
    }
}

std::size_t bytesOf(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }

// Scaled copies smaller than this are cheap enough to make when first drawn.
constexpr std::size_t kSmallestScaledAhead = std::size_t{256} << 10;

std::string scaledKey(const std::string& name, int width, int height, bool flipX) {
    return std::to_string(width) + (flipX ? "f:" : ":") + std::to_string(height) + ':' + name;
}

// Scales (and mirrors) a picture into the pixels of a locked texture. Runs on the scaling worker
// as well as on the frame thread: it only reads the picture and writes those pixels.
bool stretchInto(const SDL_Surface& source, void* pixels, int pitch, int width, int height, bool flipX) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr) return false;
    const bool made = SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&source), nullptr, target, nullptr) == 0;
    if (made && flipX) mirror(*target);
    SDL_FreeSurface(target);
    return made;
}

// Reads a PNG into the renderer's pixel format and sees whether it needs blending. Runs on the
// worker as well as on the frame thread: it touches nothing but the file and its own surfaces
// (SDL keeps its error text per thread).
SdlRenderer::Decoded decode(const std::string& file) {
    SdlRenderer::Decoded decoded;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* argb = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded != nullptr) SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        decoded.error = IMG_GetError();
        return decoded;
    }
    decoded.argb.reset(argb);
    decoded.opaque = allOpaque(*argb);
    return decoded;
}

} // namespace

void SdlRenderer::SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

namespace {

// Textures made a frame from pictures the worker has finished, before they are drawn.
constexpr int kAdoptedPerFrame = 1;

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const AssetStore& assets, Log& log, FontSet& fonts)
    : renderer_(renderer), assets_(assets), log_(log), text_(renderer, fonts) {
    // PNG support is built into Debian's SDL_image; asking for it once is cheap and idempotent.
    IMG_Init(IMG_INIT_PNG);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    ahead_ = std::make_unique<WorkAhead<Decoded>>(&decode);
    if (software_) {
        scaling_ = std::make_unique<WorkAhead<bool, Stretch>>([](const Stretch& job) {
            return stretchInto(*job.source, job.pixels, job.pitch, job.width, job.height, false);
        });
    }
}

SdlRenderer::~SdlRenderer() {
    ahead_.reset();
    scaling_.reset();
    for (auto& [key, scaled] : scaled_) {
        if (scaled.pending) SDL_UnlockTexture(scaled.texture);
        SDL_DestroyTexture(scaled.texture);
    }
    for (auto& [name, picture] : pictures_) {
        if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
        if (picture.pixels != nullptr) SDL_FreeSurface(picture.pixels);
    }
}

ScreenSize SdlRenderer::screenSize() const {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {0, 0};
    return {w, h};
}

void SdlRenderer::clear(Color colour) {
    beginFrame();
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::beginFrame() {
    ++frame_;
    text_.beginFrame();
    for (int i = 0; i < kAdoptedPerFrame; ++i) {
        auto done = ahead_->takeAnyDone();
        if (!done) break;
        // One that cannot be read is left for its drawing to find and log, as any other.
        if (done->second.argb == nullptr || pictures_.count(done->first) != 0) continue;
        Picture& picture = pictures_[done->first];
        picture.lastUsed = frame_;
        if (adopt(picture, std::move(done->second))) {
            pictures_.erase(done->first);
        } else {
            scaleAhead(done->first, picture);
        }
    }
    evict();
}

void SdlRenderer::fillRect(const PixelRect& rect, Color colour) {
    if (colour.a == 0 || rect.width <= 0 || rect.height <= 0) return;
    // An opaque fill needs no blending, which the software renderer does slowly even at full alpha.
    SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect r = toSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::prepare(std::span<const std::string> pictures) {
    for (const std::string& name : pictures) {
        if (name.empty() || pictures_.count(name) != 0 || !AssetStore::isSafeName(name)) continue;
        // Looked up here, on the frame thread; the worker only reads the file.
        if (const auto file = assets_.resolve(name, ".png")) ahead_->request(name, file->string());
    }
}

SdlRenderer::Picture& SdlRenderer::pictureFor(const std::string& name) {
    auto [it, fresh] = pictures_.try_emplace(name);
    Picture& picture = it->second;
    picture.lastUsed = frame_;
    if (!fresh) return picture;
    const auto file = assets_.resolve(name, ".png");
    if (!file) {
        log_.error("picture '" + name + "' is missing; it is not drawn");
        return picture;
    }
    // Decoded ahead, waited for while the worker is on it, or decoded here.
    auto decoded = ahead_->take(name);
    if (auto fault = adopt(picture, decoded ? std::move(*decoded) : decode(file->string()))) {
        log_.error("picture '" + name + "' cannot be read (" + file->string() + "): " + *fault);
    }
    return picture;
}

std::optional<std::string> SdlRenderer::adopt(Picture& picture, Decoded decoded) {
    if (decoded.argb == nullptr) return decoded.error;
    SDL_Surface& argb = *decoded.argb;
    if (software_) {
        // Kept as the source of scaled copies. Most pictures are only ever drawn scaled, so
        // the texture at their own size waits until they are drawn so.
        picture.pixels = decoded.argb.release();
    } else {
        picture.texture = SDL_CreateTextureFromSurface(renderer_, &argb);
        if (picture.texture == nullptr) return std::string(SDL_GetError());
        // Pictures are drawn at about half their size; smooth filtering keeps them clean.
        SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    }
    picture.readable = true;
    picture.width = argb.w;
    picture.height = argb.h;
    picture.opaque = decoded.opaque;
    picture.bytes = bytesOf(argb.w, argb.h);
    pictureBytes_ += picture.bytes;
    return std::nullopt;
}

SDL_Texture* SdlRenderer::ownSizeTexture(const std::string& name, Picture& picture) {
    if (picture.texture != nullptr || picture.pixels == nullptr) return picture.texture;
    picture.texture = SDL_CreateTextureFromSurface(renderer_, picture.pixels);
    if (picture.texture == nullptr) {
        // Not tried again every frame: it draws nothing from now on, as an unreadable one.
        log_.error("picture '" + name + "' cannot be drawn: " + SDL_GetError());
        picture.readable = false;
        return nullptr;
    }
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    drawnAs_[{picture.width, picture.height}] = {picture.width, picture.height, false};
    picture.bytes += bytesOf(picture.width, picture.height);
    pictureBytes_ += bytesOf(picture.width, picture.height);
    return picture.texture;
}

SDL_Texture* SdlRenderer::scaledFor(const std::string& name, const Picture& picture, int width, int height, bool flipX) {
    const std::string key = scaledKey(name, width, height, flipX);
    if (auto found = scaled_.find(key); found != scaled_.end()) {
        Scaled& scaled = found->second;
        scaled.lastUsed = frame_;
        if (!scaled.pending) return scaled.texture;
        if (finishScaling(key, scaled)) {
            ++scaledAheadUsed_;
            return scaled.texture;
        }
        dropScaled(found);  // made here instead
    }
    DrawnAs& as = drawnAs_[{picture.width, picture.height}];
    as = {width, height, as.width == width && as.height == height};
    if (flipX) {
        if (SDL_Texture* mirrored = mirroredFrom(scaledKey(name, width, height, false), width, height)) {
            return keepScaled(key, mirrored, width, height).texture;
        }
    }
    // Scaled straight into the texture's own pixels: no second copy of a screen-sized picture.
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Texture* texture = lockedTexture(width, height, pixels, pitch);
    if (texture == nullptr) return nullptr;
    const bool made = stretchInto(*picture.pixels, pixels, pitch, width, height, flipX);
    SDL_UnlockTexture(texture);
    if (!made) {
        // Drawn scaled on the fly instead.
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return keepScaled(key, texture, width, height).texture;
}

SDL_Texture* SdlRenderer::lockedTexture(int width, int height, void*& pixels, int& pitch) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

SdlRenderer::Scaled& SdlRenderer::keepScaled(const std::string& key, SDL_Texture* texture, int width, int height) {
    Scaled& scaled = scaled_[key];
    scaled.texture = texture;
    scaled.bytes = bytesOf(width, height);
    scaled.lastUsed = frame_;
    pictureBytes_ += scaled.bytes;
    return scaled;
}

void SdlRenderer::scaleAhead(const std::string& name, const Picture& picture) {
    if (scaling_ == nullptr || picture.pixels == nullptr) return;
    const auto found = drawnAs_.find({picture.width, picture.height});
    if (found == drawnAs_.end() || !found->second.confirmed) return;
    const DrawnAs& as = found->second;
    if (bytesOf(as.width, as.height) < kSmallestScaledAhead || (as.width == picture.width && as.height == picture.height)) return;
    // Plain: a mirrored drawing is copied from it.
    const std::string key = scaledKey(name, as.width, as.height, false);
    if (scaled_.count(key) != 0) return;
    // The texture stays locked, untouched by this thread, until the worker has filled it.
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Texture* texture = lockedTexture(as.width, as.height, pixels, pitch);
    if (texture == nullptr) return;
    Scaled& scaled = keepScaled(key, texture, as.width, as.height);
    scaled.source = picture.pixels;
    scaled.pending = true;
    scaling_->request(key, Stretch{picture.pixels, pixels, pitch, as.width, as.height});
}

SDL_Texture* SdlRenderer::mirroredFrom(const std::string& plainKey, int width, int height) {
    const auto plain = scaled_.find(plainKey);
    if (plain == scaled_.end()) return nullptr;
    const bool madeAhead = plain->second.pending;
    if (madeAhead && !finishScaling(plainKey, plain->second)) {
        dropScaled(plain);
        return nullptr;
    }
    // Mirroring the scaled copy gives what scaling and then mirroring the picture gives. A
    // software texture's locked pixels are its own, so the plain copy is read through its lock.
    void* to = nullptr;
    void* from = nullptr;
    int toPitch = 0;
    int fromPitch = 0;
    bool made = false;
    SDL_Texture* texture = lockedTexture(width, height, to, toPitch);
    if (texture != nullptr) {
        if (SDL_LockTexture(plain->second.texture, nullptr, &from, &fromPitch) == 0) {
            for (int y = 0; y < height; ++y) {
                const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from) + static_cast<std::ptrdiff_t>(y) * fromPitch);
                auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + static_cast<std::ptrdiff_t>(y) * toPitch);
                std::reverse_copy(in, in + width, out);
            }
            SDL_UnlockTexture(plain->second.texture);
            made = true;
        }
        SDL_UnlockTexture(texture);
    }
    if (!made && texture != nullptr) SDL_DestroyTexture(texture);
    // A plain copy made ahead only to be mirrored is not kept.
    if (madeAhead && made) {
        ++scaledAheadUsed_;
        dropScaled(plain);
    }
    return made ? texture : nullptr;
}

bool SdlRenderer::finishScaling(const std::string& key, Scaled& scaled) {
    const bool made = scaling_->take(key).value_or(false);
    SDL_UnlockTexture(scaled.texture);
    scaled.pending = false;
    return made;
}

void SdlRenderer::dropScaled(std::unordered_map<std::string, Scaled>::iterator it) {
    if (it->second.pending) {
        scaling_->cancel(it->first);
        SDL_UnlockTexture(it->second.texture);
    }
    SDL_DestroyTexture(it->second.texture);
    pictureBytes_ -= it->second.bytes;
    scaled_.erase(it);
}

void SdlRenderer::evict() {
    if (pictureBytes_ <= kPictureBudget) return;
    // Scaled copies go first: they are remade cheaply from the picture.
    std::vector<std::pair<unsigned long long, std::string>> byAge;
    for (const auto& [key, scaled] : scaled_) {
        if (scaled.lastUsed + 1 < frame_) byAge.emplace_back(scaled.lastUsed, key);
    }
    std::sort(byAge.begin(), byAge.end());
    for (std::size_t i = 0; i < byAge.size() && pictureBytes_ > kPictureBudget * 3 / 4; ++i) dropScaled(scaled_.find(byAge[i].second));
    byAge.clear();
    for (const auto& [name, picture] : pictures_) {
        if (picture.readable && picture.lastUsed + 1 < frame_) byAge.emplace_back(picture.lastUsed, name);
    }
    std::sort(byAge.begin(), byAge.end());
    for (std::size_t i = 0; i < byAge.size() && pictureBytes_ > kPictureBudget * 3 / 4; ++i) {
        auto it = pictures_.find(byAge[i].second);
        // Copies still being made from its pixels go with it.
        std::vector<std::string> reading;
        for (const auto& [key, scaled] : scaled_) {
            if (scaled.pending && scaled.source == it->second.pixels) reading.push_back(key);
        }
        for (const std::string& key : reading) dropScaled(scaled_.find(key));
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        if (it->second.pixels != nullptr) SDL_FreeSurface(it->second.pixels);
        pictureBytes_ -= it->second.bytes;
        // Erased, not kept empty: it loads again when drawn again, and is not logged as missing.
        pictures_.erase(it);
    }
}

void SdlRenderer::drawPicture(const std::string& picture, const PixelRect& rect, bool flipX, Color tint) {
    if (picture.empty() || tint.a == 0 || rect.width <= 0 || rect.height <= 0) return;
    Picture& p = pictureFor(picture);
    if (!p.readable) return;
    SDL_Texture* texture = p.texture;
    SDL_FRect to = toSdl(rect);
    bool flip = flipX;
    if (software_ && p.pixels != nullptr) {
        // The software renderer scales and mirrors slowly while drawing: copies made once.
        const int w = static_cast<int>(std::lround(rect.width));
        const int h = static_cast<int>(std::lround(rect.height));
        if (w >= 1 && h >= 1 && (w != p.width || h != p.height || flipX)) {
            if (SDL_Texture* scaled = scaledFor(picture, p, w, h, flipX)) {
                texture = scaled;
                flip = false;
                to = {std::round(rect.x), std::round(rect.y), static_cast<float>(w), static_cast<float>(h)};
            }
        }
    }
    if (texture == nullptr) texture = ownSizeTexture(picture, p);
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, p.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (flip) {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &to, 0, nullptr, SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopyF(renderer_, texture, nullptr, &to);
    }
}

void SdlRenderer::keep(const std::string& picture, const PixelRect& rect, bool flipX) {
    const auto found = pictures_.find(picture);
    if (found == pictures_.end()) return;
    found->second.lastUsed = frame_;
    if (scaled_.empty()) return;
    const int w = static_cast<int>(std::lround(rect.width));
    const int h = static_cast<int>(std::lround(rect.height));
    if (const auto scaled = scaled_.find(scaledKey(picture, w, h, flipX)); scaled != scaled_.end()) scaled->second.lastUsed = frame_;
}

void SdlRenderer::drawText(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                           bool verticalCenter, bool outline) {
    text_.draw(utf8, box, pixelSize, colour, align, verticalCenter, outline);
}

PixelRect SdlRenderer::textExtent(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                                  bool verticalCenter, bool outline) {
    return text_.extent(utf8, box, pixelSize, colour, align, verticalCenter, outline);
}

PixelRect SdlRenderer::fieldLineExtent(const PixelRect& box) {
    const SDL_Rect clip = TextPainter::fieldClip(box);
    return {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w), static_cast<float>(clip.h)};
}

void SdlRenderer::drawFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize, float smallestPixelSize,
                                Color colour) {
    text_.drawFieldLine(line, box, pixelSize, smallestPixelSize, colour);
}

} // namespace eng::sdl

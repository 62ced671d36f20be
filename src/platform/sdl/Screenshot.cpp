/*
 * Draws one frame of the world into memory at a chosen size, writes it as a PNG and gives the
 * world its former screen size back.
 */
#include "platform/sdl/Screenshot.h"

#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>

namespace eng::sdl {

namespace {
// Screenshots larger than this would only come from a mistyped size.
constexpr int kLargestSide = 8192;
} // namespace

std::optional<std::string> saveScreenshot(World& world, const std::string& file, ScreenSize size) {
    // Tested before anything is allocated: at 4 bytes a pixel the largest picture already takes
    // 8192 x 8192 x 4 bytes, or 256 MiB.
    if (size.width < 1 || size.height < 1 || size.width > kLargestSide || size.height > kLargestSide) {
        return "a screenshot is 1 to " + std::to_string(kLargestSide) + " pixels on each side";
    }
    // A surface in memory and the software renderer: no window and no display are needed.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    if (!surface) return std::string("no memory for the screenshot: ") + SDL_GetError();
    // Declared after the surface it draws into, so that it is destroyed before it.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software(SDL_CreateSoftwareRenderer(surface.get()),
                                                                           &SDL_DestroyRenderer);
    if (!software) return std::string("the software renderer does not start: ") + SDL_GetError();

    std::optional<std::string> fault;
    {
        // Declared before the SdlRenderer that is given it, so the fonts outlive their user.
        FontSet fonts(world.log(), FontSet::choiceFor(world));
        SdlRenderer renderer(software.get(), world.assets(), world.log(), fonts);
        const ScreenSize before = world.screenSize();
        // The world renders for its own screen size, so it takes the picture's size for this one
        // frame. A return added before the size is put back would leave the running game with the
        // wrong one.
        world.setScreenSize(size);
        world.render(renderer);
        // SDL may hold drawing commands back in a batch; presenting carries them out, so the
        // surface is complete when it is saved below.
        SDL_RenderPresent(software.get());
        world.setScreenSize(before);
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) fault = "cannot write " + file + ": " + IMG_GetError();
    return fault;
}

} // namespace eng::sdl

/*
 * Turns a key's name into the input a real press and release would give, by sending two made-up
 * SDL events through a temporary SdlInput and emptying its queue.
 */
#include "platform/sdl/KeyStroke.h"

#include "platform/sdl/SdlInput.h"

#include <SDL2/SDL_keyboard.h>

#include <string>

namespace eng::sdl {

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode code, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = KMOD_NONE;
    return event;
}

} // namespace

std::optional<KeyStroke> strokeNamedKey(const World& world, std::string_view name, Vec2 pointer, bool pointerHeld) {
    const std::string text(name);
    const SDL_Keycode code = SDL_GetKeyFromName(text.c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;

    SdlInput input;
    // Comes before the events, because SdlInput looks at the pointer's place and whether it is
    // held while it handles Return and Space.
    input.placePointer(pointer, pointerHeld);
    KeyStroke stroke;
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        switch (input.handle(keyEvent(type, code, SDL_GetScancodeFromName(text.c_str())), world)) {
        case WindowAction::ToggleMute:
            stroke.toggleMute = true;
            break;
        case WindowAction::ToggleFullscreen:
            stroke.toggleFullscreen = true;
            break;
        case WindowAction::Quit:
        case WindowAction::None:
            break;
        }
    }
    // Taken at least once: F11 queues nothing and still gives one frame, while a Return that taps
    // gives two.
    do {
        stroke.frames.push_back(input.takeFrame());
    } while (input.framesPending());
    return stroke;
}

} // namespace eng::sdl

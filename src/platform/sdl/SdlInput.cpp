/*
 * Turns SDL events into a queue of input frames for the game and into actions for the window.
 * handle sorts the events; the pointer and key methods write into the newest waiting frame through
 * current, and fresh starts another when a press or release must not merge with an earlier one.
 * takeFrame hands out the oldest. The pointer position and the Ctrl state outlast the frames and
 * fill in each new one, while composition_ and committedFrame_ serve to tell an input method's
 * Enter from the player's.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/World.h"
#include "platform/widgets/Button.h"

#include <algorithm>

namespace eng::sdl {

namespace {

// Frames of input kept waiting at most; a burst beyond it merges into the last one.
constexpr std::size_t kMaxPending = 16;

// Searches the object and everything below it. A destroyed or inactive object rules out its whole
// subtree; a button that is not interactable rules out only itself, and its children are still
// searched.
bool bound(const Object& object, Key key) {
    if (object.destroyed() || !object.activeSelf()) return false;
    if (const auto* button = object.get<Button>();
        button != nullptr && button->interactable && std::find(button->keys.begin(), button->keys.end(), key) != button->keys.end()) {
        return true;
    }
    const auto children = object.children();
    return std::any_of(children.begin(), children.end(), [key](const Object* child) { return bound(*child, key); });
}

// WASD and the arrows give the same keys here; keyDown decides when a letter may count as a
// movement.
std::optional<Key> moveKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_UP:
    case SDLK_w:
        return Key::Up;
    case SDLK_DOWN:
    case SDLK_s:
        return Key::Down;
    case SDLK_LEFT:
    case SDLK_a:
        return Key::Left;
    case SDLK_RIGHT:
    case SDLK_d:
        return Key::Right;
    default:
        return std::nullopt;
    }
}

// Keys that are only themselves.
std::optional<Key> plainKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_F1:
        return Key::F1;
    case SDLK_PRINTSCREEN:
        return Key::PrintScreen;
    default:
        return std::nullopt;
    }
}

// A and S are also letters of their own (auto mode, screenshot) on screens that do not move by
// WASD.
std::optional<Key> letterKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    default:
        return std::nullopt;
    }
}

bool isArrow(SDL_Keycode code) { return code == SDLK_UP || code == SDLK_DOWN || code == SDLK_LEFT || code == SDLK_RIGHT; }

} // namespace

bool keyIsBound(const World& world, Key key) {
    const auto roots = world.roots();
    return std::any_of(roots.begin(), roots.end(), [key](const Object* root) { return bound(*root, key); });
}

void SdlInput::setPixelScale(float x, float y) {
    // Zero, a negative number and NaN all fail the comparison and become 1, so pointer positions
    // never collapse to a single point.
    scaleX_ = x > 0 ? x : 1;
    scaleY_ = y > 0 ? y : 1;
}

// Window coordinates become output pixels first, then reference coordinates: at a scale of 2, the
// point (100, 50) is passed on as (200, 100).
Vec2 SdlInput::fromWindow(const World& world, float x, float y) const { return world.screenToReference(x * scaleX_, y * scaleY_); }

FrameInput& SdlInput::current() {
    if (pending_.empty()) fresh();
    return pending_.back();
}

FrameInput& SdlInput::fresh() {
    // With 16 frames waiting the last one is returned as it is, so callers cannot count on getting
    // an empty frame.
    if (pending_.size() >= kMaxPending) return pending_.back();
    FrameInput frame;
    frame.pointerPosition = position_;
    frame.controlHeld = controlHeld();
    pending_.push_back(std::move(frame));
    return pending_.back();
}

void SdlInput::pointerDown(Vec2 position) {
    FrameInput* frame = &current();
    // The flags carry no order, so a press after an earlier press or release goes into a new
    // frame: down, up, down becomes one frame with down and up, then one with down.
    if (frame->pointerDown || frame->pointerUp) frame = &fresh();
    position_ = position;
    frame->pointerDown = true;
    frame->pointerPosition = position;
    held_ = true;
}

void SdlInput::pointerUp(Vec2 position) {
    FrameInput* frame = &current();
    // Only an earlier release calls for a new frame. A quick press and release share one, which
    // then carries the position of the release.
    if (frame->pointerUp) frame = &fresh();
    position_ = position;
    frame->pointerUp = true;
    frame->pointerPosition = position;
    held_ = false;
}

void SdlInput::pointerMoved(Vec2 position) {
    // Stored even when the frame below keeps its own position, since fresh and takeFrame start new
    // frames from it: a press at (10, 10) followed by a move to (30, 10) leaves the first frame at
    // (10, 10) and starts the next at (30, 10).
    position_ = position;
    // A frame that already holds a press or release keeps the position it happened at; the
    // move shows in the next frame.
    FrameInput& frame = current();
    if (!frame.pointerDown && !frame.pointerUp) frame.pointerPosition = position;
}

void SdlInput::key(Key k) { current().keys.push_back(k); }

FrameInput SdlInput::takeFrame() {
    // The mark left by a committed composition lasts only until a frame is taken.
    committedFrame_ = false;
    // An empty queue still gives a usable frame, with the pointer and Ctrl state but no presses or
    // keys.
    if (pending_.empty()) {
        FrameInput frame;
        frame.pointerPosition = position_;
        frame.controlHeld = controlHeld();
        return frame;
    }
    FrameInput frame = std::move(pending_.front());
    pending_.pop_front();
    // Ctrl counts if it was held while the frame was filled or is held now, as it may have gone
    // down after the frame was queued.
    frame.controlHeld = frame.controlHeld || controlHeld();
    return frame;
}

WindowAction SdlInput::keyDown(const SDL_KeyboardEvent& event, const World& world) {
    const SDL_Keycode code = event.keysym.sym;
    const bool repeat = event.repeat != 0;
    const bool typing = world.focusedInput() != nullptr;
    const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;

    // Tested ahead of the other uses of Enter, so Alt+Enter neither ends editing nor taps. Repeats
    // are swallowed, or holding the key would flip the window back and forth.
    if (code == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT) != 0)) {
        return repeat ? WindowAction::None : WindowAction::ToggleFullscreen;
    }
    // Holding Backspace deletes on; every other key acts once per press.
    if (code == SDLK_BACKSPACE) {
        key(Key::Backspace);
        return WindowAction::None;
    }
    if (repeat) return WindowAction::None;
    if (code == SDLK_ESCAPE) {
        key(Key::Escape);
        return WindowAction::None;
    }
    if (enter || code == SDLK_SPACE) {
        if (typing) {
            // Enter ends the editing, unless it is the input method's own Enter that commits the
            // text being composed; Space arrives as typed text.
            if (enter && !composing()) key(Key::Enter);
            return WindowAction::None;
        }
        const Key k = enter ? Key::Enter : Key::Space;
        // When no button is bound to the key, it taps at the pointer: the first frame gets the
        // press and the key, the second the release. Without fresh() both would land in one frame.
        // While the pointer is already held, the key goes alone, so that it does not end that
        // hold.
        if (!keyIsBound(world, k) && !held_) {
            const Vec2 at = position_;
            pointerDown(at);
            key(k);
            fresh();
            pointerUp(at);
        } else {
            key(k);
        }
        return WindowAction::None;
    }
    // These come before the typing test and so work during text editing too.
    if (auto plain = plainKey(code)) {
        key(*plain);
        return WindowAction::None;
    }
    // While text is edited, letters are left to arrive as text input and only the arrows still act
    // as keys.
    if (isArrow(code) || !typing) {
        const auto move = moveKey(code);
        const auto letter = letterKey(code);
        // W and D have no letter key of their own and count as movement at once. A and S do so
        // only where an active button is bound to that direction: S gives Down there and Key::S
        // elsewhere.
        if (move && (isArrow(code) || !letter || keyIsBound(world, *move))) {
            key(*move);
            return WindowAction::None;
        }
        if (letter) {
            key(*letter);
            return WindowAction::None;
        }
    }
    if (!typing && code == SDLK_m) return WindowAction::ToggleMute;
    return WindowAction::None;
}

WindowAction SdlInput::handle(const SDL_Event& event, const World& world) {
    switch (event.type) {
    case SDL_QUIT:
        return WindowAction::Quit;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events; they are skipped here and for the buttons
        // because the finger events below already cover them, and each touch would count twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointerMoved(fromWindow(world, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const Vec2 at = fromWindow(world, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                pointerDown(at);
            } else if (held_) {
                // Reached only with a press in progress, so a stray release makes no pointerUp.
                pointerUp(at);
            }
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions run from 0 to 1 across the window, so they are scaled by the output
        // size and not by the pixel scale: 0.5 on an output 1280 wide is 640.
        const Vec2 at = world.screenToReference(event.tfinger.x * static_cast<float>(output_.width),
                                                event.tfinger.y * static_cast<float>(output_.height));
        // One finger at a time acts as the pointer. Others are ignored until it lifts, and one
        // already down by then stays ignored, since only a new touch is taken up.
        if (event.type == SDL_FINGERDOWN && !finger_) {
            finger_ = event.tfinger.fingerId;
            pointerDown(at);
        } else if (finger_ && *finger_ == event.tfinger.fingerId) {
            if (event.type == SDL_FINGERMOTION) {
                pointerMoved(at);
            } else if (event.type == SDL_FINGERUP) {
                finger_.reset();
                pointerUp(at);
            }
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        // Wheel steps arrive in the frame they happen in; a flipped wheel is turned back.
        const float steps = event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
        // Added up, so steps of 1 and 0.5 within one frame arrive as 1.5.
        current().wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The two Ctrl keys are tracked apart, so letting go of one while the other is down does
        // not end the hold.
        if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_RCTRL) {
            (event.key.keysym.sym == SDLK_LCTRL ? leftControl_ : rightControl_) = event.type == SDL_KEYDOWN;
            // A frame in which Ctrl went down counts as held, even if it came up again in it.
            if (controlHeld()) current().controlHeld = true;
            break;
        }
        if (event.type == SDL_KEYDOWN) return keyDown(event.key, world);
        break;
    case SDL_TEXTINPUT:
        // Appended, since one frame can receive several pieces of text; without a focused input
        // the text is dropped, but the composition below still ends.
        if (world.focusedInput() != nullptr) current().typedText += event.text.text;
        // The commit ends the composition; an Enter that the input method lets through after it
        // still belongs to it.
        if (!composition_.empty()) committedFrame_ = true;
        composition_.clear();
        break;
    case SDL_TEXTEDITING:
        // Each event brings the whole text being composed, so it replaces the former one. It is
        // remembered even without a focused input, though only a focused one gets it in the frame.
        composition_ = event.edit.text;
        if (world.focusedInput() != nullptr) current().composition = composition_;
        break;
    case SDL_TEXTEDITING_EXT:
        composition_ = event.editExt.text != nullptr ? event.editExt.text : "";
        if (world.focusedInput() != nullptr) current().composition = composition_;
        break;
    default:
        break;
    }
    return WindowAction::None;
}

} // namespace eng::sdl

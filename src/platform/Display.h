#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace eng {

// What the game may ask of the screen it is shown on: fullscreen, a picture of the frame, and
// pictures made ready ahead of their first drawing.
// The window implements it; headless runs have a stand-in that remembers the fullscreen wish
// and writes pictures only where a backend gives it a way to draw.
class Display {
public:
    virtual ~Display() = default;
    [[nodiscard]] virtual bool fullscreen() const = 0;
    virtual void setFullscreen(bool on) = 0;
    // Writes a PNG of the current frame; the fault, or nothing.
    [[nodiscard]] virtual std::optional<std::string> saveScreenshot(const std::filesystem::path& file) = 0;
    // Pictures that are about to be shown (a scene's, a conversation's): the window decodes them
    // off the frame thread so that their first drawing does not wait for it. Nothing is shown
    // differently or later for it; a picture not ready when drawn is finished then.
    virtual void preparePictures(std::span<const std::string> /*pictures*/) {}
};

// The headless stand-in.
class HeadlessDisplay final : public Display {
public:
    [[nodiscard]] bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::filesystem::path&) override {
        return std::string("no display to take a picture of");
    }

private:
    bool fullscreen_ = false;
};

} // namespace eng

#pragma once

#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/widgets/Label.h"

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A world with headless services over a temporary storage folder, for engine tests that build a
// small tree and step it. `assetRoots` default to the game's own assets.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1, std::vector<std::filesystem::path> assetRoots = {});
    ~TestWorld();

    eng::Log log;
    TempDir data;
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<eng::AssetStore> assets;
    eng::RecordingMusic music;
    eng::NoAdService ads;
    eng::RecordingLinkOpener links;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<eng::HeadlessBackend> backend;

    void step(int frames = 1) { backend->runFrames(frames); }
    void tap() {
        backend->pointerDown();
        backend->step();
        backend->pointerUp();
        backend->step();
    }
    // Runs `frames` frames; true when the label showed (its colour not cleared) in any of them,
    // as a blinking prompt or mark does.
    [[nodiscard]] bool labelShowsWithin(const eng::Label& label, int frames) {
        bool shown = false;
        for (int n = 0; n < frames; ++n) {
            step();
            shown = shown || label.color.a > 0;
        }
        return shown;
    }
};

[[nodiscard]] std::filesystem::path gameAssets();
[[nodiscard]] std::filesystem::path fixtures();
// The conversation fixtures: templates and a few small pictures, so that the game's own content
// never changes what a conversation test sees.
[[nodiscard]] inline std::filesystem::path conversationFixtures() { return fixtures() / "conversation"; }

} // namespace testing_support

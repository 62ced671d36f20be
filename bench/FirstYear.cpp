// A first year drawn frame by frame, as a quick player plays it: from the title through the
// naming to the first week of the second year, every frame drawn at 1920 x 1080 with the
// software renderer as the window draws it (recorded, then only what changed drawn again) and
// timed (the game's step and its drawing; presenting is the window's). BENCH_WHOLE=1 draws every
// frame whole instead, as the window did before.
// A press or a tap every few frames, the controls chosen by the autoplayer's random player.
// Counters: frames, the longest frame in ms, the frames over the 60 Hz budget, and the shares of
// frames drawn whole, in changed parts and not at all.
//
//     seishun_bench --benchmark_filter=FirstYear
#include "BenchGame.h"
#include "BenchSupport.h"
#include "app/AutoPlayer.h"
#include "app/AutoplayPolicy.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kBudgetSeconds = 1.0 / 60;
constexpr int kSecondYear = 2000;          // any date of the second grade
constexpr int kIdleFramesAfterInput = 3;   // a quick reader: about ten inputs a second
constexpr long kMostFrames = 400'000;      // a run that never gets there stops

bool aside(std::string_view scene, std::string_view name) {
    const auto asides = app::asideControls();
    return std::any_of(asides.begin(), asides.end(), [&](const app::AsideControl& a) { return a.scene == scene && a.name == name; });
}

// The controls a player may press now, and the name field if one is shown.
void controlsOf(std::string_view scene, eng::Object& object, std::vector<eng::Object*>& out, eng::InputField*& field) {
    if (object.destroyed() || !object.activeSelf()) return;
    if (const auto* button = object.get<eng::Button>(); button != nullptr && button->interactable && button->onClick &&
                                                       !aside(scene, object.name())) {
        out.push_back(&object);
    }
    if (auto* input = object.get<eng::InputField>(); input != nullptr && input->interactable) field = input;
    for (eng::Object* child : object.children()) controlsOf(scene, *child, out, field);
}

struct FrameTimes {
    long frames = 0;
    long overBudget = 0;
    double longest = 0;
    void add(double seconds) {
        ++frames;
        if (seconds > kBudgetSeconds) ++overBudget;
        longest = std::max(longest, seconds);
    }
};

// For the trace: how many calls differ from the frame before, and the first of them.
std::string firstChange(const eng::DrawList& before, const eng::DrawList& now) {
    const auto a = before.calls();
    const auto b = now.calls();
    std::size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
    if (first == a.size() && first == b.size()) return "";
    long differing = 0;
    for (std::size_t i = first; i < std::max(a.size(), b.size()); ++i) differing += i >= a.size() || i >= b.size() || !(a[i] == b[i]) ? 1 : 0;
    std::string what = " [" + std::to_string(differing) + " of " + std::to_string(b.size()) + " calls differ from call " + std::to_string(first);
    if (first < b.size()) {
        const eng::DrawCall& call = b[first];
        static const char* const kinds[] = {"clear", "fill", "picture", "text", "field"};
        what += ": " + std::string(kinds[static_cast<int>(call.kind)]) + " '" + call.text.substr(0, 24) + "' " +
                std::to_string(static_cast<int>(call.rect.width)) + "x" + std::to_string(static_cast<int>(call.rect.height)) +
                " alpha " + std::to_string(call.colour.a);
    }
    return what + "]";
}

void BM_FirstYearDrawnFrameByFrame(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        bench::ScratchDir data;
        bench::BenchGame game(data.path);
        bench::SoftwareScreen screen(game, {1920, 1080});
        eng::World& world = game.world();
        auto policy = app::makeAutoplayPolicy("random");
        std::mt19937_64 random(1);
        const bool trace = std::getenv("BENCH_TRACE") != nullptr;
        const char* wholeWish = std::getenv("BENCH_WHOLE");
        const bool whole = wholeWish != nullptr && std::string(wholeWish) == "1";
        eng::DrawList previous;  // the frame before, when tracing
        auto timedFrame = [&](const eng::FrameInput& input) {
            if (trace && !whole) previous.assign(screen.recorded());
            const auto begin = std::chrono::steady_clock::now();
            const std::string before = world.sceneName();
            auto stepped = begin;
            eng::sdl::FramePainter::Counts drawnBefore;
            if (whole) {
                game.frame(input, &screen.renderer());
            } else {
                game.frame(input, &screen.recorder());
                stepped = std::chrono::steady_clock::now();
                drawnBefore = screen.counts();
                static_cast<void>(screen.show());
            }
            const auto end = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(end - begin).count();
            times.add(seconds);
            if (trace && seconds > kBudgetSeconds) {
                // Without whole frames: the game's step (and the recording) apart from the drawing.
                const double drawing = whole ? seconds : std::chrono::duration<double>(end - stepped).count();
                const auto& drawn = screen.counts();
                const char* how = whole ? "whole" : drawn.whole > drawnBefore.whole ? "whole" : drawn.parts > drawnBefore.parts ? "parts" : "none";
                std::fprintf(stderr, "frame %ld: %.1f ms (%.1f drawing, %s, %lld px) in %s (date %d, conversation %s)%s\n", times.frames,
                             seconds * 1000, drawing * 1000, how, drawn.partPixels - drawnBefore.partPixels, before.c_str(),
                             game.record().Date, game.record().ConvName.c_str(), whole ? "" : firstChange(previous, screen.recorded()).c_str());
            }
        };
        std::vector<eng::Object*> controls;
        while (game.record().Date < kSecondYear && times.frames < kMostFrames) {
            controls.clear();
            eng::InputField* field = nullptr;
            for (eng::Object* root : world.roots()) controlsOf(world.sceneName(), *root, controls, field);
            if (field != nullptr && field->text().empty()) field->setText("じどう");
            const auto choice = policy->choose(app::PlayMoment{world.sceneName(), controls, game.record()}, random);
            if (choice && *choice < controls.size()) {
                world.queuePress(*controls[*choice]);
                timedFrame({});
            } else {
                eng::FrameInput press;
                press.pointerDown = true;
                timedFrame(press);
                eng::FrameInput release;
                release.pointerUp = true;
                timedFrame(release);
            }
            for (int i = 0; i < kIdleFramesAfterInput; ++i) timedFrame({});
            if (trace && times.frames % 5000 < 5) {
                std::fprintf(stderr, "%ld frames, %s, date %d\n", times.frames, world.sceneName().c_str(), game.record().Date);
            }
        }
        if (game.record().Date < kSecondYear) state.SkipWithError("the first year did not end");
        const auto& counts = screen.counts();
        const double frames = static_cast<double>(std::max(times.frames, 1L));
        state.counters["whole_%"] = whole ? 100.0 : static_cast<double>(counts.whole) / frames * 100;
        state.counters["parts_%"] = static_cast<double>(counts.parts) / frames * 100;
        state.counters["undrawn_%"] = static_cast<double>(counts.unchanged) / frames * 100;
    }
    state.counters["frames"] = static_cast<double>(times.frames);
    state.counters["over_budget"] = static_cast<double>(times.overBudget);
    state.counters["longest_ms"] = times.longest * 1000;
}
BENCHMARK(BM_FirstYearDrawnFrameByFrame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

// A busy battle frame in a window, drawn by the game's renderer and by the raw-SDL peer on the same
// sprites in the same run: the game's frame should cost at most 1.3 times the peer's and come in at
// most 20 batches. The frame is the armed battle (60 turrets, 31 enemies, their shots) with 300
// more bullets of every flying kind and level parked over the map. The peer's
// sprites are the triangles the game's renderer handed its backend for that frame, recorded
// offscreen at the window's size; the peer draws them with one call per picture.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4 --target bench_BusyFrameBench
//   xvfb-run -a -s "-screen 0 1280x800x24" taskset -c 2 ./build-rel/bench/bench_BusyFrameBench
//       --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true    (one command line)
#include "battle/bullets/BulletArrow.h"
#include "battle/bullets/BulletBubble.h"
#include "battle/bullets/BulletClover.h"
#include "battle/bullets/BulletGourd.h"
#include "battle/bullets/BulletIcepick.h"
#include "battle/bullets/BulletOctopus.h"
#include "battle/bullets/BulletRocket.h"
#include "battle/bullets/BulletSkull.h"
#include "battle/bullets/BulletSnowflake.h"
#include "battle/bullets/BulletSunflower.h"
#include "battle/bullets/BulletToxic.h"
#include "platform/render/PixelImage.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/window/DesktopWindow.h"
#include "support/ArmedBattle.h"
#include "support/RawSdlPeer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kParkedBullets = 300;

// Bullets of every flying kind at every level, spread over the map in the bullets' layer, playing
// their looks but never stepped: they stay where they are and hit nothing, so the frame keeps
// them all however long it is drawn.
int parkBullets(TivTMXTiledMap* map)
{
    const std::function<BulletBase*()> kinds[] = {
        [] { return BulletGourd::create(); },     [] { return BulletArrow::create(); },
        [] { return BulletBubble::create(); },    [] { return BulletClover::create(); },
        [] { return BulletIcepick::create(); },   [] { return BulletOctopus::create(); },
        [] { return BulletRocket::create(); },    [] { return BulletSkull::create(); },
        [] { return BulletSnowflake::create(); }, [] { return BulletSunflower::create(); },
        [] { return BulletToxic::create(); },
    };
    constexpr int kindCount = static_cast<int>(std::size(kinds));
    int parked = 0;
    for (int i = 0; i < kParkedBullets; ++i) {
        BulletBase* bullet = kinds[i % kindCount]();
        if (!bullet) continue;
        bullet->initLV(static_cast<TurretLevel>((i / kindCount) % kTurretLevelCount));
        bullet->initRotationAndSpeed(static_cast<float>((i * 37) % 360), 0, 0);
        bullet->setPosition(30.0f + static_cast<float>((i * 53) % 836), 30.0f + static_cast<float>((i * 29) % 452));
        map->addChild(bullet, TivTMXTiledMap::kBulletZOrder);
        bullet->launchBullet();
        bullet->unscheduleUpdate();
        ++parked;
    }
    // One frame so that every look shows its first picture.
    platform::Director::getInstance()->step();
    return parked;
}

// An offscreen renderer that also gives every batch it draws to the peer.
class RecordingRenderer : public platform::SoftwareRenderer {
public:
    RecordingRenderer(int width, int height, benchsupport::RawSdlPeer& peer)
        : SoftwareRenderer(width, height), peer_(peer)
    {
    }

protected:
    void submitBatch(const platform::PixelImage* texture, std::span<const platform::RenderVertex> vertices,
                     std::span<const int> indices) override
    {
        SoftwareRenderer::submitBatch(texture, vertices, indices);
        std::vector<SDL_Vertex> converted;
        for (const platform::RenderVertex& v : vertices)
            converted.push_back({{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
        benchsupport::RawSdlPeer::Picture picture;
        if (texture) picture = {texture, texture->width(), texture->height(), texture->pitch(), texture->data()};
        peer_.add(texture ? &picture : nullptr, converted.data(), static_cast<int>(converted.size()), indices.data(),
                  static_cast<int>(indices.size()));
    }

private:
    benchsupport::RawSdlPeer& peer_;
};

// The window, the busy battle in it and the peer holding the same frame; null without a display.
struct BusyFrame {
    std::unique_ptr<platform::DesktopWindow> window;
    std::unique_ptr<benchsupport::RawSdlPeer> peer;
    TivTMXTiledMap* map = nullptr;
    int sprites = 0;
    int parkedBullets = 0;
};

std::unique_ptr<BusyFrame> frame;

BusyFrame* busyFrame()
{
    static bool tried = false;
    if (tried) return frame.get();
    tried = true;
    auto made = std::make_unique<BusyFrame>();
    made->window = std::make_unique<platform::DesktopWindow>();
    platform::WindowOptions options;
    options.title = "Vantrobel busy frame bench";
    if (!made->window->open(options)) return nullptr;
    made->map = benchsupport::armedBattle();
    if (!made->map) return nullptr;
    made->parkedBullets = parkBullets(made->map);
    // Recorded before the window draws: the window's renderer gives up the pictures' pixels once
    // they are on the device.
    made->peer = std::make_unique<benchsupport::RawSdlPeer>(made->window->sdlRenderer());
    const platform::Size size = made->window->renderer().targetSize();
    RecordingRenderer recorder(static_cast<int>(size.width), static_cast<int>(size.height), *made->peer);
    platform::Director* director = platform::Director::getInstance();
    recorder.drawScene(director->getRunningScene(), director->getViewport());
    made->sprites = made->peer->spriteCount();
    frame = std::move(made);
    // The battle goes before the game's singletons that its nodes talk to when they go.
    std::atexit([] {
        platform::Director::reset();
        frame.reset();
    });
    return frame.get();
}

void reportFrame(benchmark::State& state, const BusyFrame& frame)
{
    state.counters["sprites"] = frame.sprites;
    state.counters["enemies"] = static_cast<double>(frame.map->getEnemyArray().size());
    state.counters["turrets"] = static_cast<double>(frame.map->getTurretArray().size());
    state.counters["bullets"] = static_cast<double>(frame.map->getBulletArray().size()) + frame.parkedBullets;
    state.counters["accelerated"] = frame.window->isAccelerated() ? 1 : 0;
}

void BM_BusyFrameWindow(benchmark::State& state)
{
    BusyFrame* frame = busyFrame();
    if (!frame) {
        state.SkipWithError("no display or no battle: run under xvfb-run");
        return;
    }
    platform::Director* director = platform::Director::getInstance();
    platform::Scene* scene = director->getRunningScene();
    platform::SdlRenderer& renderer = frame->window->renderer();
    for (auto _ : state) {
        renderer.drawScene(scene, director->getViewport());
        SDL_RenderPresent(frame->window->sdlRenderer());
    }
    state.counters["batches"] = renderer.batchCount();
    reportFrame(state, *frame);
}
BENCHMARK(BM_BusyFrameWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_BusyFrameRawSdlPeer(benchmark::State& state)
{
    BusyFrame* frame = busyFrame();
    if (!frame) {
        state.SkipWithError("no display or no battle: run under xvfb-run");
        return;
    }
    for (auto _ : state) frame->peer->drawFrame();
    state.counters["draw_calls"] = frame->peer->drawCalls();
    reportFrame(state, *frame);
}
BENCHMARK(BM_BusyFrameRawSdlPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

// Frame time of many rotated, half-transparent 48 × 48 sprites from one atlas, drawn through the
// node tree: offscreen (software) and in a window (SDL's accelerated renderer), beside SDL's own
// geometry call on the same quads as the floor the window path is measured against.
//
//   xvfb-run -a ./bench_render --benchmark_filter=.    (without a display the window cases skip)
#include "platform/base/AutoreleasePool.h"
#include "platform/render/PixelImage.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/TexturePixels.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/Texture.h"
#include "platform/window/DesktopWindow.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Five whole frames fit along each side (5 × 48 = 240), so the last 16 columns and rows of the
// atlas lie outside every frame that is drawn.
constexpr int kAtlasSide = 256;
constexpr int kFrameSide = 48;

// A 256 × 256 atlas of 25 coloured 48 × 48 frames with round, soft-edged pictures.
Texture* benchAtlas()
{
    // Held for the whole process, so every case and repeat draws from the same texture and its
    // pixels are computed once.
    static RefPtr<Texture> atlas;
    if (atlas) return atlas.get();
    atlas = Texture::create("bench-atlas", kAtlasSide, kAtlasSide);
    auto pixels = std::make_shared<PixelImage>(kAtlasSide, kAtlasSide);
    for (int y = 0; y < kAtlasSide; ++y) {
        for (int x = 0; x < kAtlasSide; ++x) {
            // Offset from the middle of the pixel's own frame, -24 to 23: x = 100 gives 100 % 48 -
            // 24 = -20.
            int fx = x % kFrameSide - kFrameSide / 2, fy = y % kFrameSide - kFrameSide / 2;
            float distance = std::sqrt(static_cast<float>(fx * fx + fy * fy));
            // Opaque up to about 21 pixels from the centre, then fading over two: a distance of 22
            // gives 128, and 23 or more gives 0.
            auto alpha = static_cast<std::uint8_t>(std::clamp((23.0f - distance) * 128.0f, 0.0f, 255.0f));
            pixels->setPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 160, alpha});
        }
    }
    TexturePixels::set(atlas.get(), pixels);
    return atlas.get();
}

// `count` sprites spread over the design area, each turned and half transparent.
RefPtr<Scene> spriteScene(int count)
{
    // This reference keeps the scene alive through the drain below.
    RefPtr<Scene> scene = Scene::create();
    Texture* atlas = benchAtlas();
    for (int i = 0; i < count; ++i) {
        int frame = i % 25;
        // Frames are numbered along the rows: frame 7 is column 2, row 1, so its rect starts at
        // (96, 48).
        Rect rect((frame % 5) * kFrameSide, (frame / 5) * kFrameSide, kFrameSide, kFrameSide);
        Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(atlas, rect));
        // Fixed strides instead of random numbers, so every run draws the same picture. Positions
        // repeat after 3584 sprites, but at another angle, so the larger counts stack sprites on
        // the same points.
        sprite->setPosition(static_cast<float>((i * 37) % 896), static_cast<float>((i * 61) % 512));
        sprite->setRotation(static_cast<float>((i * 13) % 360));
        sprite->setOpacity(128);
        scene->addChild(sprite);
    }
    // No director step runs in these cases, so the temporaries of the build are released here,
    // before the timing starts.
    AutoreleasePool::shared().drain();
    return scene;
}

void reportSprites(benchmark::State& state)
{
    state.counters["sprites"] = static_cast<double>(state.range(0));
    // The count is multiplied by the iterations, divided by the CPU time and inverted, giving
    // seconds per sprite: 1000 sprites in a 2 ms frame come out as 2 µs.
    state.counters["time_per_sprite"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DrawSpritesOffscreen(benchmark::State& state)
{
    RefPtr<Scene> scene = spriteScene(static_cast<int>(state.range(0)));
    SoftwareRenderer renderer(896, 512);
    for (auto _ : state) {
        renderer.drawScene(scene.get());
        benchmark::DoNotOptimize(renderer.image().data());
    }
    reportSprites(state);
}

// One window for every window case; null (and a line saying why) without a display.
DesktopWindow* benchWindow()
{
    static std::unique_ptr<DesktopWindow> window;
    // Kept apart from the pointer, so that a failed open is not tried again by each later case.
    static bool tried = false;
    if (!tried) {
        tried = true;
        window = std::make_unique<DesktopWindow>();
        WindowOptions options;
        options.title = "Vantrobel render bench";
        if (!window->open(options)) {
            window.reset();
        } else {
            SDL_RendererInfo info;
            SDL_GetRendererInfo(window->sdlRenderer(), &info);
            std::fprintf(stderr, "window renderer: %s (%s)\n", info.name,
                         window->isAccelerated() ? "accelerated" : "software");
        }
    }
    return window.get();
}

void BM_DrawSpritesWindow(benchmark::State& state)
{
    DesktopWindow* window = benchWindow();
    if (!window) {
        state.SkipWithError("no display: run under xvfb-run for the window cases");
        return;
    }
    // The scene is never run by the director, which only lends its viewport; the loop therefore
    // times drawing and presenting, without any node updates.
    RefPtr<Scene> scene = spriteScene(static_cast<int>(state.range(0)));
    Director* director = Director::getInstance();
    for (auto _ : state) {
        window->renderer().drawScene(scene.get(), director->getViewport());
        SDL_RenderPresent(window->sdlRenderer());
    }
    state.counters["batches"] = window->renderer().batchCount();
    reportSprites(state);
}

// The same quads handed to SDL_RenderGeometry directly: no node tree, no transforms.
void BM_RawRenderGeometry(benchmark::State& state)
{
    // The same window, and so the same SDL renderer, as the sprite case, which keeps the two
    // figures comparable.
    DesktopWindow* window = benchWindow();
    if (!window) {
        state.SkipWithError("no display: run under xvfb-run for the window cases");
        return;
    }
    SDL_Renderer* sdl = window->sdlRenderer();
    auto count = static_cast<int>(state.range(0));
    const PixelImage* pixels = TexturePixels::of(benchAtlas());
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kAtlasSide, kAtlasSide);
    SDL_UpdateTexture(texture, nullptr, pixels->data(), pixels->pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        int frame = i % 25;
        // Texture coordinates are fractions of the atlas side: frame 7 starts at u = 96 / 256 =
        // 0.375, v = 48 / 256 = 0.1875.
        float u0 = (frame % 5) * kFrameSide / float(kAtlasSide), v0 = (frame / 5) * kFrameSide / float(kAtlasSide);
        float u1 = u0 + kFrameSide / float(kAtlasSide), v1 = v0 + kFrameSide / float(kAtlasSide);
        // The same spots as in spriteScene, with y flipped because SDL counts it downwards: sprite
        // 1 at height 61 lands at 451.
        float cx = static_cast<float>((i * 37) % 896), cy = 512.0f - static_cast<float>((i * 61) % 512);
        float angle = static_cast<float>((i * 13) % 360) * 3.14159265f / 180;
        // Both already include the half side, so the corners below are plain sums: at angle 0, c =
        // 24 and s = 0, and the first corner is (cx - 24, cy + 24), the lower left.
        float c = std::cos(angle) * kFrameSide / 2, s = std::sin(angle) * kFrameSide / 2;
        SDL_Color color{255, 255, 255, 128};
        int first = static_cast<int>(vertices.size());
        vertices.push_back({{cx - c - s, cy - s + c}, color, {u0, v1}});
        vertices.push_back({{cx + c - s, cy + s + c}, color, {u1, v1}});
        vertices.push_back({{cx - c + s, cy - s - c}, color, {u0, v0}});
        vertices.push_back({{cx + c + s, cy + s - c}, color, {u1, v0}});
        // Two triangles sharing the edge between corners 1 and 2; the second sprite's indices are
        // 4, 5, 6, 6, 5, 7.
        for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
    // The vertices are ready before the loop, so only the clear, the submission and the present
    // are timed.
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(sdl);
    }
    // The window outlives this call and the benchmark library may call the function several times
    // per size, so without this each call would leave a texture behind.
    SDL_DestroyTexture(texture);
    reportSprites(state);
}

}  // namespace

// The same three sizes in each case let time_per_sprite be compared across the cases, and show
// whether the cost grows in step with the count.
BENCHMARK(BM_DrawSpritesOffscreen)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSpritesWindow)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRenderGeometry)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

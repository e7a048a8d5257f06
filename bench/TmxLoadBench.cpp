// Loading a battle map: a 14 × 8 map of 64 × 64 tiles with its object group, in each layer encoding.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/sprites/TextureCache.h"
#include "platform/tmx/TMXTiledMap.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

std::string fixturesDir()
{
#ifdef VANTROBEL_FIXTURES
    return VANTROBEL_FIXTURES;
#else
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures").string();
#endif
}

void loadBattleMap(benchmark::State& state, const char* file)
{
    platform::FileUtils::getInstance().clearSearchPaths();
    platform::FileUtils::getInstance().setAssetRoot(fixturesDir());
    for (auto _ : state) {
        platform::TMXTiledMap* map = platform::TMXTiledMap::create(file);
        if (!map) {
            state.SkipWithError("the battle map fixture did not load");
            break;
        }
        benchmark::DoNotOptimize(map->getObjectGroup("object"));
        // What the end of a frame does: the map goes when nothing holds it.
        platform::AutoreleasePool::shared().drain();
    }
    platform::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

BENCHMARK_CAPTURE(loadBattleMap, csv, "tmx/battle_csv.tmx");
BENCHMARK_CAPTURE(loadBattleMap, base64, "tmx/battle_base64.tmx");
BENCHMARK_CAPTURE(loadBattleMap, zlib, "tmx/battle_zlib.tmx");
BENCHMARK_CAPTURE(loadBattleMap, gzip, "tmx/battle_gzip.tmx");
BENCHMARK_CAPTURE(loadBattleMap, xml, "tmx/battle_xml.tmx");

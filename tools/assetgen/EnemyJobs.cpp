// The enemy atlases "subject/subject%d/enemy/enemy.plist": the 13 kinds of the theme's group, two
// walk frames each, named "theme%d/%d%d.png". Themes 5 to 8 walk with their own theme number but
// show their first frame under the number of themes 1 to 4, so their atlases carry both names.
#include "EnemyArt.h"
#include "FrameCheck.h"
#include "GameNames.h"
#include "Generator.h"

#include <cstdio>
#include <string>
#include <utility>

namespace assetgen {

namespace {

std::string walkFrameName(int theme, int kind, int frame)
{
    char name[64];
    std::snprintf(name, sizeof name, "theme%d/%d%d.png", theme, kind, frame + 1);
    return name;
}

void makeEnemyAtlas(AssetSink& sink, int theme)
{
    const int group = (theme - 1) % 4 + 1;
    Atlas atlas("enemy.png");
    for (int kind = 1; kind <= kEnemyKinds; ++kind) {
        if (!hasEnemyDrawing(kind)) {
            sink.reportError("no drawing for the enemy kind " + std::to_string(kind));
            continue;
        }
        for (int frame = 0; frame < 2; ++frame) {
            addFramed(sink, atlas, walkFrameName(theme, kind, frame), enemyImage(group, kind, frame));
            if (theme > 4) atlas.addAlias(walkFrameName(theme - 4, kind, frame), walkFrameName(theme, kind, frame));
        }
    }
    // On the battle's pages, where the health bars and hit effects drawn over each enemy are.
    sink.addToPages(kBattlePages, "subject/subject" + std::to_string(theme) + "/enemy/enemy.plist", std::move(atlas));
}

}  // namespace

void addEnemyJobs(std::vector<Job>& jobs)
{
    for (int theme = 1; theme <= kPlayableThemes; ++theme) {
        jobs.push_back(
            Job{"enemies of theme " + std::to_string(theme), [theme](AssetSink& s) { makeEnemyAtlas(s, theme); }});
    }
}

}  // namespace assetgen

// One atlas per turret, "turret/<name>.plist": bases, tops with attack frames, icons, bullets and
// effects, all on the battle's shared pages so that a busy battle draws in few batches; plus the
// turret icons of the map select (the help's turret cards are HelpJobs').
#include "BulletArt.h"
#include "EffectArt.h"
#include "FrameCheck.h"
#include "GameNames.h"
#include "Generator.h"
#include "TurretArt.h"

#include <cstdio>
#include <string>
#include <utility>

namespace assetgen {

namespace {

void makeTurretAtlas(AssetSink& sink, int type)
{
    const std::string name = kTurretTypeNames[type];
    if (!hasTurretDrawing(type)) {
        sink.reportError("no drawing for the turret kind '" + name + "'");
        return;
    }
    Atlas atlas(name + ".png");
    if (type != TURRET_ELECTRONIC_BALL) addFramed(sink, atlas, name + "Base.png", turretBaseImage(type, 0));
    if (hasLevelBases(type)) {
        addFramed(sink, atlas, name + "Base2.png", turretBaseImage(type, 1));
        addFramed(sink, atlas, name + "Base3.png", turretBaseImage(type, 2));
    }
    const int frames = type == TURRET_ELECTRONIC_BALL ? 4 : 3;
    char frameName[64];
    for (int level = 0; level < 3; ++level) {
        for (int frame = 0; frame < frames; ++frame) {
            std::snprintf(frameName, sizeof frameName, "%s%d%d.png", name.c_str(), level + 1, frame + 1);
            addFramed(sink, atlas, frameName, turretTopImage(type, level, frame));
        }
    }
    const Image icon = turretIconImage(type);
    addFramed(sink, atlas, name + "IconNormal.png", icon);
    atlas.add(name + "IconGray.png", greyed(icon));
    addBulletFrames(sink, atlas, type);
    addEffectFrames(sink, atlas, type);
    sink.addToPages(kBattlePages, "turret/" + name + ".plist", std::move(atlas));
    sink.writeImage("turretIcon/" + name + ".png", icon);
}

}  // namespace

void addTurretJobs(std::vector<Job>& jobs)
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        // `type` is captured by value because the job runs after the loop variable has changed.
        jobs.push_back(
            Job{std::string("turret ") + kTurretTypeNames[type], [type](AssetSink& s) { makeTurretAtlas(s, type); }});
    }
    jobs.push_back(Job{"electronic ball beam",
                       [](AssetSink& s) { s.writeImage("turret/electonicBallbg.png", lightningBeam(29, 150, 77)); }});
}

}  // namespace assetgen

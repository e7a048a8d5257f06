// The obstacle atlases "subject/subject%d/obstacle/obstacle.plist" + "obstacle.png". Every theme
// carries all 37 obstacles, so that a map may use any of them; the frame is the type string
// with ".png" appended.
#include "GameNames.h"
#include "Generator.h"
#include "ObstacleArt.h"

#include <string>

namespace assetgen {

void addObstacleJobs(std::vector<Job>& jobs)
{
    for (int theme = 1; theme <= kPlayableThemes; ++theme) {
        jobs.push_back(Job{"obstacles of theme " + std::to_string(theme), [theme](AssetSink& s) {
                               Atlas atlas("obstacle.png");
                               addObstacleFrames(s, atlas, {kObstacles.begin(), kObstacles.end()});
                               s.writeAtlas("subject/subject" + std::to_string(theme) + "/obstacle/obstacle.plist",
                                            atlas);
                           }});
    }
}

}  // namespace assetgen

// The tops of the eighteen turrets, each drawn in a 60-unit box centred on the origin, pointing
// up (the way it fires at rotation 0).
#pragma once

#include "Draw.h"

namespace assetgen {

struct TopPose {
    int level;  // 0..2
    int frame;  // 0 rest, 1 recoil, 2 shot, 3 spark
    bool firing() const { return frame == 2; }
};

using TopDrawing = void (*)(cairo_t* cr, TopPose pose);

// The kind's top drawing, found in the table of drawings by the kind; null for an unknown kind.
TopDrawing findTop(int type);

}  // namespace assetgen

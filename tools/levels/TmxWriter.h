// Writing a planned map as a TMX file of the Tiled editor: the ground layer (ground, map edge and
// the road drawn along the planned corners), the decoration layer and the object group "object"
// that the battle reads.
#pragma once

#include "MapSource.h"

#include <string>

namespace levels {

// The TMX text, or "" with `error` naming the map and the fault when the plan cannot be drawn
// (a road corner off the map, a diagonal road leg, a road that branches or doubles back).
std::string writeTmx(const MapPlan& plan, std::string& error);

}  // namespace levels

// The wording of the rules a level must keep to load.
#include "battle/LevelRules.h"

#include "battle/units/Obstacle.h"

namespace levelrules {

namespace {
// Builds the fault texts from counts and names; an empty text means the rule holds, which callers
// must check before refusal, as that wraps whatever fault it gets.
std::string pointsText(int count, const char* kind)
{
    return std::to_string(count) + " " + kind + (count == 1 ? " point" : " points");
}
}  // namespace

std::string roadEndsFault(int starts, int ends)
{
    if (starts == 1 && ends == 1) return "";
    // Two starts and no end give "2 start points and 0 end points", so both faults show in one
    // line.
    if (starts != 1 && ends != 1)
        return "the map has " + pointsText(starts, "start") + " and " + pointsText(ends, "end") + ", not one of each";
    if (starts != 1) return "the map has " + pointsText(starts, "start") + ", not one";
    return "the map has " + pointsText(ends, "end") + ", not one";
}

std::string obstacleTypeFault(const std::string& type, const std::string& objectId)
{
    // Index 0 is a known type too; only a negative one is a fault.
    if (obstacleTypeByName(type) >= 0) return "";
    return "obstacle '" + type + "' (object " + objectId + ") is of no known type";
}

std::string refusal(const std::string& file, const std::string& fault)
{
    return file + ": " + fault + "; this level will not start";
}

}  // namespace levelrules

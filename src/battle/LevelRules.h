// The rules by which a level is refused as it loads, worded once: the battle logs these lines when
// it refuses a level, and the level checker (vantrobel-levels check) reports the battle's line, so
// that the two never disagree. Each gives the fault in one line, or "" when the rule holds.
#pragma once

#include <string>

namespace levelrules {

// The road runs from one start to one end: a second start would move the first, a second end
// would never be walked to.
std::string roadEndsFault(int starts, int ends);
// An obstacle of a type the game does not know has no health to lose: it would stand for good
// and keep the harvest (and any bonus it carries) out of reach.
std::string obstacleTypeFault(const std::string& type, const std::string& objectId);
// The line the battle logs when `fault` of `file` keeps the level from starting.
std::string refusal(const std::string& file, const std::string& fault);

}  // namespace levelrules

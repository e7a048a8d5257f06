// Reading and writing the reduce-motion choice.
#include "framework/MotionSetting.h"

#include "framework/TivUserDefaultManager.h"

namespace korvanel {

namespace {

// Both functions go straight to the shared store under this one key and hold no copy; a choice
// never made reads as false.
const char* const kReduceMotionKey = "reduceMotion";

}  // namespace

bool isMotionReduced()
{
    return TivUserDefaultManager::sharedTivUserDefaultManager()->getBoolForKey(kReduceMotionKey, false);
}

void setMotionReduced(bool reduced)
{
    TivUserDefaultManager::sharedTivUserDefaultManager()->setBoolForKey(kReduceMotionKey, reduced);
}

}  // namespace korvanel

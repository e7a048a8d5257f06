// Every kind of timed scene change, for code that offers several.
#pragma once

#include "platform/scene/TransitionFade.h"
#include "platform/scene/TransitionMoveInL.h"
#include "platform/scene/TransitionMoveInR.h"
#include "platform/scene/TransitionProgressHorizontal.h"
#include "platform/scene/TransitionProgressOutIn.h"
#include "platform/scene/TransitionProgressRadialCW.h"
#include "platform/scene/TransitionScene.h"

// Every action the platform offers, for code that builds its effects from several kinds.
#pragma once

#include "platform/actions/ActionEases.h"
#include "platform/actions/ActionInstants.h"
#include "platform/actions/ActionInterval.h"
#include "platform/actions/ActionLooks.h"
#include "platform/actions/ActionMoves.h"
#include "platform/actions/ActionTransforms.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"

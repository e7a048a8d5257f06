// Makes the turret class of a kind.
#pragma once

#include "data/TurretType.h"

class TurretBase;

// The turret of `type`, auto-released; null when its init fails, and null with one line naming the
// kind for a value outside 0..17.
TurretBase* createTurret(int type);

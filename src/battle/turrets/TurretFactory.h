// Makes the turret class of a kind.
#pragma once

#include "data/TurretType.h"

class TurretBase;

// The turret of `type`, auto-released; null for a value outside 0..17 or when its init fails.
TurretBase* createTurret(int type);

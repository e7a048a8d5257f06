// The octopus: whenever anything is in reach it fires a full ring of six, eight or twelve ink drops
// (by level); the ring turns 5 degrees with every volley.
#pragma once

#include "battle/turrets/TurretBase.h"

class TurretOctopus : public TurretBase {
public:
    static TurretOctopus* create();
    TurretOctopus();

    void launchTurret() override;
    void attack();
    void fire();
    void fire1();
    void fire2();
    void fire3();
    int getPhase() const { return phase; }

protected:
    void attackStep() override { attack(); }

private:
    void fireRing(const int* directions, int count, int step);

    int phase = 0;
    int directions1[6] = {0, 60, 120, 180, 240, 300};
    int directions2[8] = {0, 45, 90, 135, 180, 225, 270, 315};
    int directions3[12] = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
};

// The sound catalog: preloads the battle's sounds, plays the menu music, each enemy kind's death
// sound and each turret kind's fire sound, and keeps the two fire loops of the beam turrets.
#pragma once

#include "data/TurretType.h"

class MusicManager {
public:
    static MusicManager* sharedMusic();
    // Forgets the loops (tests); the next use preloads again.
    static void purgeSharedMusic();

    void preLoad();
    void playMainBgMusic();
    void stopMainBgMusic();
    // `enemyType` is 1..52; the sound is that of its kind, 1..13.
    void playEnemyDied(int enemyType);
    void playPtFire(TurretType type);
    // Pauses the fire loop of a beam turret; other kinds have none.
    void pauseEffect(TurretType type);

    int getElectronicBallLoopId() const { return electronicBallLoopId; }
    int getFireGourdLoopId() const { return fireGourdLoopId; }
    bool isElectronicBallLoopOn() const { return electronicBallLoopOn; }
    bool isFireGourdLoopOn() const { return fireGourdLoopOn; }

private:
    MusicManager();
    // One loop's three states: never played (id −1), playing (on), paused (id kept, off). A loop
    // plays only while the sound switch is on, and one whose sound is gone is started again.
    void playLoop(const char* file, int& loopId, bool& loopOn);
    void pauseLoop(int loopId, bool& loopOn);

    int electronicBallLoopId = -1;
    int fireGourdLoopId = -1;
    bool electronicBallLoopOn = false;
    bool fireGourdLoopOn = false;
};

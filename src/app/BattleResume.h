// Bringing back a battle that did not end: its journal is played again, headless and unpaced,
// between two frames, and the battle waits on stage where it stopped, paused behind its dialog.
#pragma once

namespace app {

// True when the battle of the journal left in the data directory is on stage again. False, after
// one line, when there is none or its level no longer starts; the journal is gone then.
bool resumeLeftBattle();

}  // namespace app

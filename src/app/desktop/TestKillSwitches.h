// Switches for the tests that kill the game mid-battle and resume it; the host reads them from the
// environment, the game library never does. Unset, they do nothing:
//   VANTROBEL_TEST_KILL_AT_FRAME=N         the process kills itself (SIGKILL) before host frame N
//   VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE=N the battle journal's N-th record of this run is written
//                                          halfway and flushed, then the process kills itself
//   VANTROBEL_TEST_CRASH_AT_FRAME=N        before host frame N the game crashes the way
//   VANTROBEL_TEST_CRASH_WITH=HOW          HOW says: "segv" (the default), "abort" or "throw"
//   VANTROBEL_TEST_KILL_AFTER_DURABLE_WRITE=N right after the N-th commit of this run that reaches
//                                          the disk (a file replaced, the store committed)
#pragma once

namespace host {

void installTestKillSwitches();
// Headless runs: called before each frame.
void killIfFrameReached(long long frame);

}  // namespace host

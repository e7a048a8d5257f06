// What the web host asks of the page around it: where the browser's storage is mirrored, how the
// page learns of errors, progress and the end of a scripted run. The page's side is in pre.js.
#pragma once

#include <string>

namespace web {

// The folder the page mounted over the browser's storage (IndexedDB) and filled before main().
inline constexpr const char* kStorageFolder = "/data";
// Where the page put the preloaded asset root and the script of the `script` parameter.
inline constexpr const char* kAssetRoot = "/assets";

// Asks for the storage folder to be copied out to IndexedDB: within half a second, or after the copy
// that runs; never two copies at once.
void persistStorage();
// A fault that stops the game, shown over the canvas.
void showFault(const std::string& line);
// The first frame has been drawn: the page hides its loading bar.
void firstFrameShown();
// The main menu's first frame has been drawn, at `pageMs` on the page's clock (performance.now()).
void mainMenuShown(double pageMs);
// The run waits at `frame` for the page to let it go on (vantrobel_release()).
void runHeld(long long frame);
// Waits until the canvas has drawn everything asked of it so far (the bench's timing).
void finishDrawing();
// A run of `frames` frames is over; the page may read the trace and the timings.
void runFinished(long long frames);

}  // namespace web

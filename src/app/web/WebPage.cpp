// The page's side of the web host, called through emscripten's JavaScript bridge.
#include "app/web/WebPage.h"

#include <emscripten.h>

namespace web {

namespace {

// clang-format off
EM_JS(void, jsPersistStorage, (), { if (Module.vantrobelPersist) Module.vantrobelPersist(); });
// The text crosses as an address in the module's memory, so UTF8ToString has to copy it into a
// JavaScript string before the page's handler can use it. A page without that handler drops the
// line silently.
EM_JS(void, jsShowFault, (const char* line), { if (Module.vantrobelFault) Module.vantrobelFault(UTF8ToString(line)); });
EM_JS(void, jsFirstFrameShown, (), { if (Module.vantrobelShown) Module.vantrobelShown(); });
EM_JS(void, jsMainMenuShown, (double ms), { if (Module.vantrobelMenuShown) Module.vantrobelMenuShown(ms); });
EM_JS(void, jsRunHeld, (double frame), { if (Module.vantrobelHeld) Module.vantrobelHeld(frame); });
// The typeof test comes first because naming an undeclared GLctx would throw; without a WebGL
// context the call does nothing.
EM_JS(void, jsFinishDrawing, (), { if (typeof GLctx !== 'undefined' && GLctx) GLctx.finish(); });
EM_JS(void, jsRunFinished, (double frames), { if (Module.vantrobelFinished) Module.vantrobelFinished(frames); });
// clang-format on

}  // namespace

void persistStorage() { jsPersistStorage(); }
void showFault(const std::string& line) { jsShowFault(line.c_str()); }
void firstFrameShown() { jsFirstFrameShown(); }
void mainMenuShown(double pageMs) { jsMainMenuShown(pageMs); }
// JavaScript numbers are doubles, so the frame is converted here; whole numbers stay exact up to
// 2^53.
void runHeld(long long frame) { jsRunHeld(static_cast<double>(frame)); }
void finishDrawing() { jsFinishDrawing(); }
void runFinished(long long frames) { jsRunFinished(static_cast<double>(frames)); }

}  // namespace web

// The main menu's offer to resume a battle left unfinished: its board and its yes and no buttons.
// The question itself is lettered by the game, as it names the map.
#include "Generator.h"
#include "UiKit.h"

namespace assetgen {

namespace {

Image resumeBoard()
{
    Canvas canvas(520, 300);
    drawBoard(canvas.cr(), 0, 0, 520, 300, hex(0xf2c46a), "Continue?", 38);
    return canvas.take();
}

void makeResumeOffer(AssetSink& sink)
{
    sink.writeImage("resume/resumebg.png", resumeBoard());
    sink.writeImage("resume/yesbtn.png", captionButton(150, 62, "Yes", hex(0x5cc24a), false, 30));
    sink.writeImage("resume/nobtn.png", captionButton(150, 62, "No", hex(0xe8604a), false, 30));
}

}  // namespace

void addResumeJobs(std::vector<Job>& jobs) { jobs.push_back(Job{"resume offer", makeResumeOffer}); }

}  // namespace assetgen

// Playing a battle journal again: the battle is built from the generator state it was built from,
// then every recorded frame runs with its recorded commands and input, as fast as the machine goes.
#include "app/BattleResume.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/journal/BattleJournal.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"
#include "screens/battle/LayerGamePlay.h"
#include "screens/menus/MenuScenes.h"

#include <string>

namespace app {

namespace {

void queue(platform::InputQueue& input, const platform::InputEvent& event)
{
    using Kind = platform::InputEvent::Kind;
    switch (event.kind) {
    case Kind::TOUCH_DOWN: input.touchDown(event.location, event.touchId); break;
    case Kind::TOUCH_MOVE: input.touchMove(event.location, event.touchId); break;
    case Kind::TOUCH_UP: input.touchUp(event.location, event.touchId); break;
    case Kind::TOUCH_CANCEL_ALL: input.cancelAllTouches(); break;
    case Kind::KEY: input.key(event.key); break;
    }
}

// What the host handed the battle between two frames, handed again the same way.
void give(BattleCommand command)
{
    LayerGamePlay* battle = LayerGamePlay::runningBattle();
    if (!battle) return;
    switch (command) {
    case BattleCommand::PAUSE_KEY: battle->onPauseKey(); break;
    case BattleCommand::SPEED_KEY: battle->onSpeedKey(); break;
    case BattleCommand::PAUSED_BEHIND_DIALOG: battle->pauseBehindDialog(); break;
    }
}

}  // namespace

bool resumeLeftBattle()
{
    // Checked against the saves before anything stored is touched.
    std::optional<BattleJournalContents> journal = BattleJournal::findLeftBattle();
    if (!journal) return false;
    const BattleJournalHead& head = journal->head;
    const std::string name = std::to_string(head.theme) + "-" + std::to_string(head.level);

    if (!journal->tailProblem.empty())
        platform::logWarning("the battle journal " + BattleJournal::path() + " resumes at frame " +
                             std::to_string(journal->lastFrame) + ": " + journal->tailProblem);
    BattleJournal::restoreSavedStock(head);
    platform::setRandomState(head.randomState);
    platform::Director* director = platform::Director::getInstance();
    platform::Scene* battle = menus::createBattleScene(head.theme, head.level, &head.opening);
    if (!battle || !TivTMXTiledMap::sharedMap()) {
        platform::logWarning("the battle on map " + name + " cannot be resumed; its journal is discarded");
        BattleJournal::discardLeftBattle();
        if (battle) director->replaceScene(battle);
        return false;
    }
    platform::Trace::write(platform::TraceEvent("battle_resume_began")
                               .add("theme", head.theme)
                               .add("level", head.level)
                               .add("frames", static_cast<long long>(journal->lastFrame)));
    BattleJournal::prepareReplay(*journal);
    platform::InputQueue& input = director->getInputQueue();
    input.discard();  // what the player did on the menu stays there
    director->replaceScene(battle);
    director->step();                                     // the battle comes on stage at the end of this frame
    if (!BattleJournal::continuesReplay()) return false;  // it starts afresh, as the journal said
    // Bounded by the journal's frames and by the battle itself: once it is over, nothing is left
    // to play, whatever the journal says.
    for (std::uint64_t frame = 1; frame <= journal->lastFrame; ++frame) {
        if (!BattleJournal::isRecording()) {
            platform::logWarning("the battle journal " + BattleJournal::path() + " ended its battle at frame " +
                                 std::to_string(frame - 1) + " of " + std::to_string(journal->lastFrame));
            return false;
        }
        if (auto commands = journal->commands.find(frame); commands != journal->commands.end())
            for (BattleCommand command : commands->second) give(command);
        if (auto events = journal->events.find(frame); events != journal->events.end())
            for (const platform::InputEvent& event : events->second) queue(input, event);
        director->step();
    }

    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    platform::Trace::write(platform::TraceEvent("battle_resumed")
                               .add("theme", head.theme)
                               .add("level", head.level)
                               .add("battle_frame", static_cast<long long>(BattleJournal::battleFrame())));
    // The battle screen answers with its pause dialog.
    platform::NotificationCenter::getInstance().postNotification(BattleJournal::kBattleResumedNotification, map);
    return true;
}

}  // namespace app

// Playing one battle with a strategy, and reporting it.
#include "BattleRun.h"

#include "BattleSession.h"
#include "PlayerHands.h"
#include "Strategy.h"

#include "data/GameGlobal.h"
#include "platform/trace/Trace.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <type_traits>

namespace autoplay {

// Plays one battle from opening to closing on the calling thread. A failure before the first frame
// comes back in `result.error` with the remaining work skipped; running out of frames is no error
// here but sets `timedOut`.
RunResult playBattle(const RunSettings& settings, const std::string& dataDir)
{
    RunResult result;
    const auto began = std::chrono::steady_clock::now();
    std::unique_ptr<Strategy> strategy = makeStrategy(settings.strategy, settings.seed);
    if (!strategy) {
        result.error = "no strategy named " + settings.strategy + " (" + strategyNames() + ")";
        return result;
    }
    BattleSession session;
    std::FILE* trace = nullptr;
    // fopen is reached only when a file was named, so `trace` stays null without one, and each
    // fclose below tests for that.
    if (!settings.traceFile.empty() && !(trace = std::fopen(settings.traceFile.c_str(), "w"))) {
        result.error = "cannot write the trace file " + settings.traceFile;
        return result;
    }
    // Attached before open, so the copy is already in place while the battle is being set up.
    session.copyTraceTo(trace);
    if (!session.open(settings.theme, settings.level, settings.seed, dataDir, result.error, settings.withoutProps)) {
        if (trace) std::fclose(trace);
        return result;
    }
    for (TurretType kind : GameGlobal::sharedGlobal().getCurrentTurretList())
        result.offered.push_back(GameGlobal::sharedGlobal().getTurretName(kind));
    PlayerHands hands(strategy->framesBetweenTaps());
    while (!session.isOver() && session.frames() < settings.frameLimit) {
        // The strategy is asked only once the hands have finished the last move and the battle is
        // playing. It may return nothing, and the frame is then stepped all the same.
        if (!hands.isBusy() && session.isPlaying())
            if (std::optional<Move> move = strategy->decide(session)) hands.start(*move);
        // Called on each frame, not just when a move starts, and ahead of step, so that what the
        // hands do counts in the frame about to run.
        hands.beforeFrame(session);
        session.step();
    }
    result.frames = session.frames();
    // Judged by isOver, not by the count: a battle that ends exactly on the last allowed frame has
    // not timed out. Both values are taken before settle.
    result.timedOut = !session.isOver();
    if (settings.settle) session.settle();
    result.tally = session.tally();
    result.movesDone = hands.finished();
    result.movesGivenUp = hands.givenUp();
    session.close();
    // The file is closed after the session, which was handed the pointer and may use it until
    // then.
    if (trace) std::fclose(trace);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
}

namespace {

// `,"key":{"kind":value,...}` for one of the tally's per-kind counts.
template <typename Value>
void appendKindObject(std::string& line, const char* key, const std::map<std::string, Value>& byKind)
{
    // Starts with a comma, so the line must already hold a field. An empty map gives `"key":{}`.
    // Kinds come out in the map's sorted order, whole numbers as they are and others with one
    // decimal, 12.34 as 12.3.
    line += std::string(",\"") + key + "\":{";
    bool first = true;
    for (const auto& [kind, value] : byKind) {
        char number[32];
        if constexpr (std::is_integral_v<Value>)
            std::snprintf(number, sizeof number, "%d", static_cast<int>(value));
        else
            std::snprintf(number, sizeof number, "%.1f", static_cast<double>(value));
        line += (first ? "\"" : ",\"") + platform::jsonEscape(kind) + "\":" + number;
        first = false;
    }
    line += "}";
}

}  // namespace

// Builds one JSON object without a line break at the end. Texts that come from outside pass
// through jsonEscape, as a quote in an error message would otherwise break the line.
std::string resultLine(const RunSettings& settings, const RunResult& result)
{
    using platform::jsonEscape;
    const BattleTally& t = result.tally;
    std::string outcome = outcomeName(t.outcome);
    if (!result.error.empty()) outcome = "error";
    // The later test wins: a timeout replaces an error, and either replaces the outcome held in
    // the tally.
    if (result.timedOut) outcome = "timeout";
    std::string line = "{\"theme\":" + std::to_string(settings.theme) + ",\"map\":" + std::to_string(settings.level) +
                       ",\"strategy\":\"" + jsonEscape(settings.strategy) +
                       "\",\"seed\":" + std::to_string(settings.seed) + ",\"outcome\":\"" + outcome + "\"";
    if (!result.error.empty()) line += ",\"error\":\"" + jsonEscape(result.error) + "\"";
    if (result.timedOut)
        line += ",\"error\":\"map " + std::to_string(settings.theme) + "-" + std::to_string(settings.level) + " seed " +
                std::to_string(settings.seed) + " ran past " + std::to_string(settings.frameLimit) + " frames\"";
    line += ",\"medal\":" + std::to_string(t.medal) + ",\"crop_health\":" + std::to_string(t.cropHealth) +
            ",\"wave\":" + std::to_string(t.waveReached) + ",\"waves\":" + std::to_string(t.totalWaves) +
            ",\"coins_start\":" + std::to_string(t.startCoins) + ",\"coins_earned\":" + std::to_string(t.coinsEarned) +
            ",\"coins_refunded\":" + std::to_string(t.coinsRefunded) +
            ",\"coins_spent\":" + std::to_string(t.coinsSpent) + ",\"upgrades\":" + std::to_string(t.upgrades) +
            ",\"sold\":" + std::to_string(t.sold) + ",\"props_used\":" + std::to_string(t.propsUsed) +
            ",\"free_turrets\":" + std::to_string(t.freeTurrets) + ",\"gold_won\":" + std::to_string(t.goldWon) +
            ",\"props\":" + (settings.withoutProps ? "false" : "true") + ",\"moves\":" + std::to_string(result.movesDone) +
            ",\"moves_given_up\":" + std::to_string(result.movesGivenUp);
    appendKindObject(line, "turrets", t.builtByKind);
    appendKindObject(line, "enemy_damage", t.enemyDamageByKind);
    appendKindObject(line, "spent", t.spentByKind);
    appendKindObject(line, "free", t.freeByKind);
    line += ",\"offered\":[";
    // The comma goes before each name but the first, so an empty list still closes as `[]` below.
    for (std::size_t i = 0; i < result.offered.size(); ++i)
        line += (i ? ",\"" : "\"") + jsonEscape(result.offered[i]) + "\"";
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.3f", result.wallSeconds);
    line += "],\"frames\":" + std::to_string(result.frames) + ",\"wall_seconds\":" + wall + "}";
    return line;
}

}  // namespace autoplay

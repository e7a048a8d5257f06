// Fuzz target: the battle journal as the game reads it at start-up to offer a resume. Whatever the
// bytes, reading them must not crash, and what it keeps must hold together: it ends on a whole
// line within the input and within the longest battle, reads again the same without any problem,
// takes another frame where the game would append one, and written out again reads back the same.
// Each input is read as it is, and once more with its seals made to fit (the head's check and
// every line's), so that the records behind them are reached as often as the seals themselves.
#include "battle/journal/BattleJournalFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds)
{
    if (!holds) std::abort();
}

bool sameRecords(const BattleJournalContents& a, const BattleJournalContents& b)
{
    if (!(a.head == b.head) || a.lastFrame != b.lastFrame || a.commands != b.commands ||
        a.stockChanges != b.stockChanges || a.events.size() != b.events.size())
        return false;
    for (auto i = a.events.begin(), j = b.events.begin(); i != a.events.end(); ++i, ++j) {
        if (i->first != j->first || i->second.size() != j->second.size()) return false;
        for (std::size_t k = 0; k < i->second.size(); ++k) {
            const platform::InputEvent& x = i->second[k];
            const platform::InputEvent& y = j->second[k];
            // Locations are compared as written: nine digits bring every float back, NaN included.
            if (x.kind != y.kind || x.touchId != y.touchId || x.key != y.key ||
                std::to_string(x.location.x) != std::to_string(y.location.x) ||
                std::to_string(x.location.y) != std::to_string(y.location.y))
                return false;
        }
    }
    return true;
}

// The input with its seals made to fit: the head's " check=" and the last word of every line
// after it are replaced as the game would have written them.
std::string resealed(std::string_view text)
{
    const std::size_t headEnd = text.find('\n');
    if (headEnd == std::string_view::npos) return std::string(text);
    std::string head(text.substr(0, headEnd));
    const std::size_t check = head.rfind(" check=");
    if (check != std::string::npos) head.resize(check);
    battlejournal::Sealer seal;
    std::string out = seal.headLine(head);
    std::size_t at = headEnd + 1;
    for (std::size_t end; (end = text.find('\n', at)) != std::string_view::npos; at = end + 1) {
        std::string line(text.substr(at, end - at));
        const std::size_t space = line.rfind(' ');
        if (space != std::string::npos) line.resize(space);
        out += seal.line(line);
    }
    return out + std::string(text.substr(at));
}

void check(std::string_view text)
{
    std::string problem;
    const auto journal = battlejournal::readJournal(text, problem);
    if (!journal) {
        require(!problem.empty());
        return;
    }
    require(journal->wholeLength <= text.size() && journal->wholeLength > 0 && text[journal->wholeLength - 1] == '\n');
    require(journal->lastFrame <= battlejournal::kMostFrames);
    require(journal->tailProblem.empty() == (journal->wholeLength == text.size()));

    const std::string kept(text.substr(0, journal->wholeLength));
    const auto again = battlejournal::readJournal(kept, problem);
    require(again && again->tailProblem.empty() && sameRecords(*again, *journal));

    if (journal->lastFrame < battlejournal::kMostFrames) {
        battlejournal::Sealer seal;
        seal.continueAfter(journal->lastSeal);
        const auto appended = battlejournal::readJournal(kept + seal.frame(journal->lastFrame + 1), problem);
        require(appended && appended->tailProblem.empty() && appended->lastFrame == journal->lastFrame + 1);
    }

    const auto rewritten = battlejournal::readJournal(battlejournal::writeJournal(*journal), problem);
    require(rewritten && rewritten->tailProblem.empty() && sameRecords(*rewritten, *journal));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text);
    check(resealed(text));
    return 0;
}

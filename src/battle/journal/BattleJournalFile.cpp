// Writing and reading the lines of the battle journal. The head carries a checksum; a record is
// whole when its line ends, and a frame counts when the line closing it is whole.
#include "battle/journal/BattleJournalFile.h"

#include <zlib.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace battlejournal {

namespace {

// Kept apart from kMagic so that parseHead can tell a foreign file from a journal of another
// version.
constexpr std::string_view kName = "vantrobel-battle-journal ";
// Version 2 added the collection items to the head, version 3 how the attempt opened.
constexpr std::string_view kMagic = "vantrobel-battle-journal 3 ";
// The leading space belongs to the mark: it parts the items from the field before, and the reader
// matches it too.
constexpr std::string_view kItems = " items=";
constexpr std::string_view kCheck = " check=";
constexpr std::size_t kMostItems = 1000;

std::uint32_t checksum(std::string_view text)
{
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// The sscanf in parseHead has to name the same fields in the same order. The fixed fields come to
// some 210 characters at their longest and fit the buffer; the item list varies in length, so it
// is appended outside it. Items 3, 0 and 12 end the body with " items=3,0,12", no items with "
// items=".
std::string headBody(const BattleJournalHead& head)
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "theme=%d level=%d random=%012" PRIx64 " enter=%012" PRIx64
                  " coins=%d gold=%d props=%d,%d,%d,%d,%d opening=%d marks=%d",
                  head.theme, head.level, head.randomState, head.enterState, head.coins, head.gold, head.props[0],
                  head.props[1], head.props[2], head.props[3], head.props[4], head.opening.restart ? 1 : 0,
                  head.opening.screenMarks);
    std::string body = std::string(kMagic) + text + std::string(kItems);
    for (std::size_t i = 0; i < head.items.size(); ++i) body += (i ? "," : "") + std::to_string(head.items[i]);
    return body;
}

// "3,0,12" into counts; false unless every one is a whole number from 0.
bool parseItems(const std::string& text, std::vector<int>& items)
{
    items.clear();
    if (text.empty()) return true;
    std::size_t at = 0;
    while (items.size() < kMostItems) {
        const std::size_t comma = text.find(',', at);
        const std::string number = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        char* end = nullptr;
        const long value = std::strtol(number.c_str(), &end, 10);
        // strtol would skip blanks and take a sign, so the first character has to be a digit. An
        // empty number means a doubled or trailing comma, as in "3,". The upper bound is tested
        // before the cast to int and also catches a number too long for a long, which strtol turns
        // into its largest value.
        if (number.empty() || number[0] < '0' || number[0] > '9' || *end != '\0' || value > 1000000) return false;
        items.push_back(static_cast<int>(value));
        if (comma == std::string::npos) return true;
        at = comma + 1;
    }
    return false;
}

// Checks name, version, checksum and fields in that order, so that a journal with a different
// version is reported as such and not as damaged.
std::optional<BattleJournalHead> parseHead(std::string_view line, std::string& problem)
{
    const std::size_t at = line.rfind(kCheck);
    if (line.substr(0, kName.size()) != kName || at == std::string_view::npos) {
        problem = "it is no battle journal";
        return std::nullopt;
    }
    if (line.substr(0, kMagic.size()) != kMagic) {
        problem = "another version of the game wrote it";
        return std::nullopt;
    }
    // Has to be the exact bytes headBody produced, as formatHead takes the checksum over them
    // without the check mark.
    const std::string body(line.substr(0, at));
    const std::string check(line.substr(at + kCheck.size()));
    char* end = nullptr;
    const unsigned long stored = std::strtoul(check.c_str(), &end, 16);
    if (check.size() != 8 || *end != '\0' || stored != checksum(body)) {
        problem = "its head is damaged";
        return std::nullopt;
    }
    BattleJournalHead head;
    int consumed = 0;
    int restart = -1;
    // %n stores how far the scan got and does not count as a field, so a full match gives 13. That
    // offset is where the items have to begin.
    const int fields = std::sscanf(body.c_str() + kMagic.size(),
                                   "theme=%d level=%d random=%" SCNx64 " enter=%" SCNx64
                                   " coins=%d gold=%d props=%d,%d,%d,%d,%d opening=%d marks=%d%n",
                                   &head.theme, &head.level, &head.randomState, &head.enterState, &head.coins,
                                   &head.gold, &head.props[0], &head.props[1], &head.props[2], &head.props[3],
                                   &head.props[4], &restart, &head.opening.screenMarks, &consumed);
    head.opening.restart = restart == 1;
    const std::size_t itemsAt = kMagic.size() + static_cast<std::size_t>(consumed);
    if (fields != 13 || (restart != 0 && restart != 1) || head.opening.screenMarks < 0 ||
        body.compare(itemsAt, kItems.size(), kItems) != 0 ||
        !parseItems(body.substr(itemsAt + kItems.size()), head.items) || head.theme < 1 || head.level < 1) {
        problem = "its head is damaged";
        return std::nullopt;
    }
    return head;
}

// The coordinates are read as words that strtof must use up to the end, so "12.5x" fails.
bool parseLocation(std::istringstream& in, platform::InputEvent& event)
{
    std::string x, y;
    if (!(in >> event.touchId >> x >> y)) return false;
    char* endX = nullptr;
    char* endY = nullptr;
    event.location.x = std::strtof(x.c_str(), &endX);
    event.location.y = std::strtof(y.c_str(), &endY);
    return *endX == '\0' && *endY == '\0';
}

struct CommandName {
    BattleCommand command;
    const char* name;
};
// Writer and reader share this table, and the names stand in the files: after renaming one,
// reading a journal with the old name stops at that record.
constexpr CommandName kCommandNames[] = {{BattleCommand::PAUSE_KEY, "pause"},
                                         {BattleCommand::SPEED_KEY, "speed"},
                                         {BattleCommand::PAUSED_BEHIND_DIALOG, "dialog"}};

// One line of the journal after its head: an input event, a command, or the end of a frame.
struct Record {
    std::uint64_t frame = 0;
    std::optional<platform::InputEvent> event;
    std::optional<BattleCommand> command;
};

// One record line (without its newline); false when it is not a record.
bool parseRecord(const std::string& line, Record& record)
{
    using Kind = platform::InputEvent::Kind;
    // Reading into an unsigned number would accept "-1" and wrap it round, and would skip leading
    // blanks.
    if (line.empty() || line[0] < '0' || line[0] > '9') return false;
    std::istringstream in(line);
    if (!(in >> record.frame)) return false;
    std::string kind;
    // A bare number is a closing line: event and command both stay empty, and readJournal knows it
    // by that.
    if (!(in >> kind)) return in.eof();
    platform::InputEvent read{Kind::TOUCH_DOWN, 0, {}};
    if (kind == "h") {
        std::string name, extra;
        if (!(in >> name) || (in >> extra)) return false;
        for (const CommandName& known : kCommandNames)
            if (name == known.name) record.command = known.command;
        // An unknown name has left the command empty, so the line counts as damaged.
        return record.command.has_value();
    }
    if (kind == "d" || kind == "m" || kind == "u") {
        read.kind = kind == "d" ? Kind::TOUCH_DOWN : kind == "m" ? Kind::TOUCH_MOVE : Kind::TOUCH_UP;
        if (!parseLocation(in, read)) return false;
    } else if (kind == "c") {
        read.kind = Kind::TOUCH_CANCEL_ALL;
    } else if (kind == "k") {
        std::string key;
        if (!(in >> key) || (key != "back" && key != "menu")) return false;
        read.kind = Kind::KEY;
        read.key = key == "back" ? platform::Key::BACK : platform::Key::MENU;
    } else {
        return false;
    }
    std::string extra;
    // A word too many rejects the line: "7 c" is a record, "7 c x" is not.
    if (in >> extra) return false;
    record.event = read;
    return true;
}

}  // namespace

std::string formatHead(const BattleJournalHead& head)
{
    const std::string body = headBody(head);
    char check[16];
    // Padded to eight digits, the length parseHead insists on.
    std::snprintf(check, sizeof check, "%08x", checksum(body));
    return body + std::string(kCheck) + check + "\n";
}

std::string formatFrame(std::uint64_t frame) { return std::to_string(frame) + "\n"; }

std::string formatEvent(std::uint64_t frame, const platform::InputEvent& event)
{
    using Kind = platform::InputEvent::Kind;
    // Room for the longest touch line, which stays under 70 characters even with a 20-digit frame.
    char text[96];
    const auto n = static_cast<unsigned long long>(frame);
    // Nine significant digits bring a float back bit for bit.
    auto touch = [&](char kind) {
        std::snprintf(text, sizeof text, "%llu %c %d %.9g %.9g\n", n, kind, event.touchId,
                      static_cast<double>(event.location.x), static_cast<double>(event.location.y));
    };
    switch (event.kind) {
    case Kind::TOUCH_DOWN: touch('d'); break;
    case Kind::TOUCH_MOVE: touch('m'); break;
    case Kind::TOUCH_UP: touch('u'); break;
    case Kind::TOUCH_CANCEL_ALL: std::snprintf(text, sizeof text, "%llu c\n", n); break;
    case Kind::KEY:
        std::snprintf(text, sizeof text, "%llu k %s\n", n, event.key == platform::Key::BACK ? "back" : "menu");
        break;
    }
    return text;
}

std::string formatCommand(std::uint64_t frame, BattleCommand command)
{
    for (const CommandName& known : kCommandNames)
        if (known.command == command) return std::to_string(frame) + " h " + known.name + "\n";
    return {};
}

// A bad head fails the read, a bad tail merely ends it. Records wait in the open maps until a
// closing line moves them into the contents. A good head followed by "1", "2 c", "2", "3 c" gives
// lastFrame 2, one event at frame 2 and a wholeLength that ends behind the line "2"; the record of
// frame 3 is dropped and tailProblem says that the last frame did not finish.
std::optional<BattleJournalContents> readJournal(std::string_view text, std::string& problem)
{
    const std::size_t headEnd = text.find('\n');
    if (headEnd == std::string_view::npos) {
        problem = text.empty() ? "it is empty" : "its head is cut short";
        return std::nullopt;
    }
    std::optional<BattleJournalHead> head = parseHead(text.substr(0, headEnd), problem);
    if (!head) return std::nullopt;

    BattleJournalContents contents;
    contents.head = *head;
    std::size_t at = headEnd + 1;
    contents.wholeLength = at;
    // A frame's commands and events come first, then the line that says the frame ran to its end;
    // records not closed by such a line belong to a frame the battle did not finish.
    std::map<std::uint64_t, std::vector<platform::InputEvent>> openEvents;
    std::map<std::uint64_t, std::vector<BattleCommand>> openCommands;
    // The highest frame with a record still waiting; 0 when none waits.
    std::uint64_t lastOpen = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            contents.tailProblem = "its last record is cut short";
            break;
        }
        Record record;
        if (!parseRecord(std::string(text.substr(at, end - at)), record)) {
            contents.tailProblem = "a record is damaged";
            break;
        }
        const bool closesFrame = !record.event && !record.command;
        // Closed frames take nothing more, and a closing line may not fall behind a waiting
        // record: after "5 c", a "4" stops the read. Frames may be skipped, so "5" after "3" is
        // accepted and leaves frame 4 without input.
        if (record.frame <= contents.lastFrame || (closesFrame && record.frame < lastOpen)) {
            contents.tailProblem = "a record is out of order";
            break;
        }
        at = end + 1;
        if (!closesFrame) {
            if (record.event) openEvents[record.frame].push_back(*record.event);
            if (record.command) openCommands[record.frame].push_back(*record.command);
            lastOpen = std::max(lastOpen, record.frame);
            continue;
        }
        contents.lastFrame = record.frame;
        // merge moves over the keys the target lacks. Waiting frames lie above the previous
        // lastFrame and so are new there, which leaves both open maps empty for the next frame.
        contents.events.merge(openEvents);
        contents.commands.merge(openCommands);
        lastOpen = 0;
        // Moves at closing lines alone: battleStarted cuts the file to this length before it
        // appends.
        contents.wholeLength = at;
    }
    if (contents.tailProblem.empty() && (!openEvents.empty() || !openCommands.empty()))
        contents.tailProblem = "its last frame did not finish";
    return contents;
}

}  // namespace battlejournal

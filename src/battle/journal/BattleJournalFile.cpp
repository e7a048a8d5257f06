// Writing and reading the lines of the battle journal. Every line is sealed, chained to the line
// before it; a record is whole when its line ends with its seal, and a frame counts when a whole
// line closes it.
#include "battle/journal/BattleJournalFile.h"

#include "GameVersion.h"

#include <zlib.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

// Turns a battle journal into text and back. Writing goes through a Sealer, which holds the seal
// of its last line, so lines must be made in the order they stand in the file: the head, a frame's
// records, then the line that closes it. Reading goes from readJournal to parseHead for the first
// line and to unseal and parseRecord for the rest; records wait until a closing line accepts them.
// A bad head yields nothing, while a bad later line only ends the reading and keeps the frames
// finished before it.
std::vector<BattleStock> BattleJournalContents::stocksHeld() const
{
    std::vector<BattleStock> stocks{head.stock};
    for (const auto& [frame, stock] : stockChanges) stocks.push_back(stock);
    return stocks;
}

namespace battlejournal {

namespace {

// The name without its version lets parseHead tell a file that is no journal from one written by
// another version, so kMagic has to begin with these same words.
constexpr std::string_view kName = "vantrobel-battle-journal ";
// Version 2 added the collection items to the head, version 3 how the attempt opened, version 4
// the game's version, the seals and the stock records. A journal is played again only by the
// game that wrote it: another one's taps and rules would make another battle of it.
constexpr std::string_view kMagic = "vantrobel-battle-journal 4 game=" VANTROBEL_GAME_VERSION " ";
constexpr std::string_view kItems = " items=";
constexpr std::string_view kCheck = " check=";
constexpr std::size_t kMostItems = 1000;
constexpr long kMostCount = 1000000;
constexpr std::size_t kSealLength = 8;

// The seal is zlib's CRC-32 of the text, started from `chain`. With 0 it depends on the text
// alone, as for the head; started from another line's seal, the same text gets a different value,
// which is how a lost or repeated line shows.
std::uint32_t checksum(std::string_view text, std::uint32_t chain = 0)
{
    return static_cast<std::uint32_t>(
        crc32(chain, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

std::string hex(std::uint32_t value)
{
    // The zeros in front are kept, so 31 becomes "0000001f": parseHex wants exactly kSealLength
    // lower-case digits.
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// Eight hex digits; false for anything else.
bool parseHex(std::string_view text, std::uint32_t& value)
{
    if (text.size() != kSealLength) return false;
    value = 0;
    for (char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        // For "0000001f" the last two steps give 0 * 16 + 1 = 1 and 1 * 16 + 15 = 31. Eight digits
        // fill the 32 bits exactly, so nothing overflows.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

std::string joined(const int* values, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

// The text that the head's seal covers. The sscanf in parseHead expects these fields in this order
// and spacing, so a change here needs the same change there.
std::string headBody(const BattleJournalHead& head)
{
    // With eleven characters for an int and sixteen for a state the longest text has 211
    // characters, so it fits. The items have no fixed count and are added outside the buffer.
    char text[256];
    const BattleStock& stock = head.stock;
    std::snprintf(text, sizeof text,
                  "theme=%d level=%d random=%012" PRIx64 " enter=%012" PRIx64
                  " coins=%d gold=%d props=%d,%d,%d,%d,%d opening=%d marks=%d",
                  head.theme, head.level, head.randomState, head.enterState, head.coins, stock.gold, stock.props[0],
                  stock.props[1], stock.props[2], stock.props[3], stock.props[4], head.opening.restart ? 1 : 0,
                  head.opening.screenMarks);
    return std::string(kMagic) + text + std::string(kItems) + joined(stock.items.data(), stock.items.size());
}

// "3,0,12" into counts; false unless every one is a whole number from 0.
bool parseCounts(const std::string& text, std::vector<int>& counts)
{
    counts.clear();
    // No text is an empty list: that is how the head writes a player without items.
    if (text.empty()) return true;
    std::size_t at = 0;
    // A good list returns at its last number. Leaving the loop means that a comma still follows
    // the thousandth number, which is one too many.
    while (counts.size() < kMostItems) {
        const std::size_t comma = text.find(',', at);
        const std::string number = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        char* end = nullptr;
        const long value = std::strtol(number.c_str(), &end, 10);
        // strtol would take a sign or spaces in front, so the first character has to be a digit.
        // Seven digits at most keep the value inside a long, and kMostCount then refuses 1000001
        // to 9999999. The empty number after a comma at the end, as in "3,", is refused too.
        if (number.empty() || number.size() > 7 || number[0] < '0' || number[0] > '9' || *end != '\0' ||
            value > kMostCount)
            return false;
        counts.push_back(static_cast<int>(value));
        if (comma == std::string::npos) return true;
        at = comma + 1;
    }
    return false;
}

bool parseProps(const std::string& text, std::array<int, 5>& props)
{
    std::vector<int> counts;
    if (!parseCounts(text, counts) || counts.size() != props.size()) return false;
    std::copy(counts.begin(), counts.end(), props.begin());
    return true;
}

std::optional<BattleJournalHead> parseHead(std::string_view line, std::string& problem)
{
    // The seal is the last thing headLine writes, so the last mark in the line is the one that
    // counts.
    const std::size_t at = line.rfind(kCheck);
    if (line.substr(0, kName.size()) != kName || at == std::string_view::npos) {
        problem = "it is no battle journal";
        return std::nullopt;
    }
    // The version is compared before the seal and the fields, so that a journal of another version
    // gets its own message instead of being called damaged.
    if (line.substr(0, kMagic.size()) != kMagic) {
        problem = "another version of the game wrote it";
        return std::nullopt;
    }
    const std::string body(line.substr(0, at));
    std::uint32_t stored = 0;
    if (!parseHex(line.substr(at + kCheck.size()), stored) || stored != checksum(body)) {
        problem = "its head is damaged";
        return std::nullopt;
    }
    BattleJournalHead head;
    BattleStock& stock = head.stock;
    // %n stores how many characters were read up to it and is not counted in sscanf's result, so
    // 13 fields mean that consumed was set. restart begins at -1, which is neither of the two
    // values accepted below.
    int consumed = 0;
    int restart = -1;
    const int fields = std::sscanf(body.c_str() + kMagic.size(),
                                   "theme=%d level=%d random=%" SCNx64 " enter=%" SCNx64
                                   " coins=%d gold=%d props=%d,%d,%d,%d,%d opening=%d marks=%d%n",
                                   &head.theme, &head.level, &head.randomState, &head.enterState, &head.coins,
                                   &stock.gold, &stock.props[0], &stock.props[1], &stock.props[2], &stock.props[3],
                                   &stock.props[4], &restart, &head.opening.screenMarks, &consumed);
    head.opening.restart = restart == 1;
    const std::size_t itemsAt = kMagic.size() + static_cast<std::size_t>(consumed);
    // The number of fields is tested first, because itemsAt points at the items only once all 13
    // were read.
    if (fields != 13 || (restart != 0 && restart != 1) || head.opening.screenMarks < 0 ||
        body.compare(itemsAt, kItems.size(), kItems) != 0 ||
        !parseCounts(body.substr(itemsAt + kItems.size()), stock.items) || head.theme < 1 || head.level < 1) {
        problem = "its head is damaged";
        return std::nullopt;
    }
    return head;
}

bool parseLocation(std::istringstream& in, platform::InputEvent& event)
{
    // The coordinates are read as words so that strtof's end pointer can show what follows the
    // number: "12.5x" leaves it on the x and the record is refused.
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
// Sealer::command and parseRecord both use this table, so a new command needs only its row here to
// be written and read back.
constexpr CommandName kCommandNames[] = {{BattleCommand::PAUSE_KEY, "pause"},
                                         {BattleCommand::SPEED_KEY, "speed"},
                                         {BattleCommand::PAUSED_BEHIND_DIALOG, "dialog"}};

// One line of the journal after its head: an input event, a command, a stock, or the end of the
// frames up to its own.
struct Record {
    std::uint64_t frame = 0;
    std::optional<platform::InputEvent> event;
    std::optional<BattleCommand> command;
    std::optional<BattleStock> stock;
};

// Exactly three words: gold, five props and the items, as in "250 1,0,0,0,2 -". The dash stands
// for no items, because a stream cannot read an empty word. Gold goes through parseCounts as a
// list of one, which keeps it within the same range as the other counts.
bool parseStock(std::istringstream& in, BattleStock& stock)
{
    std::string gold, props, items, extra;
    if (!(in >> gold >> props >> items) || (in >> extra)) return false;
    std::vector<int> counts;
    if (!parseCounts(gold, counts) || counts.size() != 1 || !parseProps(props, stock.props)) return false;
    stock.gold = counts[0];
    return items == "-" ? (stock.items.clear(), true) : parseCounts(items, stock.items) && !stock.items.empty();
}

// One record line (without its seal and newline); false when it is not a record.
bool parseRecord(const std::string& line, Record& record)
{
    using Kind = platform::InputEvent::Kind;
    // Reading into an unsigned number would also take a minus sign or spaces in front, so the line
    // has to begin with a digit.
    if (line.empty() || line[0] < '0' || line[0] > '9') return false;
    std::istringstream in(line);
    if (!(in >> record.frame)) return false;
    std::string kind;
    // A frame number alone closes frames. The record then stays without event, command and stock,
    // and readJournal knows it by that.
    if (!(in >> kind)) return in.eof();
    platform::InputEvent read{Kind::TOUCH_DOWN, 0, {}};
    if (kind == "h") {
        std::string name, extra;
        if (!(in >> name) || (in >> extra)) return false;
        for (const CommandName& known : kCommandNames)
            if (name == known.name) record.command = known.command;
        return record.command.has_value();
    }
    if (kind == "s") {
        BattleStock stock;
        if (!parseStock(in, stock)) return false;
        record.stock = std::move(stock);
        return true;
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
    // A word too many refuses the line, and the event is stored only after this test.
    if (in >> extra) return false;
    record.event = read;
    return true;
}

// A line's record and its seal, checked against the seal of the line before; false when the
// line is damaged.
bool unseal(std::string_view line, std::uint32_t& chain, Record& record)
{
    // The shortest line has ten characters: one of the body, a space and the eight digits of the
    // seal.
    if (line.size() < kSealLength + 2 || line[line.size() - kSealLength - 1] != ' ') return false;
    const std::string_view body = line.substr(0, line.size() - kSealLength - 1);
    std::uint32_t stored = 0;
    if (!parseHex(line.substr(body.size() + 1), stored) || stored != checksum(body, chain)) return false;
    if (!parseRecord(std::string(body), record)) return false;
    // The chain moves on only when the seal and the record both passed, so a refused line leaves
    // the caller with the seal of the line before.
    chain = stored;
    return true;
}

// The event in the words parseRecord reads back: finger 0 put down at (100.5, 200) in frame 42
// becomes "42 d 0 100.5 200".
std::string eventBody(std::uint64_t frame, const platform::InputEvent& event)
{
    using Kind = platform::InputEvent::Kind;
    char text[96];
    const auto n = static_cast<unsigned long long>(frame);
    // Nine significant digits bring a float back bit for bit.
    auto touch = [&](char kind) {
        std::snprintf(text, sizeof text, "%llu %c %d %.9g %.9g", n, kind, event.touchId,
                      static_cast<double>(event.location.x), static_cast<double>(event.location.y));
    };
    switch (event.kind) {
    case Kind::TOUCH_DOWN: touch('d'); break;
    case Kind::TOUCH_MOVE: touch('m'); break;
    case Kind::TOUCH_UP: touch('u'); break;
    case Kind::TOUCH_CANCEL_ALL: std::snprintf(text, sizeof text, "%llu c", n); break;
    case Kind::KEY:
        std::snprintf(text, sizeof text, "%llu k %s", n, event.key == platform::Key::BACK ? "back" : "menu");
        break;
    }
    return text;
}

}  // namespace

// The seal covers the body and, through the old seal_, everything before it, but not the space or
// the newline, just as unseal computes it. Each call moves seal_ on, so a line that is made but
// not written breaks the chain for the next one.
std::string Sealer::line(const std::string& body)
{
    seal_ = checksum(body, seal_);
    return body + " " + hex(seal_) + "\n";
}

// Starts a new chain: whatever seal_ held before is dropped, and the head's own seal becomes the
// start for the first record.
std::string Sealer::headLine(const std::string& body)
{
    seal_ = checksum(body);
    return body + std::string(kCheck) + hex(seal_) + "\n";
}

std::string Sealer::head(const BattleJournalHead& head) { return headLine(headBody(head)); }

std::string Sealer::frame(std::uint64_t frame) { return line(std::to_string(frame)); }

std::string Sealer::event(std::uint64_t frame, const platform::InputEvent& event)
{
    return line(eventBody(frame, event));
}

std::string Sealer::command(std::uint64_t frame, BattleCommand command)
{
    // A command without a row in the table gives no text and leaves seal_ as it was, so the chain
    // stays whole.
    for (const CommandName& known : kCommandNames)
        if (known.command == command) return line(std::to_string(frame) + " h " + known.name);
    return {};
}

std::string Sealer::stock(std::uint64_t frame, const BattleStock& stock)
{
    const std::string items = stock.items.empty() ? "-" : joined(stock.items.data(), stock.items.size());
    return line(std::to_string(frame) + " s " + std::to_string(stock.gold) + " " +
                joined(stock.props.data(), stock.props.size()) + " " + items);
}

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
    // parseHead compares the head's seal but does not hand it back, so it is computed again here
    // over the same text, as the start of the chain for the first record.
    std::uint32_t chain = checksum(text.substr(0, text.rfind(kCheck, headEnd)));
    contents.lastSeal = chain;
    // A frame's commands, events and stock come first, then the line that says the frames up to
    // it ran to their end; records not closed by such a line belong to a frame the battle did not
    // finish.
    std::map<std::uint64_t, std::vector<platform::InputEvent>> openEvents;
    std::map<std::uint64_t, std::vector<BattleCommand>> openCommands;
    std::map<std::uint64_t, BattleStock> openStock;
    std::uint64_t lastOpen = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            contents.tailProblem = "its last record is cut short";
            break;
        }
        Record record;
        if (!unseal(text.substr(at, end - at), chain, record)) {
            contents.tailProblem = "a record is damaged";
            break;
        }
        const bool closesFrames = !record.event && !record.command && !record.stock;
        // After frame 50 was closed, a record for frame 50 or earlier stops the reading, and as
        // lastFrame begins at 0, so does one for frame 0. With a record open for frame 60, a line
        // closing 55 is refused, while 60 or 70 closes it. A frame has at most one stock, the one
        // at its end.
        if (record.frame <= contents.lastFrame || (closesFrames && record.frame < lastOpen) ||
            (record.stock && openStock.count(record.frame))) {
            contents.tailProblem = "a record is out of order";
            break;
        }
        if (record.frame > kMostFrames) {
            contents.tailProblem = "it goes on past the longest battle";
            break;
        }
        at = end + 1;
        if (!closesFrames) {
            if (record.event) openEvents[record.frame].push_back(*record.event);
            if (record.command) openCommands[record.frame].push_back(*record.command);
            if (record.stock) openStock[record.frame] = std::move(*record.stock);
            lastOpen = std::max(lastOpen, record.frame);
            continue;
        }
        // Every open record is later than the last closed frame and no later than this one. So
        // merge meets no frame it already holds, moves everything over and leaves the open maps
        // empty for the next frames.
        contents.lastFrame = record.frame;
        contents.events.merge(openEvents);
        contents.commands.merge(openCommands);
        contents.stockChanges.merge(openStock);
        lastOpen = 0;
        // These two belong together: cutting the text at wholeLength and giving lastSeal to
        // Sealer::continueAfter lets new lines follow the last finished frame. Both stay put while
        // records are open.
        contents.wholeLength = at;
        contents.lastSeal = chain;
    }
    // A reason found in the loop is more exact and is kept. The open records themselves are not in
    // the contents.
    if (contents.tailProblem.empty() && (!openEvents.empty() || !openCommands.empty() || !openStock.empty()))
        contents.tailProblem = "its last frame did not finish";
    return contents;
}

std::string writeJournal(const BattleJournalContents& contents)
{
    Sealer sealer;
    std::string text = sealer.head(contents.head);
    // The set joins the frames of all three maps and sorts them, as readJournal refuses a frame
    // that comes after a later one was closed.
    std::set<std::uint64_t> frames;
    for (const auto& [frame, events] : contents.events) frames.insert(frame);
    for (const auto& [frame, commands] : contents.commands) frames.insert(frame);
    for (const auto& [frame, stock] : contents.stockChanges) frames.insert(frame);
    // Quiet frames at the end have no records, so the last frame is added by itself: with records
    // in 10 and 25 and lastFrame 40, the closing lines are 10, 25 and 40. Frame 0 gets none, since
    // the reader would refuse it.
    if (contents.lastFrame > 0) frames.insert(contents.lastFrame);
    for (std::uint64_t frame : frames) {
        if (auto found = contents.commands.find(frame); found != contents.commands.end())
            for (BattleCommand command : found->second) text += sealer.command(frame, command);
        if (auto found = contents.events.find(frame); found != contents.events.end())
            for (const platform::InputEvent& event : found->second) text += sealer.event(frame, event);
        if (auto found = contents.stockChanges.find(frame); found != contents.stockChanges.end())
            text += sealer.stock(frame, found->second);
        text += sealer.frame(frame);
    }
    return text;
}

}  // namespace battlejournal

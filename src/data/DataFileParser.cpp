// Strict number reading: a token that is not wholly a number, a count out of range or a file that
// ends early makes the file malformed. Nothing after the last record is read.
#include "data/DataFileParser.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Turns whitespace-separated numbers into the game's tables, and some tables back into text.
// NumberReader hands out one number at a time and counts them, so that an error can say which
// number was wrong. Each parse function reads a count first, checks it, and then reads that many
// records into a local result. The caller's table is replaced only after everything has been read,
// so a failure leaves it as it was and fills error. The check functions compare a parsed table
// with a model of the expected shape, and the format functions write the layout that the matching
// parse functions read.
class NumberReader {
public:
    // The reader keeps only a view, so the text must outlive it.
    explicit NumberReader(std::string_view text) : text_(text) {}

    std::optional<int> readInt(const std::string& what, std::string& error)
    {
        std::string_view token = next();
        int value = 0;
        auto [stop, status] = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars stops at the first character that does not fit, so "12x" and "12.0" fail the
        // end test. "+5" is refused as well, and a value too large for int comes back as an error
        // status.
        if (token.empty() || status != std::errc() || stop != token.data() + token.size()) {
            error = describe(what, token);
            return std::nullopt;
        }
        return value;
    }

    std::optional<int> readInt(const std::string& what, int lowest, int highest, std::string& error)
    {
        std::optional<int> value = readInt(what, error);
        // Both limits are allowed values. If the plain read failed, its own message is kept.
        if (value && (*value < lowest || *value > highest)) {
            error = "expected " + what + " between " + std::to_string(lowest) + " and " + std::to_string(highest) +
                    " (number " + std::to_string(count_) + "), found " + std::to_string(*value);
            return std::nullopt;
        }
        return value;
    }

    // Finite and not negative: every float of the data files is a health, a damage or a delay.
    std::optional<float> readFloat(const std::string& what, std::string& error)
    {
        std::string_view token = next();
        // strtof needs a terminating zero, which a view into the middle of the text does not have.
        std::string copy(token);
        char* stop = nullptr;
        float value = copy.empty() ? 0.0f : std::strtof(copy.c_str(), &stop);
        // The finite test is needed because strtof accepts "inf" and "nan", and turns an overflow
        // such as 1e50 into infinity.
        if (copy.empty() || stop != copy.c_str() + copy.size() || !std::isfinite(value) || value < 0.0f) {
            error = describe(what + " (a number of at least 0)", token);
            return std::nullopt;
        }
        return value;
    }

private:
    std::string_view next()
    {
        auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
        while (position_ < text_.size() && isBlank(text_[position_])) ++position_;
        std::size_t start = position_;
        while (position_ < text_.size() && !isBlank(text_[position_])) ++position_;
        // The count also rises when the text has run out, so the message names the position of the
        // missing number. An empty token can only mean the end, since blanks are skipped first.
        ++count_;
        return text_.substr(start, position_ - start);
    }

    std::string describe(const std::string& what, std::string_view token) const
    {
        std::string where = " (number " + std::to_string(count_) + ")";
        if (token.empty()) return "expected " + what + where + ", but the file ends";
        // A long run of characters is cut to 20 to keep the message short.
        if (token.size() > 20) token = token.substr(0, 20);
        return "expected " + what + where + ", found \"" + std::string(token) + "\"";
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int count_ = 0;
};

// Caps the counts read from a file, so that a wrong one is refused before the loops start.
constexpr int kMaxRecords = 10000;

std::string turretWhat(const char* value, int type, int level)
{
    // Levels are counted from 0 in the code but from 1 in messages; the type number is printed
    // unchanged.
    return std::string(value) + " of turret " + std::to_string(type) + " at level " + std::to_string(level + 1);
}

}  // namespace

// Expects the number of types, then kTurretLevelCount values for each type in order. The count may
// exceed kTurretTypeCount, and the extra types are read and stored too, but a smaller count is
// refused.
bool DataFileParser::parseTurretIntTable(std::string_view text, TurretIntTable& table, std::string& error)
{
    NumberReader reader(text);
    std::optional<int> count = reader.readInt("the number of turret types", kTurretTypeCount, kMaxRecords, error);
    if (!count) return false;
    TurretIntTable result;
    for (int type = 0; type < *count; ++type) {
        std::vector<int>& values = result[type];
        for (int level = 0; level < kTurretLevelCount; ++level) {
            std::optional<int> value = reader.readInt(turretWhat("the value", type, level), 0, 1000000, error);
            if (!value) return false;
            values.push_back(*value);
        }
    }
    table = std::move(result);
    return true;
}

// Has the same layout as the integer table, but accepts fractions and sets no upper limit beyond
// what a float can hold.
bool DataFileParser::parseTurretFloatTable(std::string_view text, TurretFloatTable& table, std::string& error)
{
    NumberReader reader(text);
    std::optional<int> count = reader.readInt("the number of turret types", kTurretTypeCount, kMaxRecords, error);
    if (!count) return false;
    TurretFloatTable result;
    for (int type = 0; type < *count; ++type) {
        std::vector<float>& values = result[type];
        for (int level = 0; level < kTurretLevelCount; ++level) {
            std::optional<float> value = reader.readFloat(turretWhat("the value", type, level), error);
            if (!value) return false;
            values.push_back(*value);
        }
    }
    table = std::move(result);
    return true;
}

// The counts are nested: themes, then the maps of a theme, then the turrets of a map. "1 2 2 0 1
// 0" is one theme with two maps, where map 1 has turrets 0 and 1 and map 2 has none.
bool DataFileParser::parseMapTurretLists(std::string_view text, MapTurretLists& lists, std::string& error)
{
    NumberReader reader(text);
    std::optional<int> themes = reader.readInt("the number of themes", 1, 100, error);
    if (!themes) return false;
    MapTurretLists result;
    for (int theme = 1; theme <= *themes; ++theme) {
        const std::string themeName = "theme " + std::to_string(theme);
        std::optional<int> maps = reader.readInt("the number of maps of " + themeName, 0, 1000, error);
        if (!maps) return false;
        // The entry is created before its maps are read, so a theme with 0 maps is still present,
        // with nothing in it.
        std::map<int, std::vector<TurretType>>& themeLists = result[theme];
        for (int map = 1; map <= *maps; ++map) {
            const std::string mapName = themeName + " map " + std::to_string(map);
            std::optional<int> size = reader.readInt("the number of turrets of " + mapName, 0, 64, error);
            if (!size) return false;
            std::vector<TurretType>& list = themeLists[map];
            for (int i = 0; i < *size; ++i) {
                // The range check is what makes the cast to TurretType below give a real turret
                // type.
                std::optional<int> type = reader.readInt("a turret type of " + mapName, 0, kTurretTypeCount - 1, error);
                if (!type) return false;
                list.push_back(static_cast<TurretType>(*type));
            }
        }
    }
    lists = std::move(result);
    return true;
}

bool DataFileParser::parseNewTurretHints(std::string_view text, NewTurretHints& hints, std::string& error)
{
    NumberReader reader(text);
    std::optional<int> count = reader.readInt("the number of records", 0, kMaxRecords, error);
    if (!count) return false;
    NewTurretHints result;
    for (int record = 1; record <= *count; ++record) {
        const std::string name = " of record " + std::to_string(record);
        std::optional<int> theme = reader.readInt("the theme" + name, 1, 1000, error);
        if (!theme) return false;
        std::optional<int> map = reader.readInt("the map" + name, 1, 1000, error);
        if (!map) return false;
        std::optional<int> hint = reader.readInt("the hint index" + name, 0, 1000, error);
        if (!hint) return false;
        // A repeated theme and map overwrites the earlier hint: "2 1 3 4 1 3 5" leaves hint 5 for
        // theme 1 map 3.
        result[{*theme, *map}] = *hint;
    }
    hints = std::move(result);
    return true;
}

bool DataFileParser::parseEnemyHealth(std::string_view text, EnemyHealthTable& table, std::string& error)
{
    NumberReader reader(text);
    // Kinds are numbered from 0 here, so the record at position 0 must be present for the others
    // to land on their own kind.
    std::optional<int> count = reader.readInt("the number of enemy kinds (records for kinds 0 to 13)",
                                              kEnemyRecordsNeeded, kMaxRecords, error);
    if (!count) return false;
    EnemyHealthTable result;
    result.records = *count;
    for (int kind = 0; kind < *count; ++kind) {
        const std::string name = " of enemy kind " + std::to_string(kind);
        std::optional<float> base = reader.readFloat("the base health" + name, error);
        if (!base) return false;
        result.baseHP[kind] = *base;
        std::vector<float>& rates = result.enhanceRate[kind];
        // The index starts at 1 for the message only; multiplier 1 is stored at position 0 of the
        // list.
        for (int i = 1; i <= kEnhanceRatesPerKind; ++i) {
            std::optional<float> rate = reader.readFloat("health multiplier " + std::to_string(i) + name, error);
            if (!rate) return false;
            rates.push_back(*rate);
        }
    }
    table = std::move(result);
    return true;
}

// Each theme is a map count followed by that many values: "2 3 5 6 7 0" gives theme 1 the values
// 5, 6, 7 and theme 2 none. The values may be any int, even negative; checkThemeTableShape is
// where they are limited.
bool DataFileParser::parseThemeTable(std::string_view text, ThemeTable& table, std::string& error)
{
    NumberReader reader(text);
    std::optional<int> themes = reader.readInt("the number of themes", 1, 100, error);
    if (!themes) return false;
    ThemeTable result;
    for (int theme = 1; theme <= *themes; ++theme) {
        const std::string name = "theme " + std::to_string(theme);
        std::optional<int> maps = reader.readInt("the number of maps of " + name, 0, 1000, error);
        if (!maps) return false;
        std::vector<int>& values = result[theme];
        for (int map = 1; map <= *maps; ++map) {
            std::optional<int> value = reader.readInt("the value of " + name + " map " + std::to_string(map), error);
            if (!value) return false;
            values.push_back(*value);
        }
    }
    table = std::move(result);
    return true;
}

// Theme numbers are not written, and parseThemeTable numbers the rows from 1. The table therefore
// has to hold themes 1, 2, 3 and so on without gaps to read back the same. An empty table is
// written as 0 themes, which the parser refuses.
std::string DataFileParser::formatThemeTable(const ThemeTable& table)
{
    std::string text = std::to_string(table.size()) + "\n";
    for (const auto& [theme, values] : table) {
        text += std::to_string(values.size());
        for (int value : values) text += " " + std::to_string(value);
        text += "\n";
    }
    return text;
}

bool DataFileParser::parseItemCounts(std::string_view text, std::vector<int>& counts, std::string& error)
{
    NumberReader reader(text);
    std::optional<int> count = reader.readInt("the number of items", 0, kMaxRecords, error);
    if (!count) return false;
    std::vector<int> result;
    for (int item = 0; item < *count; ++item) {
        std::optional<int> value = reader.readInt("the count of item " + std::to_string(item), 0, kMaxItemCount, error);
        if (!value) return false;
        result.push_back(*value);
    }
    counts = std::move(result);
    return true;
}

// The counts 3, 0, 7 become a line "3" and a line "3 0 7". An empty list becomes "0" and a blank
// line, which reads back as empty.
std::string DataFileParser::formatItemCounts(const std::vector<int>& counts)
{
    std::string text = std::to_string(counts.size()) + "\n";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += " ";
        text += std::to_string(counts[i]);
    }
    return text + "\n";
}

bool DataFileParser::checkThemeTableShape(const ThemeTable& table, const ThemeTable& model, int lowest, int highest,
                                          std::string& error)
{
    // With equal sizes, finding every theme of the model in the loop below also proves that the
    // table has no extra one.
    if (table.size() != model.size()) {
        error = "expected " + std::to_string(model.size()) + " themes, found " + std::to_string(table.size());
        return false;
    }
    for (const auto& [theme, maps] : model) {
        auto found = table.find(theme);
        const std::string name = "theme " + std::to_string(theme);
        if (found == table.end()) {
            error = "expected " + name + ", which is missing";
            return false;
        }
        if (found->second.size() != maps.size()) {
            error = "expected " + std::to_string(maps.size()) + " maps in " + name + ", found " +
                    std::to_string(found->second.size());
            return false;
        }
        // The sizes were compared just above, so the same index is valid in both lists. Only the
        // table's values are tested against the limits; the model supplies the shape alone.
        for (std::size_t map = 0; map < maps.size(); ++map) {
            const int value = found->second[map];
            if (value < lowest || value > highest) {
                error = "expected a value between " + std::to_string(lowest) + " and " + std::to_string(highest) +
                        " for " + name + " map " + std::to_string(map + 1) + ", found " + std::to_string(value);
                return false;
            }
        }
    }
    return true;
}

// Only the number of items is compared, because parseItemCounts has already limited each count.
bool DataFileParser::checkItemCountsShape(const std::vector<int>& counts, const std::vector<int>& model,
                                          std::string& error)
{
    if (counts.size() == model.size()) return true;
    error = "expected " + std::to_string(model.size()) + " items, found " + std::to_string(counts.size());
    return false;
}

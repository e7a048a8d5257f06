// Reading a wave file.
#include "battle/WaveFile.h"

#include "battle/units/UnitTypes.h"

#include <cctype>
#include <charconv>

namespace {

// Splits the text into whitespace-separated words and turns them into a wave list. parseWaveFile
// pulls numbers one at a time through its read lambda, which shares value and word with the loops
// and turns an early end or a bad word into the error line. For example, "2 3 1 1 4 1 7" gives
// wave 1 the types 1, 1, 4 and wave 2 the type 7.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    enum class Result { NUMBER, END, NOT_A_NUMBER };
    Result next(long& value, std::string& word)
    {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
        if (at_ >= text_.size()) return Result::END;
        std::size_t end = at_;
        while (end < text_.size() && !std::isspace(static_cast<unsigned char>(text_[end]))) ++end;
        word = std::string(text_.substr(at_, end - at_));
        at_ = end;
        const char* first = word.data();
        const char* last = word.data() + word.size();
        // The word has at least one character here, so reading its first is valid. std::from_chars
        // takes a minus but no leading plus, hence the skip.
        if (*first == '+') ++first;
        auto [stop, fault] = std::from_chars(first, last, value);
        // Requiring stop to reach the end refuses words such as "12x"; a number too large for long
        // sets fault and is refused too.
        if (fault != std::errc() || stop != last) return Result::NOT_A_NUMBER;
        return Result::NUMBER;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

bool parseWaveFile(std::string_view text, WaveList& list, std::string& error)
{
    // Cleared before anything can fail, so a false return leaves the caller an empty list and not
    // the previous level's waves.
    list.waves.clear();
    NumberReader reader(text);
    long value = 0;
    std::string word;
    auto read = [&](const std::string& what) {
        switch (reader.next(value, word)) {
        case NumberReader::Result::NUMBER: return true;
        case NumberReader::Result::END: error = "the file ends before " + what; return false;
        case NumberReader::Result::NOT_A_NUMBER: error = "'" + word + "' is not a number (" + what + ")"; return false;
        }
        return false;
    };
    if (!read("the number of waves")) return false;
    const long waveCount = value;
    if (waveCount < 1) {
        error = "it lists no waves";
        return false;
    }
    // Past the last multiplier of the enemy-health file an enemy would come with no health.
    if (waveCount > kMaxWaves) {
        error = std::to_string(waveCount) + " waves; the enemy-health file holds multipliers for " +
                std::to_string(kMaxWaves);
        return false;
    }
    // Filled separately and moved into list only after the last wave, so a fault halfway never
    // hands over a partial level.
    WaveList parsed;
    for (int wave = 1; wave <= waveCount; ++wave) {
        const std::string waveName = "wave " + std::to_string(wave);
        if (!read("the enemy count of " + waveName)) return false;
        const long count = value;
        if (count < 1) {
            error = waveName + " has no enemies";
            return false;
        }
        if (count > 10000) {
            error = waveName + " has " + std::to_string(count) + " enemies, more than any level has";
            return false;
        }
        std::vector<int>& types = parsed.waves[wave];
        for (long i = 0; i < count; ++i) {
            if (!read("enemy " + std::to_string(i + 1) + " of " + waveName)) return false;
            // The second test catches values the cast changes: where long is wider than a 32-bit
            // int, 4294967297 narrows to 1 and would otherwise pass as type 1.
            if (!isKnownEnemyType(static_cast<int>(value)) || value != static_cast<int>(value)) {
                error = waveName + " names enemy type " + word + ", outside 1..52";
                return false;
            }
            types.push_back(static_cast<int>(value));
        }
    }
    list = std::move(parsed);
    return true;
}

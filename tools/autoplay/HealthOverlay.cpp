// Scaling a map's enemy health into an overlay folder.
#include "HealthOverlay.h"

#include "data/DataFileParser.h"
#include "platform/files/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace autoplay {

// Turns a map's health file into a copy with scaled base health, laid out under another folder.
// writeHealthOverlay reads the file by its asset name, passes the text through scaleHealthText and
// writes the result under the same relative name, so the copy can stand in for the file it was
// read from.
std::optional<std::string> scaleHealthText(const std::string& text, double factor, std::string& error)
{
    // Read as the battle reads it, so that the overlay holds exactly the numbers it would have.
    EnemyHealthTable table;
    if (!DataFileParser::parseEnemyHealth(text, table, error)) return std::nullopt;
    std::ostringstream out;
    out << table.records << "\n";
    char number[64];
    for (int kind = 0; kind < table.records; ++kind) {
        // Nine significant digits are enough to bring a float back unchanged; a base of 120 with
        // factor 1.5 is written as 180.
        std::snprintf(number, sizeof number, "%.9g", static_cast<double>(table.baseHP[kind]) * factor);
        out << number;
        for (float rate : table.enhanceRate[kind]) {
            std::snprintf(number, sizeof number, " %.9g", static_cast<double>(rate));
            out << number;
        }
        out << "\n";
    }
    return out.str();
}

std::string healthFileName(int theme, int map)
{
    return "subject/subject" + std::to_string(theme) + "/txt/enemyHP" + std::to_string(map) + ".txt";
}

bool writeHealthOverlay(const std::string& folder, int theme, int map, double factor, std::string& error)
{
    const std::string name = healthFileName(theme, map);
    const std::optional<std::string> text = platform::FileUtils::getInstance().getStringFromFile(name);
    if (!text) {
        error = "cannot read " + name;
        return false;
    }
    // Kept apart from `error` so that the file's name can go in front of the parser's complaint.
    std::string fault;
    const std::optional<std::string> scaled = scaleHealthText(*text, factor, fault);
    if (!scaled) {
        error = name + ": " + fault;
        return false;
    }
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code failure;
    // This form does not throw. If the folders cannot be made, the file below does not open and
    // the flush check reports it.
    std::filesystem::create_directories(path.parent_path(), failure);
    std::ofstream file(path);
    file << *scaled;
    // Flushing pushes the buffered text out now, so a failed write is noticed before returning
    // true.
    if (!file.flush()) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace autoplay

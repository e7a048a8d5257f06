// Enemy health made stronger or weaker for one map without touching the shipped files: the map's
// health file, every enemy's base health times a factor, written into a folder laid over the
// assets (the autoplayer's --assets), so that the battle reads it as its own.
#pragma once

#include <optional>
#include <string>

namespace autoplay {

// The health file's text with each enemy kind's base health times `factor`; the count and the
// waves' multipliers stay. Nothing, with the reader's complaint, when the text is no health file.
std::optional<std::string> scaleHealthText(const std::string& text, double factor, std::string& error);
// "subject/subjectT/txt/enemyHPM.txt": where the game reads the map's health.
std::string healthFileName(int theme, int map);
// Writes the scaled health file of the map (read through the assets the process uses) under
// `folder`; false with the reason.
bool writeHealthOverlay(const std::string& folder, int theme, int map, double factor, std::string& error);

}  // namespace autoplay

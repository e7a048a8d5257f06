// The optional event log: one JSON object per line, each with the frame it happened in.
// Tests and tools read it; nothing in the game depends on it being open.
//
//   {"frame":12,"event":"touch","phase":"began","x":448,"y":256}
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TraceEvent {
public:
    explicit TraceEvent(std::string_view event);
    TraceEvent& add(std::string_view key, std::string_view value);
    TraceEvent& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    TraceEvent& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
    TraceEvent& add(std::string_view key, long long value);
    TraceEvent& add(std::string_view key, int value) { return add(key, static_cast<long long>(value)); }
    TraceEvent& add(std::string_view key, unsigned value) { return add(key, static_cast<long long>(value)); }
    TraceEvent& add(std::string_view key, double value);
    TraceEvent& add(std::string_view key, float value) { return add(key, static_cast<double>(value)); }
    TraceEvent& add(std::string_view key, bool value);
    // The finished line, without the line break.
    std::string toJson(std::uint64_t frame) const;
    std::string_view name() const { return event_; }
    // The text given to `key` as it stands in the line (escaped), "" when there is none.
    std::string_view text(std::string_view key) const;

private:
    std::string event_;
    std::string fields_;
};

// Every event also goes to the TraceTail, open or not, for the crash report.
class Trace {
public:
    // Starts writing to `path` (replacing it); false with a warning when it cannot be opened.
    static bool openFile(const std::string& path);
    // Keeps the lines in memory instead, for tests.
    static void openMemory();
    // False with a warning when a line written to the file since it was opened did not reach it
    // (a full disk, a device that takes nothing).
    static bool close();
    static bool isOpen();
    static void write(const TraceEvent& event);
    static const std::vector<std::string>& memoryLines();
};

// Escapes text for a JSON string (without the quotes).
std::string jsonEscape(std::string_view text);

}  // namespace platform

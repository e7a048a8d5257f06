// Reading a host run's trace as a short story: the events the test cares about, in order, with
// their frames and chosen fields, so that a whole flow is compared in one expectation.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The value of `field` on a trace line ("" when the line has no such field); strings keep their
// quotes.
inline std::string traceField(const std::string& line, const std::string& field)
{
    const auto at = line.find("\"" + field + "\":");
    if (at == std::string::npos) return "";
    const auto start = at + field.size() + 3;
    return line.substr(start, line.find_first_of(",}", start) - start);
}

// The lines of the events named, in order, as "event@frame", followed by ":value" for each of
// `fields` the line has.
inline std::vector<std::string> traceStory(const std::vector<std::string>& lines,
                                           const std::vector<std::string>& events,
                                           const std::vector<std::string>& fields)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        for (const std::string& event : events) {
            if (line.find("\"event\":\"" + event + "\"") == std::string::npos) continue;
            std::string entry = event + "@" + traceField(line, "frame");
            for (const std::string& field : fields) {
                const std::string value = traceField(line, field);
                if (!value.empty()) entry += ":" + value;
            }
            found.push_back(entry);
        }
    return found;
}

}  // namespace testsupport

// Counting the lines of the in-memory trace that carry an event and a set of fields.
#pragma once

#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Lines of `event` whose text holds every "key":"value" (or "key":number) pair given.
inline int countTraceEvents(const std::vector<std::string>& lines, const std::string& event,
                            std::initializer_list<std::pair<const char*, std::string>> fields = {})
{
    int count = 0;
    for (const std::string& line : lines) {
        if (line.find("\"event\":\"" + event + "\"") == std::string::npos) continue;
        bool all = true;
        for (const auto& [key, value] : fields) {
            const bool number =
                !value.empty() && (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-');
            const std::string wanted = "\"" + std::string(key) + "\":" + (number ? value : "\"" + value + "\"");
            if (line.find(wanted) == std::string::npos) all = false;
        }
        if (all) ++count;
    }
    return count;
}

}  // namespace testsupport

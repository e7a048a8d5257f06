// One-line messages about faults that come from outside (files, saves, arguments).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes "vantrobel: <message>" and a line break to standard error.
void logWarning(std::string_view message);

// Tests capture the messages instead of letting them reach standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::string& text() const;
    int lineCount() const;

    struct State;

private:
    State* own_;
    State* previous_;
};

}  // namespace platform

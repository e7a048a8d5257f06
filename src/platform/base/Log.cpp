// Where warnings go: standard error, or the innermost LogCapture while one is alive.
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace platform {

// Warnings go through one pointer, activeCapture: while it is set, that capture takes the text;
// while it is null, standard error does. Captures nest because each remembers the one it replaced,
// so they must end in the reverse order of their making.
struct LogCapture::State {
    std::string text;
};

namespace {
LogCapture::State* activeCapture = nullptr;
}

void logWarning(std::string_view message)
{
    if (activeCapture) {
        activeCapture->text.append(message);
        activeCapture->text.push_back('\n');
        return;
    }
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "vantrobel: %.*s\n", static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() : own_(new State()), previous_(activeCapture) { activeCapture = own_; }

LogCapture::~LogCapture()
{
    activeCapture = previous_;
    delete own_;
}

const std::string& LogCapture::text() const { return own_->text; }

int LogCapture::lineCount() const { return static_cast<int>(std::count(own_->text.begin(), own_->text.end(), '\n')); }

}  // namespace platform

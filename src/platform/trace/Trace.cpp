// Writing the event log, to a file or to memory.
#include "platform/trace/Trace.h"

#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/trace/TraceTail.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {
// At most one of `file` and `memory` is set, because both open calls go through close() first.
// `path` is kept only for the warning close() may give.
struct TraceState {
    std::FILE* file = nullptr;
    std::string path;
    bool memory = false;
    std::vector<std::string> lines;
};

// Built on the first call, so a write made during another file's static initialisation still finds
// it ready.
TraceState& state()
{
    static TraceState traceState;
    return traceState;
}

// The leading comma needs no first-field case: toJson() puts "frame" and "event" ahead of the
// fields.
void appendKey(std::string& fields, std::string_view key)
{
    fields += ",\"";
    fields += jsonEscape(key);
    fields += "\":";
}
}  // namespace

std::string jsonEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out;
}

TraceEvent::TraceEvent(std::string_view event) : event_(event) {}

TraceEvent& TraceEvent::add(std::string_view key, std::string_view value)
{
    appendKey(fields_, key);
    fields_ += '"';
    fields_ += jsonEscape(value);
    fields_ += '"';
    return *this;
}

TraceEvent& TraceEvent::add(std::string_view key, long long value)
{
    appendKey(fields_, key);
    fields_ += std::to_string(value);
    return *this;
}

TraceEvent& TraceEvent::add(std::string_view key, double value)
{
    appendKey(fields_, key);
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(value)) {
        fields_ += "null";
        return *this;
    }
    // Whole numbers stay whole; others keep three decimals, enough to compare design pixels.
    char buffer[48];
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.3f", value);
    fields_ += buffer;
    return *this;
}

TraceEvent& TraceEvent::add(std::string_view key, bool value)
{
    appendKey(fields_, key);
    fields_ += value ? "true" : "false";
    return *this;
}

// The search includes the value's opening quote, so a number or bool under `key` gives "". The
// view points into fields_: another add() or the event's end invalidates it.
std::string_view TraceEvent::text(std::string_view key) const
{
    const std::string opening = ",\"" + jsonEscape(key) + "\":\"";
    const std::size_t start = fields_.find(opening);
    if (start == std::string::npos) return {};
    const std::size_t from = start + opening.size();
    // A backslash skips two characters, so the quote in a\"b does not end the value. That step can
    // overshoot the end, hence the min below.
    std::size_t end = from;
    while (end < fields_.size() && fields_[end] != '"') end += fields_[end] == '\\' ? 2 : 1;
    return std::string_view(fields_).substr(from, std::min(end, fields_.size()) - from);
}

std::string TraceEvent::toJson(std::uint64_t frame) const
{
    return "{\"frame\":" + std::to_string(frame) + ",\"event\":\"" + jsonEscape(event_) + "\"" + fields_ + "}";
}

bool Trace::openFile(const std::string& path)
{
    // The log open until now ends here, even if the new file then fails to open.
    close();
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        logWarning("cannot write the trace file " + path);
        return false;
    }
    state().file = file;
    state().path = path;
    return true;
}

void Trace::openMemory()
{
    close();
    state().memory = true;
}

// Also drops the lines held in memory, so read memoryLines() first. With nothing open it returns
// true.
bool Trace::close()
{
    TraceState& s = state();
    bool written = true;
    if (s.file) {
        // A stream keeps its first write error; the last lines only fail at the closing flush.
        written = !std::ferror(s.file);
        // fclose stands left of && so that the file is closed even after an earlier error.
        written = std::fclose(s.file) == 0 && written;
        if (!written) logWarning("cannot write the trace file " + s.path);
    }
    s.file = nullptr;
    s.path.clear();
    s.memory = false;
    s.lines.clear();
    return written;
}

bool Trace::isOpen() { return state().file || state().memory; }

void Trace::write(const TraceEvent& event)
{
    TraceState& s = state();
    // Events written while no Director exists carry frame 0.
    Director* director = Director::getInstanceIfAlive();
    std::string line = event.toJson(director ? director->getFrameCount() : 0);
    // Must come before the early return, so the tail fills with no log open, and before the line
    // is moved from.
    TraceTail::keepLine(line);
    if (event.name() == "scene") TraceTail::keepScreen(event.text("name"));
    if (!s.file && !s.memory) return;
    if (s.memory) {
        s.lines.push_back(std::move(line));
    } else {
        std::fputs(line.c_str(), s.file);
        std::fputc('\n', s.file);
    }
}

// Refers to the live list: later writes add to it, and opening or closing a log empties it.
const std::vector<std::string>& Trace::memoryLines() { return state().lines; }

}  // namespace platform

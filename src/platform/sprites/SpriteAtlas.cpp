// The four frame layouts of ".plist" atlases.
#include "platform/sprites/SpriteAtlas.h"

#include "platform/sprites/PlistValue.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

// A number a frame can use: one a float holds (a larger one is damage, not a size).
bool fitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(); }

// The numbers of a brace-and-comma list such as "{{1,2},{3,4}}", if it holds exactly `count`.
std::optional<std::vector<float>> parseNumbers(const std::string& text, std::size_t count)
{
    std::vector<float> numbers;
    const char* cursor = text.c_str();
    // Only the balance of the braces is checked, not their grouping: "{1,2,3,4}" gives the same
    // four numbers as "{{1,2},{3,4}}".
    int depth = 0;
    // True at the start and after each comma, so two numbers need a comma between them: "{1 2}"
    // fails at the 2 and "{,1}" at the comma.
    bool expectNumber = true;
    while (*cursor != '\0') {
        char c = *cursor;
        if (c == '{') {
            ++depth;
            ++cursor;
        } else if (c == '}') {
            // Stops at a closing brace that has no opening one; the final depth test alone would
            // let "}1,2{" through, as it ends at 0 again.
            if (--depth < 0) return std::nullopt;
            ++cursor;
        } else if (c == ',') {
            if (expectNumber) return std::nullopt;
            expectNumber = true;
            ++cursor;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++cursor;
        } else {
            if (!expectNumber) return std::nullopt;
            char* end = nullptr;
            double value = std::strtod(cursor, &end);
            // strtod leaves `end` at the cursor when no number starts there. It also reads "inf"
            // and "nan" and turns 1e999 into infinity, which fitsFloat refuses before the
            // narrowing cast.
            if (end == cursor || !fitsFloat(value)) return std::nullopt;
            numbers.push_back(static_cast<float>(value));
            cursor = end;
            expectNumber = false;
        }
    }
    if (depth != 0 || numbers.size() != count) return std::nullopt;
    return numbers;
}

// Looks up the keys of one frame and words the errors with the frame's name. It keeps references
// to the name and the entry, so it must not outlive them; `error` may be null.
struct FrameReader {
    const std::string& name;
    const PlistValue& entry;
    std::string* error;

    // Finds a key that must be present. The message is written here, so a caller that gets null
    // has only to return false.
    const PlistValue* require(const char* key) const
    {
        const PlistValue* value = entry.find(key);
        if (!value && error) *error = "frame '" + name + "' has no '" + key + "'";
        return value;
    }
    // Reads a required number. The stored type must be INTEGER or REAL, and `out` is written only
    // on success.
    bool number(const char* key, float& out) const
    {
        const PlistValue* value = require(key);
        if (!value) return false;
        if ((value->getType() != PlistValue::Type::INTEGER && value->getType() != PlistValue::Type::REAL) ||
            !fitsFloat(value->asNumber())) {
            if (error) *error = "frame '" + name + "': '" + key + "' is not a number";
            return false;
        }
        out = static_cast<float>(value->asNumber());
        return true;
    }
    // Runs `parse` on the text of a key and writes `out` only when that succeeds. An absent
    // optional key returns true and leaves `out` alone, so the caller sets the default first; an
    // optional key that is present but malformed still fails the frame.
    template <typename T, typename Parse>
    bool geometry(const char* key, T& out, Parse parse, bool optional = false) const
    {
        const PlistValue* value = entry.find(key);
        if (!value) {
            if (optional) return true;
            // The key is known to be absent here; require is called for its message, and the
            // result is false.
            return require(key) != nullptr;
        }
        auto parsed = parse(value->asString());
        if (!parsed) {
            if (error) *error = "frame '" + name + "': '" + key + "' is malformed: '" + value->asString() + "'";
            return false;
        }
        out = *parsed;
        return true;
    }
};

// Reads the layout that keeps each number under its own key. Position and size are required, the
// rest have defaults, and `rotated` stays false.
bool readFormat0(const FrameReader& reader, AtlasFrame& frame)
{
    float x = 0, y = 0, w = 0, h = 0, offsetX = 0, offsetY = 0;
    if (!reader.number("x", x) || !reader.number("y", y) || !reader.number("width", w) || !reader.number("height", h)) {
        return false;
    }
    // Unlike number(), this checks no type and reports nothing: an offset that is absent or does
    // not fit a float stays 0 and the frame is still read.
    if (const PlistValue* v = reader.entry.find("offsetX"); v && fitsFloat(v->asNumber())) {
        offsetX = static_cast<float>(v->asNumber());
    }
    if (const PlistValue* v = reader.entry.find("offsetY"); v && fitsFloat(v->asNumber())) {
        offsetY = static_cast<float>(v->asNumber());
    }
    frame.rect = Rect(x, y, w, h);
    frame.offset = Vec2(offsetX, offsetY);
    frame.originalSize = Size(w, h);
    // Old packers wrote the untrimmed size with a sign of their own; only its magnitude counts.
    const PlistValue* ow = reader.entry.find("originalWidth");
    const PlistValue* oh = reader.entry.find("originalHeight");
    // Both keys are needed, otherwise the size stays w x h. An original size of -64 and 32 becomes
    // 64 x 32.
    if (ow && oh && fitsFloat(ow->asNumber()) && fitsFloat(oh->asNumber())) {
        frame.originalSize =
            Size(std::fabs(static_cast<float>(ow->asNumber())), std::fabs(static_cast<float>(oh->asNumber())));
    }
    return true;
}

bool readFormat1or2(const FrameReader& reader, int format, AtlasFrame& frame)
{
    if (!reader.geometry("frame", frame.rect, SpriteAtlas::parseRect)) return false;
    // The default for a frame without "sourceSize"; it has to be set before the optional read
    // below, which changes it only when the key exists.
    frame.originalSize = frame.rect.size;
    if (!reader.geometry("offset", frame.offset, SpriteAtlas::parsePoint, true)) return false;
    if (!reader.geometry("sourceSize", frame.originalSize, SpriteAtlas::parseSize, true)) return false;
    // A "rotated" key in a format 1 atlas is ignored.
    if (format == 2) {
        if (const PlistValue* rotated = reader.entry.find("rotated")) frame.rotated = rotated->asBool();
    }
    return true;
}

bool readFormat3(const FrameReader& reader, AtlasFrame& frame)
{
    if (!reader.geometry("textureRect", frame.rect, SpriteAtlas::parseRect)) return false;
    // The rect's size is the upright picture's; "spriteSize" says the same and wins when present.
    Size spriteSize = frame.rect.size;
    if (!reader.geometry("spriteSize", spriteSize, SpriteAtlas::parseSize, true)) return false;
    frame.rect.size = spriteSize;
    // Again a default set before the optional read. With "spriteSize" {30,40} and
    // "spriteSourceSize" {50,60}, the rect is 30 x 40 and the original size 50 x 60; without the
    // latter both are 30 x 40.
    frame.originalSize = spriteSize;
    if (!reader.geometry("spriteOffset", frame.offset, SpriteAtlas::parsePoint, true)) return false;
    if (!reader.geometry("spriteSourceSize", frame.originalSize, SpriteAtlas::parseSize, true)) return false;
    if (const PlistValue* rotated = reader.entry.find("textureRotated")) frame.rotated = rotated->asBool();
    if (const PlistValue* aliases = reader.entry.find("aliases"); aliases && aliases->isArray()) {
        for (const PlistValue& alias : aliases->values()) {
            // Empty names are dropped, since each alias becomes a key of its own in the frame
            // cache.
            if (!alias.asString().empty()) frame.aliases.push_back(alias.asString());
        }
    }
    return true;
}

}  // namespace

std::optional<Vec2> SpriteAtlas::parsePoint(const std::string& text)
{
    auto numbers = parseNumbers(text, 2);
    if (!numbers) return std::nullopt;
    return Vec2((*numbers)[0], (*numbers)[1]);
}

std::optional<Size> SpriteAtlas::parseSize(const std::string& text)
{
    auto numbers = parseNumbers(text, 2);
    if (!numbers) return std::nullopt;
    return Size((*numbers)[0], (*numbers)[1]);
}

// The first pair is the origin and the second the size: "{{1,2},{30,40}}" is a 30 x 40 rectangle
// at (1, 2).
std::optional<Rect> SpriteAtlas::parseRect(const std::string& text)
{
    auto numbers = parseNumbers(text, 4);
    if (!numbers) return std::nullopt;
    return Rect((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
}

// Reads the metadata first, because the format picks the reader for the frames. The result is all
// or nothing: the first bad frame ends the reading and no partial atlas is returned.
std::optional<SpriteAtlas> SpriteAtlas::read(const PlistValue& root, std::string* error)
{
    if (!root.isDictionary()) {
        if (error) *error = "atlas property list is not a dictionary";
        return std::nullopt;
    }
    SpriteAtlas atlas;
    // Metadata is optional; without it the format stays 0 and the texture name empty.
    if (const PlistValue* metadata = root.find("metadata"); metadata && metadata->isDictionary()) {
        if (const PlistValue* format = metadata->find("format")) {
            // Only the four layouts; the number is checked before it becomes an int.
            const double number = format->asNumber(-1);
            // The range test is negated as a whole so that NaN, for which both comparisons are
            // false, is refused as well. The trunc test refuses fractions such as 2.5.
            if (!(number >= 0 && number <= 3) || number != std::trunc(number)) {
                if (error) *error = "unsupported atlas format " + format->asString();
                return std::nullopt;
            }
            atlas.format = static_cast<int>(number);
        }
        if (const PlistValue* texture = metadata->find("textureFileName")) atlas.textureFileName = texture->asString();
        // Covers a "textureFileName" that is absent as well as one that is present but empty.
        if (atlas.textureFileName.empty()) {
            if (const PlistValue* real = metadata->find("realTextureFileName"))
                atlas.textureFileName = real->asString();
        }
    }
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDictionary()) {
        if (error) *error = "atlas has no 'frames' dictionary";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < frames->keys().size(); ++i) {
        const std::string& name = frames->keys()[i];
        const PlistValue& entry = frames->values()[i];
        if (!entry.isDictionary()) {
            if (error) *error = "frame '" + name + "' is not a dictionary";
            return std::nullopt;
        }
        AtlasFrame frame;
        frame.name = name;
        FrameReader reader{name, entry, error};
        bool ok = atlas.format == 0   ? readFormat0(reader, frame)
                  : atlas.format == 3 ? readFormat3(reader, frame)
                                      : readFormat1or2(reader, atlas.format, frame);
        if (!ok) return std::nullopt;
        // Tested after the reader has run, since "spriteSize" may have replaced the rect's size in
        // format 3. A size of 0 passes.
        if (frame.rect.size.width < 0 || frame.rect.size.height < 0) {
            if (error) *error = "frame '" + name + "' has a negative size";
            return std::nullopt;
        }
        atlas.frames.push_back(std::move(frame));
    }
    return atlas;
}

}  // namespace platform

// Reading TMX maps and TSX tilesets with pugixml.
#include "platform/tmx/TMXMapInfo.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/tmx/TMXLayerData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace platform {

namespace {

// A layer larger than this is damage, not a map (a battle map has 112 tiles).
constexpr std::uint64_t kMaxLayerTiles = 1u << 24;
// Groups are read by recursion; editors nest them a few levels, a deeper file is damage.
constexpr int kMaxGroupDepth = 64;

// Reads a map's XML into a TMXMapInfo. init fetches the text and runs a Reader, which writes
// straight into the fields of that object: readMap checks the root element and sizes, then
// readContainer walks the children in file order and hands tilesets, layers and object groups to
// their own methods. A method that meets a fault stores the reason in the shared error and returns
// false, and its callers pass that up at once. The map's size has to be known before the children
// are read, because objects are placed by its height.
std::string folderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    // The slash stays on, so relativeTo can simply join: "maps/a.tmx" gives "maps/", and a bare
    // "a.tmx" gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A file named inside another file is found relative to that file's folder.
std::string relativeTo(const std::string& folder, const std::string& name)
{
    // Without this an absent name would turn into the folder itself and look like a real path.
    if (name.empty()) return name;
    std::string joined = (name.front() == '/') ? name : folder + name;
    // Folds the dots away: "maps/a/" with "../tiles/t.png" becomes "maps/tiles/t.png".
    // generic_string keeps forward slashes, the only ones folderOf looks for.
    return std::filesystem::path(joined).lexically_normal().generic_string();
}

// Writes whole numbers without a point and others with up to six decimals, trailing zeros cut:
// 12.5 is printed as "12.500000" and ends as "12.5".
std::string formatNumber(double value)
{
    if (value == 0) return "0";  // also for −0
    // The bound keeps the cast within long long, where an out-of-range value would be undefined.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string result = text;
    while (!result.empty() && result.back() == '0') result.pop_back();
    // A point can be left bare once the zeros are gone, as in "3." from 3.0000001.
    if (!result.empty() && result.back() == '.') result.pop_back();
    // A tiny negative such as -0.0000001 prints as "-0.000000" and is cut down to "-0".
    return result == "-0" ? "0" : result;
}

std::optional<double> numberOf(const pugi::xml_attribute& attribute)
{
    const char* text = attribute.value();
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // The first test catches a missing or empty attribute, the second trailing text as in "12px",
    // the third "inf", "nan" and numbers too large for a double.
    if (end == text || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> unsignedOf(const pugi::xml_attribute& attribute)
{
    const char* text = attribute.value();
    // strtoull would accept leading spaces and a sign, and turn "-1" into a huge number. A missing
    // attribute has an empty value and fails here too.
    if (*text < '0' || *text > '9') return std::nullopt;
    char* end = nullptr;
    // A number beyond 64 bits comes back as the largest value, so callers must set their own upper
    // limit, as the ones here do.
    unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0') return std::nullopt;
    return value;
}

// An owner without properties gives an empty dictionary, since a missing child has no children to
// loop over. Where a name occurs twice, the later value wins.
TMXDictionary readProperties(const pugi::xml_node& owner)
{
    TMXDictionary properties;
    for (pugi::xml_node property : owner.child("properties").children("property")) {
        const char* name = property.attribute("name").value();
        if (*name == '\0') continue;
        pugi::xml_attribute value = property.attribute("value");
        properties[name] = value ? value.value() : property.text().get();  // long texts are the content
    }
    return properties;
}

}  // namespace

// The parse of one map file; the first fault ends it, with the reason in `error`.
class TMXMapInfo::Reader {
public:
    Reader(TMXMapInfo& info, std::string& error) : info_(info), error_(error) {}

    bool readMap(const std::string& text)
    {
        // Nodes and attributes are only handles into this document, so it must live until
        // readContainer has returned.
        pugi::xml_document document;
        if (!load(document, text, "")) return false;
        pugi::xml_node map = document.document_element();
        if (std::strcmp(map.name(), "map") != 0)
            return fail(std::string("not a TMX map (root element <") + map.name() + ">)");
        info_.orientation_ = map.attribute("orientation") ? map.attribute("orientation").value() : "orthogonal";
        if (info_.orientation_ != "orthogonal") {
            return fail("orientation '" + info_.orientation_ + "' is not supported (orthogonal maps only)");
        }
        if (map.attribute("infinite").as_int() != 0) return fail("infinite maps are not supported");
        std::uint64_t width = 0, height = 0, tileWidth = 0, tileHeight = 0;
        // Stops at the first bad attribute, whose message is then the one reported.
        if (!positive(map, "width", width) || !positive(map, "height", height) ||
            !positive(map, "tilewidth", tileWidth) || !positive(map, "tileheight", tileHeight)) {
            return false;
        }
        // Set before readContainer runs, because readObjectGroup works out the map's pixel height
        // from both sizes.
        info_.mapSize_ = Size(float(width), float(height));
        info_.tileSize_ = Size(float(tileWidth), float(tileHeight));
        info_.properties_ = readProperties(map);
        return readContainer(map, 0);
    }

private:
    // Returns false so that a method can give its reason and leave in one statement. A later call
    // replaces the earlier reason.
    bool fail(const std::string& reason)
    {
        error_ = reason;
        return false;
    }

    // `what` goes in front of the message to name the file at fault; it is empty for the map
    // itself, which init names.
    bool load(pugi::xml_document& document, const std::string& text, const std::string& what)
    {
        pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (result) return true;
        return fail(what + "malformed XML: " + result.description() + " at byte " + std::to_string(result.offset));
    }

    bool positive(const pugi::xml_node& node, const char* name, std::uint64_t& out, const std::string& what = "map")
    {
        pugi::xml_attribute attribute = node.attribute(name);
        auto value = unsignedOf(attribute);
        if (!attribute) return fail(what + " has no '" + name + "'");
        // The upper limit also lets two such values be multiplied in 64 bits without overflow,
        // which readLayer depends on.
        if (!value || *value == 0 || *value > 0x7fffffff) {
            return fail(what + " has a bad '" + name + "' ('" + attribute.value() + "')");
        }
        out = *value;
        return true;
    }

    // An absent attribute is no fault: `out` then keeps the value it had. The limit is the largest
    // 32-bit int, so the cast below loses nothing.
    bool nonNegative(const pugi::xml_node& node, const char* name, int& out, const std::string& what)
    {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return true;
        auto value = unsignedOf(attribute);
        if (!value || *value > 0x7fffffff)
            return fail(what + " has a bad '" + name + "' ('" + attribute.value() + "')");
        out = static_cast<int>(*value);
        return true;
    }

    // The map, or a layer group inside it (`depth` groups deep): tilesets, layers and object
    // groups in file order.
    bool readContainer(const pugi::xml_node& container, int depth)
    {
        // Elements of other names leave `ok` true and are passed over. File order carries over
        // into the lists, where groups add their layers at the point they stand.
        for (pugi::xml_node child : container.children()) {
            const char* name = child.name();
            bool ok = true;
            if (std::strcmp(name, "tileset") == 0) {
                ok = readTilesetReference(child);
            } else if (std::strcmp(name, "layer") == 0) {
                ok = readLayer(child);
            } else if (std::strcmp(name, "objectgroup") == 0) {
                ok = readObjectGroup(child);
            } else if (std::strcmp(name, "group") == 0) {
                // The map has depth 0, so 64 groups inside one another are accepted and the 65th
                // is refused, before the recursion goes further.
                if (depth == kMaxGroupDepth) {
                    return fail("layer groups nest more than " + std::to_string(kMaxGroupDepth) + " deep");
                }
                ok = readContainer(child, depth + 1);
            }
            if (!ok) return false;
        }
        return true;
    }

    bool readTilesetReference(const pugi::xml_node& node)
    {
        auto firstGid = unsignedOf(node.attribute("firstgid"));
        // Id 0 stands for no tile, so no tileset can begin there; ids above the mask would run
        // into the flip flags.
        if (!firstGid || *firstGid == 0 || *firstGid > TMX_TILE_GID_MASK) {
            return fail("tileset has a bad 'firstgid' ('" + std::string(node.attribute("firstgid").value()) + "')");
        }
        const std::string mapFolder = folderOf(info_.tmxFile_);
        pugi::xml_attribute source = node.attribute("source");
        // An embedded tileset names its pictures relative to the map, and its empty sourceFile
        // tells it from an external one.
        if (!source) return readTileset(node, static_cast<std::uint32_t>(*firstGid), mapFolder, "");

        const std::string tsxName = source.value();
        const std::string tsxPath = relativeTo(mapFolder, tsxName);
        const std::string what = "tileset '" + tsxName + "': ";
        auto text = FileUtils::getInstance().getStringFromFile(tsxPath);
        if (!text) return fail(what + "file not found");
        pugi::xml_document document;
        if (!load(document, *text, what)) return false;
        pugi::xml_node tileset = document.document_element();
        if (std::strcmp(tileset.name(), "tileset") != 0) {
            return fail(what + "not a TSX tileset (root element <" + tileset.name() + ">)");
        }
        // The first id comes from the map's element, the rest from the TSX file. Pictures are
        // looked up from the TSX file's folder, which need not be the map's.
        if (!readTileset(tileset, static_cast<std::uint32_t>(*firstGid), folderOf(tsxPath), tsxName)) {
            // Puts the file's name in front of the reason readTileset left. The new text is
            // complete before fail overwrites error_.
            return fail(what + error_);
        }
        return true;
    }

    bool readTileset(const pugi::xml_node& node, std::uint32_t firstGid, const std::string& folder,
                     const std::string& sourceFile)
    {
        TMXTilesetInfo tileset;
        tileset.name = node.attribute("name").value();
        tileset.firstGid = firstGid;
        tileset.sourceFile = sourceFile;
        const std::string what = "tileset '" + tileset.name + "'";
        std::uint64_t tileWidth = 0, tileHeight = 0;
        // Only the tile size is required; the four others may be absent.
        if (!positive(node, "tilewidth", tileWidth, what) || !positive(node, "tileheight", tileHeight, what) ||
            !nonNegative(node, "spacing", tileset.spacing, what) ||
            !nonNegative(node, "margin", tileset.margin, what) ||
            !nonNegative(node, "tilecount", tileset.tileCount, what) ||
            !nonNegative(node, "columns", tileset.columns, what)) {
            return false;
        }
        tileset.tileSize = Size(float(tileWidth), float(tileHeight));
        if (pugi::xml_node offset = node.child("tileoffset")) {
            tileset.tileOffset = Vec2(offset.attribute("x").as_float(), offset.attribute("y").as_float());
        }
        if (pugi::xml_node image = node.child("image")) {
            tileset.imageSource = relativeTo(folder, image.attribute("source").value());
            tileset.imageSize = Size(image.attribute("width").as_float(), image.attribute("height").as_float());
        }
        for (pugi::xml_node tile : node.children("tile")) {
            auto id = unsignedOf(tile.attribute("id"));
            // Written as a subtraction so that nothing can wrap: firstGid was held to the mask by
            // the caller, and an accepted id keeps firstGid + id within it.
            if (!id || *id > TMX_TILE_GID_MASK - firstGid) {
                return fail(what + " has a tile with a bad 'id' ('" + tile.attribute("id").value() + "')");
            }
            const auto localId = static_cast<std::uint32_t>(*id);
            TMXDictionary properties = readProperties(tile);
            // Keyed by global id: local id 4 in a tileset starting at 113 is stored under 117.
            // Tiles without properties get no entry.
            if (!properties.empty()) info_.tileProperties_[firstGid + localId] = std::move(properties);
            // Tiles may carry pictures of their own; these are kept by local id, beside the
            // tileset's single image if it has one.
            if (pugi::xml_node image = tile.child("image")) {
                tileset.tileImages[localId] = relativeTo(folder, image.attribute("source").value());
            }
        }
        info_.tilesets_.push_back(std::move(tileset));
        return true;
    }

    bool readLayer(const pugi::xml_node& node)
    {
        TMXLayerInfo layer;
        layer.name = node.attribute("name").value();
        const std::string what = "layer '" + layer.name + "'";
        std::uint64_t width = 0, height = 0;
        if (!positive(node, "width", width, what) || !positive(node, "height", height, what)) return false;
        // Cannot wrap, as positive holds each factor below 2^31. The cap comes before any tiles
        // are read, so a damaged size does not lead to a huge allocation.
        if (width * height > kMaxLayerTiles) return fail(what + " is too large");
        layer.layerSize = Size(float(width), float(height));
        layer.visible = node.attribute("visible").as_int(1) != 0;
        // Held to 0..1 here, so that nothing downstream meets an opacity that is not a number.
        const float opacity = node.attribute("opacity").as_float(1);
        // The separate test is needed because std::clamp hands a NaN back: both its comparisons
        // are false.
        layer.opacity = std::isnan(opacity) ? 1.0f : std::clamp(opacity, 0.0f, 1.0f);
        layer.offset = Vec2(node.attribute("offsetx").as_float(), node.attribute("offsety").as_float());
        layer.properties = readProperties(node);

        pugi::xml_node data = node.child("data");
        if (!data) return fail(what + " has no data");
        if (data.child("chunk")) return fail(what + ": infinite maps are not supported");
        const auto count = static_cast<std::size_t>(width * height);
        const std::string encoding = data.attribute("encoding").value();
        // No encoding means one <tile> element per cell.
        if (encoding.empty()) {
            for (pugi::xml_node tile : data.children("tile")) {
                // A tile without a gid is an empty cell and counts as 0; a gid that is there but
                // unreadable is a fault.
                auto gid = tile.attribute("gid") ? unsignedOf(tile.attribute("gid")) : std::optional<std::uint64_t>(0);
                if (!gid || *gid > 0xffffffffu) {
                    return fail(what + ": bad tile gid '" + std::string(tile.attribute("gid").value()) + "'");
                }
                layer.tiles.push_back(static_cast<std::uint32_t>(*gid));
            }
            if (layer.tiles.size() != count) {
                return fail(what + ": layer data has " + std::to_string(layer.tiles.size()) + " tiles, expected " +
                            std::to_string(count));
            }
        } else {
            std::string reason;
            auto tiles = TMXLayerData::decode(data.text().get(), encoding, data.attribute("compression").value(), count,
                                              &reason);
            if (!tiles) return fail(what + ": " + reason);
            layer.tiles = std::move(*tiles);
        }
        // Reached only when the grid has width × height ids, the rule that TMXLayer::indexOf
        // relies on.
        info_.layers_.push_back(std::move(layer));
        return true;
    }

    bool readObjectGroup(const pugi::xml_node& node)
    {
        TMXObjectGroup* group = TMXObjectGroup::create(node.attribute("name").value());
        group->setProperties(readProperties(node));
        group->setPositionOffset(Vec2(node.attribute("offsetx").as_float(), node.attribute("offsety").as_float()));
        // In pixels: 10 rows of 32 give 320. Objects are flipped against this height.
        const double mapHeight = double(info_.mapSize_.height) * info_.tileSize_.height;
        for (pugi::xml_node object : node.children("object")) {
            TMXDictionary dictionary;
            // One bad object ends the whole read, before the group is added to the list.
            if (!readObject(object, mapHeight, group->getGroupName(), dictionary)) return false;
            group->addObject(std::move(dictionary));
        }
        info_.objectGroups_.pushBack(group);
        return true;
    }

    bool readObject(const pugi::xml_node& object, double mapHeight, const std::string& groupName, TMXDictionary& out)
    {
        // Opens each message with the group and the object's id, so the object can be found in the
        // editor.
        const std::string what = "object group '" + groupName + "': object " + object.attribute("id").value();
        double values[4] = {0, 0, 0, 0};
        const char* names[4] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            pugi::xml_attribute attribute = object.attribute(names[i]);
            // An absent attribute leaves its 0, as for the size of a point.
            if (!attribute) continue;
            auto value = numberOf(attribute);
            if (!value) return fail(what + " has a bad '" + names[i] + "' ('" + attribute.value() + "')");
            values[i] = *value;
        }
        const double x = values[0], tmxY = values[1], width = values[2], height = values[3];

        out["id"] = object.attribute("id") ? object.attribute("id").value() : "0";
        out["name"] = object.attribute("name").value();
        // An empty `type` still counts as present; `class` is read only when `type` is missing
        // altogether.
        out["type"] = object.attribute("type") ? object.attribute("type").value() : object.attribute("class").value();

        std::string shape = "rectangle";
        // Tested first, so an object with a gid is a tile whatever child elements it has. With no
        // gid and no known child it stays a rectangle.
        if (pugi::xml_attribute gidAttribute = object.attribute("gid")) {
            auto gid = unsignedOf(gidAttribute);
            if (!gid || *gid > 0xffffffffu) return fail(what + " has a bad 'gid' ('" + gidAttribute.value() + "')");
            const auto raw = static_cast<std::uint32_t>(*gid);
            // The id is stored without its flags; each flag that is set becomes a key of its own,
            // and one that is not set leaves no key.
            out["gid"] = std::to_string(raw & TMX_TILE_GID_MASK);
            if (raw & TMX_TILE_FLIPPED_HORIZONTALLY) out["flipX"] = "1";
            if (raw & TMX_TILE_FLIPPED_VERTICALLY) out["flipY"] = "1";
            if (raw & TMX_TILE_FLIPPED_DIAGONALLY) out["flipDiagonal"] = "1";
            shape = "tile";
        } else if (object.child("ellipse")) {
            shape = "ellipse";
        } else if (object.child("point")) {
            shape = "point";
        } else if (pugi::xml_node polygon = object.child("polygon")) {
            shape = "polygon";
            // The points are copied as written, so unlike the object's own y they still run
            // downwards.
            out["polygonPoints"] = polygon.attribute("points").value();
        } else if (pugi::xml_node polyline = object.child("polyline")) {
            shape = "polyline";
            out["polylinePoints"] = polyline.attribute("points").value();
        } else if (object.child("text")) {
            shape = "text";
        }
        out["shape"] = shape;

        // Tiled measures y downwards from the top; we measure upwards from the bottom, to the
        // object's bottom-left corner. A tile object's y is already its bottom edge.
        const bool hasArea = shape == "rectangle" || shape == "ellipse" || shape == "text";
        // On a map 320 high, a rectangle at y = 64 with height 32 gets 320 - 64 - 32 = 224. A
        // point or tile object at y = 64 gets 256, whatever its height.
        const double y = mapHeight - tmxY - (hasArea ? height : 0);
        out["x"] = formatNumber(x);
        out["y"] = formatNumber(y);
        out["width"] = formatNumber(width);
        out["height"] = formatNumber(height);
        if (pugi::xml_attribute rotation = object.attribute("rotation")) out["rotation"] = rotation.value();
        if (pugi::xml_attribute templateFile = object.attribute("template")) out["template"] = templateFile.value();
        // Comes last, so a custom property replaces a built-in entry of the same name, such as
        // "type".
        for (auto& [key, value] : readProperties(object)) out[key] = value;
        return true;
    }

    // Both refer to objects of the caller, so a Reader must not outlive the init call that makes
    // it.
    TMXMapInfo& info_;
    std::string& error_;
};

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile)
{
    std::string error;
    TMXMapInfo* info = create(tmxFile, &error);
    // The only place that logs; the overload with an error pointer leaves reporting to its caller.
    if (!info) logWarning(error);
    return info;
}

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile, std::string* error)
{
    return makeAutoreleased<TMXMapInfo>(tmxFile, error);
}

// On failure the fields may be partly filled, as the Reader writes into them while it goes, so the
// object is of no use after false.
bool TMXMapInfo::init(const std::string& tmxFile, std::string* error)
{
    tmxFile_ = tmxFile;
    std::string reason;
    auto text = FileUtils::getInstance().getStringFromFile(tmxFile);
    bool ok = false;
    if (!text) {
        reason = "file not found";
    } else {
        // The Reader gets the local string because `error` may be null.
        Reader reader(*this, reason);
        ok = reader.readMap(*text);
    }
    if (!ok && error) *error = "TMX map '" + tmxFile + "': " + reason;
    return ok;
}

}  // namespace platform

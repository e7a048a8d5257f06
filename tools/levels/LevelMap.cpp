// Reading a level's TMX file through the platform loader.
#include "LevelMap.h"

#include "platform/base/Ref.h"
#include "platform/tmx/TMXMapInfo.h"

namespace levels {

// Turns the loader's TMX data into a LevelMap, first the sizes, then the layers as tile names,
// then the objects sorted by their name and type. Only groups called "object" are read, and
// objects of other names or types are dropped without an error. Numbers are taken as the file
// gives them; judging them is left to the caller.
std::optional<LevelMap> readLevelMap(const std::string& file, std::string& error)
{
    platform::RefPtr<platform::TMXMapInfo> info(platform::TMXMapInfo::create(file, &error));
    if (!info) return std::nullopt;
    LevelMap map;
    map.file = file;
    map.columns = static_cast<int>(info->getMapSize().width);
    map.rows = static_cast<int>(info->getMapSize().height);
    map.tileWidth = static_cast<int>(info->getTileSize().width);
    map.tileHeight = static_cast<int>(info->getTileSize().height);
    const auto& tileProperties = info->getTileProperties();
    for (const platform::TMXLayerInfo& layer : info->getLayers()) {
        TileLayer named{layer.name, {}};
        for (std::uint32_t raw : layer.tiles) {
            // The top three bits of a TMX cell are flip flags, not part of the id: 0x80000009 is
            // tile 9 mirrored. Left in, they would make the lookup below fail.
            const std::uint32_t gid = raw & 0x1fffffffu;
            std::string name;
            if (gid != 0) {
                auto found = tileProperties.find(gid);
                // A tile without properties or without a name becomes "#" and its id, such as
                // "#12", so that an empty name keeps meaning an empty cell.
                name = found == tileProperties.end() ? "#" + std::to_string(gid)
                                                     : platform::tmxString(found->second, "name");
                if (name.empty()) name = "#" + std::to_string(gid);
            }
            named.tileNames.push_back(name);
        }
        map.layers.push_back(std::move(named));
    }
    for (platform::TMXObjectGroup* group : info->getObjectGroups()) {
        if (group->getGroupName() != "object") continue;
        map.hasObjectGroup = true;
        for (const platform::TMXDictionary& object : group->getObjects()) {
            const std::string id = platform::tmxString(object, "id");
            const std::string name = platform::tmxString(object, "name");
            const std::string type = platform::tmxString(object, "type");
            // The battle reads positions as whole numbers.
            const platform::Vec2 point(static_cast<float>(platform::tmxInt(object, "x")),
                                       static_cast<float>(platform::tmxInt(object, "y")));
            // The type picks the list. The lists keep the file's order, so whoever needs the
            // waypoints in walking order must sort them by their order value.
            if (name == "points") {
                RoadPoint road{id, point, platform::tmxInt(object, "direction"), platform::tmxInt(object, "order")};
                if (type == "start") map.starts.push_back(road);
                if (type == "end") map.ends.push_back(road);
                if (type == "waypoint") map.waypoints.push_back(road);
            } else if (name == "obstacle") {
                map.obstacles.push_back(
                    {id, type,
                     platform::Rect(point.x, point.y, static_cast<float>(platform::tmxDouble(object, "width")),
                                    static_cast<float>(platform::tmxDouble(object, "height"))),
                     platform::tmxInt(object, "turretObj") == 1});
            } else if (name == "present" && type == "turret") {
                // Without a turretType property the type is -1, the same value MapTurret starts
                // with.
                map.presents.push_back({id, point, platform::tmxInt(object, "turretType", -1)});
            }
        }
    }
    return map;
}

}  // namespace levels

// A TMX object group: the map objects of one layer, each a dictionary of strings.
//
// Every object dictionary holds "id", "name", "type" (from the "type" attribute, or "class" in
// newer files), "x", "y", "width", "height", "gid" when it is a tile object, "rotation" when
// turned, "shape" ("rectangle", "ellipse", "point", "polygon", "polyline", "text" or "tile"),
// "polygonPoints"/"polylinePoints" (the file's point list) for those shapes, "template" when it
// names one, and then every property of the object (a property named like one of the above
// replaces it).
//
// "x" and "y" are map pixels from the map's BOTTOM-LEFT corner, and always name the object's
// bottom-left corner (what the game places by):
//   tile object:           y = mapHeightInPixels − tmxY             (Tiled's y is its bottom edge)
//   rectangle and ellipse: y = mapHeightInPixels − tmxY − height    (Tiled's y is its top edge)
//   point, polygon, polyline and objects without a size: y = mapHeightInPixels − tmxY
// "x" is Tiled's x. Rotation and the group's offset are not applied. Numbers are written without
// trailing zeros ("128", "40.333"). A tile object's "gid" has its flip flags masked off; the
// flags are kept as "flipX", "flipY" and "flipDiagonal" set to "1" when present.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/tmx/TMXDictionary.h"

#include <string>
#include <vector>

namespace platform {

class TMXObjectGroup : public Ref {
public:
    static TMXObjectGroup* create(const std::string& name);
    bool init(const std::string& name);

    const std::string& getGroupName() const { return name_; }
    const std::vector<TMXDictionary>& getObjects() const { return objects_; }
    // The first object of that name; an empty dictionary when there is none.
    TMXDictionary getObject(const std::string& name) const;
    const TMXDictionary& getProperties() const { return properties_; }
    std::string getProperty(const std::string& name) const { return tmxString(properties_, name); }
    const Vec2& getPositionOffset() const { return offset_; }

    void addObject(TMXDictionary object) { objects_.push_back(std::move(object)); }
    void setProperties(TMXDictionary properties) { properties_ = std::move(properties); }
    void setPositionOffset(Vec2 offset) { offset_ = offset; }

private:
    std::string name_;
    std::vector<TMXDictionary> objects_;
    TMXDictionary properties_;
    Vec2 offset_;
};

}  // namespace platform

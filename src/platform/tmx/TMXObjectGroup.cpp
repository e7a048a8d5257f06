// Object groups of TMX maps.
#include "platform/tmx/TMXObjectGroup.h"

namespace platform {

// Builds a named group and finds objects by a linear search that returns a copy.
TMXObjectGroup* TMXObjectGroup::create(const std::string& name) { return makeAutoreleased<TMXObjectGroup>(name); }

bool TMXObjectGroup::init(const std::string& name)
{
    name_ = name;
    return true;
}

TMXDictionary TMXObjectGroup::getObject(const std::string& name) const
{
    for (const TMXDictionary& object : objects_) {
        // Objects lacking a "name" entry are skipped, so an empty name cannot match them.
        auto found = object.find("name");
        if (found != object.end() && found->second == name) return object;
    }
    return {};
}

}  // namespace platform

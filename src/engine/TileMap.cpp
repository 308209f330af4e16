#include "engine/TileMap.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Text.h"

#include <limits>
#include <pugixml.hpp>

namespace quib {
namespace {

float number(pugi::xml_node element, const char* attribute) {
    return parseNumber<float>(trim(element.attribute(attribute).value()))
        .value_or(std::numeric_limits<float>::quiet_NaN());
}

TileMapObject convert(pugi::xml_node object, float mapHeight) {
    // The file counts y from the top: to a tile's lower edge, but to any other object's upper one.
    const pugi::xml_attribute gid = object.attribute("gid");
    const float height = gid ? 0 : object.attribute("height").as_float();
    return {number(object, "x"), mapHeight - number(object, "y") - height, gid.as_int()};
}

} // namespace

std::vector<TileMapObject> readTileMapObjects(std::string_view fileName,
                                              std::string_view groupName) {
    std::vector<TileMapObject> objects;
    Engine::get().assets().load(fileName, [&](const std::string& xml) {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
            throw std::runtime_error(result.description());

        const std::string name(groupName);
        const pugi::xml_node map = document.child("map");
        if (!map)
            throw std::runtime_error("not a tile map");
        const pugi::xml_node group =
            map.find_child_by_attribute("objectgroup", "name", name.c_str());
        // The file itself is whole, and each group that it lacks is a failure of its own.
        if (!group)
            return Engine::get().assets().reportMissing(std::string(fileName) + " " + name,
                                                        "there is no such object group");

        const float mapHeight = number(map, "height") * number(map, "tileheight");
        for (const pugi::xml_node object : group.children("object"))
            objects.push_back(convert(object, mapHeight));
    });
    return objects;
}

} // namespace quib

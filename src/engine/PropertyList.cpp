/*
 * Reads an XML property list into a tree of values. `parse` finds the root dictionary and
 * `convert` copies it recursively, while missing keys and bad numbers only show when they are
 * asked for.
 */
#include "engine/PropertyList.h"

#include "engine/Text.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace quib {
namespace {

// Every value takes a level, texts too: the root has 8 left, its values 7, and reaching 0 throws
// before the stack can run out.
PropertyList convert(pugi::xml_node element, int depthLeft) {
    if (depthLeft == 0)
        throw std::runtime_error("the property list is nested too deeply");
    PropertyList value{element.child_value(), {}};
    // A key's value is the element right after it. Where a key occurs twice, the later value wins.
    for (const pugi::xml_node key : element.children("key"))
        value.entries[key.child_value()] = convert(key.next_sibling(), depthLeft - 1);
    return value;
}

} // namespace

PropertyList PropertyList::parse(std::string_view xml) {
    constexpr int deepest = 8;
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(result.description());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root)
        throw std::runtime_error("not a property list");
    return convert(root, deepest);
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
    const auto found = entries.find(key);
    if (found == entries.end())
        throw std::runtime_error("the key \"" + key + "\" is missing");
    return found->second;
}

float PropertyList::number(int least, int most) const {
    // Both limits are allowed, and white space around the number is ignored.
    const auto value = parseNumber<int>(trim(text));
    if (!value || *value < least || *value > most)
        throw std::runtime_error("the number \"" + text + "\" is out of range");
    return static_cast<float>(*value);
}

} // namespace quib

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quib {

/// A value of an XML property list: a text or a dictionary. Failures throw `std::runtime_error`.
struct PropertyList {
    static PropertyList parse(std::string_view xml);

    const PropertyList& operator[](const std::string& key) const;
    /// A whole number from `least` to `most`.
    float number(int least, int most) const;

    std::string text;
    std::map<std::string, PropertyList> entries;
};

} // namespace quib

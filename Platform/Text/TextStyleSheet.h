#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Named styles for <style=NAME>: the markup a style opens with and the markup </style> closes it with,
// e.g. Register("em", "<color=#E8380D><size=120%>", "</size></color>"). Main thread only.
class TextStyleSheet {
public:
    struct Style {
        std::string opening;
        std::string closing;
    };
    static void Register(std::string name, std::string opening, std::string closing);
    static void Remove(std::string_view name);
    // nullptr for an unknown name (names are compared without case).
    static const Style* Find(std::string_view name);
    // Changes whenever a style is registered or removed, so cached layouts can tell.
    static uint64_t Version();
};

}  // namespace Platform

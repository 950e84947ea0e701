#pragma once
#include <string>
#include <string_view>

namespace MyProject {

// The progress-map keys of each work id, built once per id for the life of the running engine (the keys
// handed out stay valid that long): the menus read the progress of every work on every screen. Main
// thread only.
class KeyCache final {
public:
    KeyCache() = delete;
    // id + "_progress"
    static const std::string& GetProgressKey(std::string_view id);
    // id + "_seal"
    static const std::string& GetSealKey(std::string_view id);
};

}  // namespace MyProject

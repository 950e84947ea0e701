#pragma once
#include <string>

namespace MyProject {

// Built-in resources are named without extension: "Audio/SE/001.ogg" -> "Audio/SE/001".
inline std::string AudioResourceName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path.substr(0, dot);
    return path;
}

}  // namespace MyProject

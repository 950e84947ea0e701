#pragma once
#include <string>

namespace MyProject {

// A row with one picture in the asset bundles, path relative to the bundle asset root, with extension.
class ILoadableSprite {
public:
    virtual ~ILoadableSprite() = default;
    virtual const std::string& SpritePath() const = 0;
};

}  // namespace MyProject

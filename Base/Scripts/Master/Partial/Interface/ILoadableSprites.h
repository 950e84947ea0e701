#pragma once
#include <string>
#include <vector>

namespace MyProject {

// A row with several pictures in the asset bundles.
class ILoadableSprites {
public:
    virtual ~ILoadableSprites() = default;
    virtual const std::vector<std::string>& SpritePaths() const = 0;
};

}  // namespace MyProject

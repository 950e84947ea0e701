#pragma once
#include <string>

namespace MyProject {

// An item with a thumbnail in the built-in resources and its drawing scale.
class IHasThumbnailSpriteResourcesPath {
public:
    virtual ~IHasThumbnailSpriteResourcesPath() = default;
    virtual bool HasThumbnail() const = 0;
    virtual const std::string& ThumbnailSpriteResourcesPath() const = 0;
    virtual float ThumbnailScale() const = 0;
};

}  // namespace MyProject

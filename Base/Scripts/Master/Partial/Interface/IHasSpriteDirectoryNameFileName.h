#pragma once
#include <string>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject {

// A picture given by directory and file name without extension.
class IHasSpriteDirectoryNameFileName : public virtual ILoadableSprite {
public:
    virtual const std::string& SpriteDirectoryName() const = 0;
    virtual const std::string& SpriteFileName() const = 0;
};

}  // namespace MyProject

#pragma once
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasSpriteDirectoryNameFileName.h"

namespace MyProject::IHasSpriteDirectoryNameFileNameExtensionMethods {

// "Sprites/<directory>/<file>.png"; ".png" is appended even when the file name already ends in it.
inline std::string GetSpritePath(const IHasSpriteDirectoryNameFileName& self) {
    return "Sprites/" + self.SpriteDirectoryName() + "/" + self.SpriteFileName() + ".png";
}

}  // namespace MyProject::IHasSpriteDirectoryNameFileNameExtensionMethods

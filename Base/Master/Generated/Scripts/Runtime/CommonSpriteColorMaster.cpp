#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"

namespace MyProject {

CommonSpriteColorMaster::CommonSpriteColorMaster(CommonSpriteColorType colorType, std::string name, CommonSpriteColorType similarColorType,
                                                 Platform::Color color, Platform::Color outlineColor, Platform::Color strongColor,
                                                 Platform::Color strongColor2, Platform::Color sealBackgroundColor, Platform::Color puzzleColor,
                                                 Platform::Color lightPuzzleColor, std::string voiceFileName, Platform::Color lightColor,
                                                 Platform::Color mostLightColor, std::string shortName)
    : a(colorType), b(std::move(name)), c(similarColorType), d(color), e(outlineColor), f(strongColor), g(strongColor2), h(sealBackgroundColor),
      i(puzzleColor), j(lightPuzzleColor), k(std::move(voiceFileName)), l(lightColor), m(mostLightColor), n(std::move(shortName)) {
    Import();
}

std::string CommonSpriteColorMaster::NameWithColor() const { return ColorTagExtensionMethods::WithColorTag(b, d); }

std::string CommonSpriteColorMaster::ToString() const { return MasterJson::ToString(*this); }

}  // namespace MyProject

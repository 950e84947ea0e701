/*
 * Builds the tagged circle on the first call and returns a reference to that same string ever
 * after.
 */
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"

namespace MyProject::SentenceLevel5Utils {

const std::string& AquaCircle() {
    static const std::string circle = ColorTagExtensionMethods::MarkAsAqua(std::string("○"));
    return circle;
}

}  // namespace MyProject::SentenceLevel5Utils

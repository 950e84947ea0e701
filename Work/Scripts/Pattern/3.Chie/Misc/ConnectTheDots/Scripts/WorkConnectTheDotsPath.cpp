/*
 * Builds the asset paths of marker files and base pictures from their ids.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsPath.h"
#include <cstdio>

namespace MyProject::ConnectTheDots::WorkConnectTheDotsPath {

std::string GetMarkerDataPath(int markerId) {
    // Enough for any 32-bit int: the longest, -2147483648, takes 11 characters and the terminator.
    char number[16];
    // Pads but does not cut: 7 gives "007" and 1234 stays "1234".
    std::snprintf(number, sizeof number, "%03d", markerId);
    return std::string("TextAsset/marker_data/") + number + ".json";
}

std::string GetBaseSpritePath(const std::string& commonSpriteId) { return "Sprites/common_base/id" + commonSpriteId + ".png"; }

}  // namespace MyProject::ConnectTheDots::WorkConnectTheDotsPath

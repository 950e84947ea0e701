#pragma once
#include <string>

namespace MyProject::ConnectTheDots::WorkConnectTheDotsPath {

// "TextAsset/marker_data/NNN.json", the id written with at least three digits.
std::string GetMarkerDataPath(int markerId);
std::string GetBaseSpritePath(const std::string& commonSpriteId);

}  // namespace MyProject::ConnectTheDots::WorkConnectTheDotsPath

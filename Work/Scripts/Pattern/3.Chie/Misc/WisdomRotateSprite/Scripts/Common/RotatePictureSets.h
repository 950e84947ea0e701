#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {

class CommonSpriteMaster;
class WorkWisdomRotateSprite2PatternMaster;

// The picture sets the turned picture works share: set 1 and set 2, each naming pictures of the catalogue.
namespace RotatePictureSets {

// Refuses, naming the table, sets missing or naming a picture the catalogue lacks.
void Check(const std::string& patternsPath, std::span<const WorkWisdomRotateSprite2PatternMaster> sets);

// A picture of the set not handed out before in the app's run while others remain.
const CommonSpriteMaster* Draw(const std::string& patternsPath, std::span<const WorkWisdomRotateSprite2PatternMaster> sets, int patternId);

}  // namespace RotatePictureSets
}  // namespace MyProject

#pragma once
#include <array>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"

namespace MyProject {
class WorkDirectionCube1PatternMaster;
}

namespace MyProject::DirectionCube::DirectionCube1 {

// The side a stack is looked at from; the index into every per-side list.
enum class DirectionType : int { FRONT = 0, BACK = 1, LEFT = 2, RIGHT = 3 };
inline constexpr int DIRECTION_COUNT = 4;

// The layers of a stack, top layer first; each Depth lines of Width cells, the back line first.
struct GridData {
    std::vector<std::vector<int>> Cells;
};

// One 2D view: colour indices row by row (row 0 at the top), 0 empty.
struct ChoiceData {
    std::vector<int> Cells;
    int Width = 0;
    int Height = 0;
    bool operator==(const ChoiceData&) const = default;
};

namespace DirectionCubeUtils {

// Local Euler angles of the camera pivot that look straight from each side.
inline constexpr std::array<glm::vec3, DIRECTION_COUNT> CAMERA_ROTATIONS{
    glm::vec3{0.0f, 0.0f, 0.0f}, glm::vec3{0.0f, 180.0f, 0.0f}, glm::vec3{0.0f, 90.0f, 0.0f}, glm::vec3{0.0f, 270.0f, 0.0f}};
// The gap between the stack's face and its arrow.
inline constexpr std::array<float, DIRECTION_COUNT> ARROW_DISTANCES{1.5f, 2.0f, 1.5f, 1.5f};
inline constexpr std::array<CommonSpriteColorType, 5> DEFAULT_COLOR_TYPES{
    CommonSpriteColorType::RED, CommonSpriteColorType::GREEN, CommonSpriteColorType::YELLOW, CommonSpriteColorType::BLUE,
    CommonSpriteColorType::PINK};
inline constexpr std::array<CommonSpriteColorType, 9> PUZZLE_COLOR_TYPES{
    CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN,        CommonSpriteColorType::BLUE,
    CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE,       CommonSpriteColorType::YELLOW_GREEN,
    CommonSpriteColorType::AQUA,   CommonSpriteColorType::PURPLE,       CommonSpriteColorType::PINK};
inline constexpr float COLOR_CUBE_LAYOUT_SPACING = 1.0f;

// "FRONT", "BACK", "LEFT" or "RIGHT"; ArgumentException naming the text otherwise.
DirectionType ParseDirectionType(const std::string& name);
// A uniformly random side of the list; FRONT for an empty list.
DirectionType RandomDirectionType(const std::vector<std::string>& names);

// An empty or all-blank layer or wrong-view text: no grid.
bool IsBlank(const std::string& text);
// The non-blank layer grids, top layer first. FormatException naming the layer for a line shorter than the first.
GridData MakeGridData(const WorkDirectionCube1PatternMaster& pattern);
// The largest cell value of all layers: the number of colours the stack needs.
int ColorCount(const GridData& grid);

// The stack seen straight from the side: `height` rows, row r from layer r alone (top first); FRONT and
// BACK are `width` cells wide, LEFT and RIGHT `depth`. The nearest cube of each line of sight shows;
// BACK and RIGHT are mirrored, as the viewer stands behind or beside the stack.
// ArgumentOutOfRangeException for another side.
ChoiceData GetCorrectChoiceData(DirectionType directionType, const GridData& sampleGridData, int width, int height, int depth);

// The wrong view of answer slot `index`, a grid of its own size. A stack with its own sides gives slot 0
// its front and slot 1 its left wrong grid; otherwise slot 0 takes the wrong grid of the side looked
// from and each further slot the next of the other sides' grids (front, back, left, right), so the
// slots can differ. ArgumentOutOfRangeException naming "index" past the grids, "directionType" for an
// unknown side. `correctChoiceData` is not looked at.
ChoiceData GetIncorrectChoiceData(int index, const WorkDirectionCube1PatternMaster& patternMaster, bool isOneDirection,
                                  const ChoiceData& correctChoiceData, DirectionType directionType);
// How many wrong slots a stack can fill: 2 with its own sides, else 4.
int IncorrectChoiceCount(bool isOneDirection);

}  // namespace DirectionCubeUtils

}  // namespace MyProject::DirectionCube::DirectionCube1

#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"

namespace MyProject {
class WorkRoadPuzzleSpriteMaster;
}

// The road works' map: a grid of road pieces with a start and a goal, and the route a car drives
// through it, as stored in the map text files ("a" width, "b" height, "c" cells, "d" route).
namespace MyProject::RoadPuzzle {

enum class ObjectType : int { NONE = 0, START = 7, GOAL = 8 };

namespace ObjectTypeExtensionMethods {
constexpr bool IsStart(ObjectType self) { return self == ObjectType::START; }
constexpr bool IsGoal(ObjectType self) { return self == ObjectType::GOAL; }
constexpr bool IsMiddle(ObjectType self) { return !IsStart(self) && !IsGoal(self); }
}  // namespace ObjectTypeExtensionMethods

enum class CarColorType : int { NONE = 0, RED = 1, BLUE = 2, PINK = 3, ORANGE = 4 };
namespace CarColorTypeExtensionMethods {
inline constexpr std::array<CarColorType, 4> All{CarColorType::RED, CarColorType::BLUE, CarColorType::PINK, CarColorType::ORANGE};
}

struct JsonMapCell {
    int index = 0;
    RoadType roadType = RoadType::NONE;  // settable after reading: scenery goes on empty cells
    ObjectType objectType = ObjectType::NONE;

    bool IsStart() const { return ObjectTypeExtensionMethods::IsStart(objectType); }
    bool IsGoal() const { return ObjectTypeExtensionMethods::IsGoal(objectType); }
    bool IsMiddle() const { return ObjectTypeExtensionMethods::IsMiddle(objectType); }
};

struct JsonMap {
    int width = 0;
    int height = 0;
    std::vector<JsonMapCell> cells;  // row-major from the top-left cell
    std::vector<int> orders;         // the route, from where the car starts

    JsonMap() = default;
    JsonMap(int columns, int rows, std::vector<JsonMapCell> mapCells, std::vector<int> route)
        : width(columns), height(rows), cells(std::move(mapCells)), orders(std::move(route)) {}

    int Count() const { return width * height; }

    // One to three empty cells become scenery; reversed, the car starts at the former last cell.
    JsonMap& ApplyDecoration(bool isReverse);
    glm::vec2 GetSize(float layoutSpacing) const { return {static_cast<float>(width) * layoutSpacing, static_cast<float>(height) * layoutSpacing}; }
    glm::vec2 GetRightBottomPosition(float layoutSpacing) const { return {static_cast<float>(width) * layoutSpacing * 0.5f, -static_cast<float>(height) * layoutSpacing * 0.5f}; }

    // Reads a map file and checks that a car can drive it: FormatException naming the file for text
    // that is no map, InvalidOperationException naming it for a map whose route cannot be driven.
    static JsonMap Parse(std::string_view text, const std::string& name);
};

// Empty when the route can be driven: at least two cells inside the grid, none twice, each next to the
// one before, from the start marker to the goal marker, every step over road pieces that join, and
// the goal reached by a search along the joined pieces from the start. Otherwise what is wrong.
std::string FindRouteFault(const JsonMap& map);

// The sides a piece joins, as grid steps with rows counted downward; none for scenery and empty cells.
std::vector<glm::ivec2> Openings(RoadType roadType);

// A map cell with the picture row chosen for its piece.
class JsonMapCellWithSpriteMaster {
public:
    // A random row among those of the piece; none when no row has it.
    JsonMapCellWithSpriteMaster(const JsonMapCell& cell, RoadType roadType, std::span<const WorkRoadPuzzleSpriteMaster* const> rows);

    const JsonMapCell& Cell() const { return *m_cell; }
    RoadType GetRoadType() const { return m_roadType; }
    const WorkRoadPuzzleSpriteMaster* SpriteMaster() const { return m_spriteMaster; }
    int Index() const { return m_cell->index; }
    bool IsMiddle() const { return m_cell->IsMiddle(); }
    bool IsRoad() const { return RoadTypeExtensionMethods::IsRoad(m_roadType); }
    const std::string& SpriteName() const;
    float Angle() const;

    // A copy with one road tile in the middle of the route given another of the six pieces.
    static std::vector<JsonMapCellWithSpriteMaster> CreateIncorrect(const std::vector<JsonMapCellWithSpriteMaster>& cells,
                                                                   std::span<const WorkRoadPuzzleSpriteMaster* const> rows);

private:
    const JsonMapCell* m_cell;
    RoadType m_roadType;
    const WorkRoadPuzzleSpriteMaster* m_spriteMaster;
    std::vector<const WorkRoadPuzzleSpriteMaster*> m_rows;
};

namespace JsonMapCellExtensionMethods {
std::vector<JsonMapCellWithSpriteMaster> ToJsonMapCellWithSpriteMasters(const std::vector<JsonMapCell>& cells,
                                                                        std::span<const WorkRoadPuzzleSpriteMaster* const> rows);
}

namespace RoadPuzzleUtils {
// The picture rows of one look of the roads, in table order.
std::vector<const WorkRoadPuzzleSpriteMaster*> GroupRows(std::span<const WorkRoadPuzzleSpriteMaster> sprites, int groupId);
// Sideways wins over up and down, so a diagonal step counts as sideways; the same cell is NONE.
NumberSelectOrder::DirectionType GetDirectionType(int width, int startOrder, int nextOrder);
NumberSelectOrder::DirectionType GetDirectionType(glm::ivec2 start, glm::ivec2 next);
}  // namespace RoadPuzzleUtils

}  // namespace MyProject::RoadPuzzle

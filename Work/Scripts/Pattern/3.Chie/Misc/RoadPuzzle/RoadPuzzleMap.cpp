/*
 * Turns a map's JSON text into a grid with a drivable route and prepares that grid for display.
 * Parse reads cells and route, then has FindRouteFault check them before the map is handed out, so
 * later code can index the cells by route entry. ApplyDecoration may then change empty cells and
 * the route's direction; it has to run before the cells are paired with picture rows, because the
 * pairing copies each piece. Paired cells keep pointers to the map's cells and to the rows, so
 * both must outlive them.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleMap.h"
#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::RoadPuzzle {

namespace {
using Direction = NumberSelectOrder::DirectionType;

// The pieces a swap may bring in. NONE and DECORATION are left out, so a swapped tile still shows
// a road.
constexpr std::array<RoadType, 6> kRoads{RoadType::LEFT_RIGHT, RoadType::TOP_BOTTOM, RoadType::LEFT_TOP,
                                         RoadType::LEFT_BOTTOM, RoadType::RIGHT_TOP, RoadType::RIGHT_BOTTOM};

// Cells are stored row by row: with width 4, index 6 is column 2, row 1. The width must not be 0,
// which is why FindRouteFault tests the grid size before it calls this.
glm::ivec2 PointOf(int width, int index) { return {index % width, index / width}; }

// False for scenery and empty cells whatever the step, since they have no openings.
bool Opens(RoadType roadType, glm::ivec2 step) {
    const std::vector<glm::ivec2> sides = Openings(roadType);
    return std::find(sides.begin(), sides.end(), step) != sides.end();
}

// A missing key and a value of the wrong kind give the same error. A number written as 3.0 is
// refused too, because the parser stores it as a float.
int ReadInt(const nlohmann::json& json, const char* key, const std::string& where) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) throw Platform::FormatException(where + ": \"" + key + "\" is not a whole number");
    return MasterJson::ReadValue<int>(*it, where + ": \"" + key + "\"");
}
}  // namespace

std::vector<glm::ivec2> Openings(RoadType roadType) {
    constexpr glm::ivec2 left{-1, 0}, right{1, 0}, top{0, -1}, bottom{0, 1};
    switch (roadType) {
        case RoadType::LEFT_RIGHT: return {left, right};
        case RoadType::TOP_BOTTOM: return {top, bottom};
        case RoadType::LEFT_TOP: return {left, top};
        case RoadType::LEFT_BOTTOM: return {left, bottom};
        case RoadType::RIGHT_TOP: return {right, top};
        case RoadType::RIGHT_BOTTOM: return {right, bottom};
        default: return {};
    }
}

// Only the order of the route is reversed; the start and goal markers stay on their cells. A
// second call would decorate further empty cells and could turn the route back.
JsonMap& JsonMap::ApplyDecoration(bool isReverse) {
    const int n = Sorvel::RandomUtils::Range(1, 4);
    // Pointers into cells stay valid here because nothing is added to or removed from the vector.
    std::vector<JsonMapCell*> empty;
    for (JsonMapCell& cell : cells)
        if (cell.roadType == RoadType::NONE) empty.push_back(&cell);
    // Shuffling and taking the front draws cells without repeats. With two empty cells and n at 3,
    // the loop stops after both.
    Sorvel::EnumerableExtensionMethods::Shuffle(empty);
    for (size_t i = 0; i < empty.size() && i < static_cast<size_t>(n); ++i) empty[i]->roadType = RoadType::DECORATION;
    if (isReverse) std::reverse(orders.begin(), orders.end());
    return *this;
}

// The checks build on each other: the size and index tests come first so that the later ones can
// use a route entry directly as a position in cells. The first fault found is the one returned.
std::string FindRouteFault(const JsonMap& map) {
    if (map.width < 1 || map.height < 1) return "the grid is empty";
    if (static_cast<int>(map.cells.size()) != map.Count()) return "it has " + std::to_string(map.cells.size()) + " cells for a grid of " + std::to_string(map.Count());
    for (int i = 0; i < map.Count(); ++i)
        if (map.cells[static_cast<size_t>(i)].index != i) return "cell " + std::to_string(i) + " says it is cell " + std::to_string(map.cells[static_cast<size_t>(i)].index);
    if (map.orders.size() < 2) return "its route has fewer than two cells";
    // One flag per cell finds a repeated entry in a single pass; the range test has to come before
    // the flag is read.
    std::vector<bool> seen(static_cast<size_t>(map.Count()), false);
    for (int order : map.orders) {
        if (order < 0 || order >= map.Count()) return "its route leaves the grid at " + std::to_string(order);
        if (seen[static_cast<size_t>(order)]) return "its route passes cell " + std::to_string(order) + " twice";
        seen[static_cast<size_t>(order)] = true;
    }
    const JsonMapCell& first = map.cells[static_cast<size_t>(map.orders.front())];
    const JsonMapCell& last = map.cells[static_cast<size_t>(map.orders.back())];
    // Either marker is accepted at either end, so a route may be stored from goal to start.
    if (!first.IsStart() && !first.IsGoal()) return "its route starts on cell " + std::to_string(first.index) + ", which is neither start nor goal";
    if (!last.IsStart() && !last.IsGoal()) return "its route ends on cell " + std::to_string(last.index) + ", which is neither start nor goal";
    for (size_t k = 0; k + 1 < map.orders.size(); ++k) {
        const JsonMapCell& a = map.cells[static_cast<size_t>(map.orders[k])];
        const JsonMapCell& b = map.cells[static_cast<size_t>(map.orders[k + 1])];
        // Comparing columns and rows, not indexes, catches a wrap at the grid's edge: with width
        // 4, cells 3 and 4 are neighbours in the list, but the step is (-3, 1), a distance of 4.
        const glm::ivec2 step = PointOf(map.width, b.index) - PointOf(map.width, a.index);
        if (std::abs(step.x) + std::abs(step.y) != 1) return "its route jumps from cell " + std::to_string(a.index) + " to " + std::to_string(b.index);
        // Both pieces must open on the shared side. From LEFT_RIGHT one step right to LEFT_TOP,
        // the step (1, 0) is an opening of the first and (-1, 0) one of the second, so they join;
        // RIGHT_TOP in second place would not.
        if (!Opens(a.roadType, step) || !Opens(b.roadType, -step))
            return "the roads of cells " + std::to_string(a.index) + " and " + std::to_string(b.index) + " do not join";
    }
    // The route's own steps are joined; the search still has to find the goal over the joined pieces.
    std::vector<bool> reached(static_cast<size_t>(map.Count()), false);
    // A breadth-first search from the route's first cell. Cells are marked when they are queued,
    // so none is queued twice and the loop ends even when the roads form a ring.
    std::deque<int> open{first.index};
    reached[static_cast<size_t>(first.index)] = true;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        const glm::ivec2 p = PointOf(map.width, at);
        for (glm::ivec2 step : Openings(map.cells[static_cast<size_t>(at)].roadType)) {
            const glm::ivec2 q = p + step;
            // This has to precede the index: with width 4, column 4 of row 0 would otherwise come
            // out as cell 4, the start of the next row.
            if (q.x < 0 || q.y < 0 || q.x >= map.width || q.y >= map.height) continue;
            const int next = q.x + q.y * map.width;
            if (reached[static_cast<size_t>(next)] || !Opens(map.cells[static_cast<size_t>(next)].roadType, -step)) continue;
            reached[static_cast<size_t>(next)] = true;
            open.push_back(next);
        }
    }
    if (!reached[static_cast<size_t>(last.index)]) return "no road leads from its start to its goal";
    return {};
}

JsonMap JsonMap::Parse(std::string_view text, const std::string& name) {
    // With exceptions switched off, broken text gives a discarded value, which the test below
    // turns into an error that names the map.
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    const std::string where = "road map " + name;
    if (json.is_discarded() || !json.is_object()) throw Platform::FormatException(where + ": not a JSON object");
    JsonMap map;
    map.width = ReadInt(json, "a", where);
    map.height = ReadInt(json, "b", where);
    auto cells = json.find("c");
    auto orders = json.find("d");
    if (cells == json.end() || !cells->is_array()) throw Platform::FormatException(where + ": \"c\" is not a list of cells");
    if (orders == json.end() || !orders->is_array()) throw Platform::FormatException(where + ": \"d\" is not a route");
    for (const nlohmann::json& c : *cells) {
        if (!c.is_object()) throw Platform::FormatException(where + ": a cell is not an object");
        JsonMapCell cell;
        cell.index = ReadInt(c, "a", where);
        // The piece and the marker may be left out of a cell and then count as 0; its index may
        // not.
        const int road = c.contains("b") ? ReadInt(c, "b", where) : 0;
        const int object = c.contains("c") ? ReadInt(c, "c", where) : 0;
        // Both numbers are checked before the casts, since a cast to an enum accepts values that
        // have no name. The piece test relies on DECORATION being the highest piece number.
        if (road < 0 || road > static_cast<int>(RoadType::DECORATION)) throw Platform::FormatException(where + ": no road piece " + std::to_string(road));
        if (object != 0 && object != static_cast<int>(ObjectType::START) && object != static_cast<int>(ObjectType::GOAL))
            throw Platform::FormatException(where + ": no marker " + std::to_string(object));
        cell.roadType = static_cast<RoadType>(road);
        cell.objectType = static_cast<ObjectType>(object);
        map.cells.push_back(cell);
    }
    for (const nlohmann::json& o : *orders) {
        if (!o.is_number_integer()) throw Platform::FormatException(where + ": a route entry is not a whole number");
        map.orders.push_back(MasterJson::ReadValue<int>(o, where + ": a route entry"));
    }
    // Runs last because it needs the complete cells and route. No map leaves this function without
    // passing it.
    if (const std::string fault = FindRouteFault(map); !fault.empty()) throw Platform::InvalidOperationException(where + ": " + fault);
    return map;
}

// The shown piece is held apart from the cell's own, so a tile can show another piece while the
// map stays unchanged. Only the cell's address is kept, so a temporary cell must not be passed.
JsonMapCellWithSpriteMaster::JsonMapCellWithSpriteMaster(const JsonMapCell& cell, RoadType roadType,
                                                         std::span<const WorkRoadPuzzleSpriteMaster* const> rows)
    : m_cell(&cell), m_roadType(roadType), m_spriteMaster(nullptr), m_rows(rows.begin(), rows.end()) {
    // Picked in the body because m_rows is declared after m_spriteMaster and is therefore not yet
    // filled when m_spriteMaster is initialised.
    m_spriteMaster = Sorvel::EnumerableExtensionMethods::ElementAtRandom(
        m_rows, [roadType](const WorkRoadPuzzleSpriteMaster* row) { return row->GetRoadType() == roadType; }, nullptr);
}

// The static empty string gives the returned reference something lasting to refer to when no row
// was found.
const std::string& JsonMapCellWithSpriteMaster::SpriteName() const {
    static const std::string none;
    return m_spriteMaster ? m_spriteMaster->SpriteName() : none;
}

float JsonMapCellWithSpriteMaster::Angle() const { return m_spriteMaster ? static_cast<float>(m_spriteMaster->Angle()) : 0.0f; }

// The input list stays as it is. Tiles that are not swapped keep the picture already drawn for
// them, so the two lists differ in one tile only.
std::vector<JsonMapCellWithSpriteMaster> JsonMapCellWithSpriteMaster::CreateIncorrect(const std::vector<JsonMapCellWithSpriteMaster>& cells,
                                                                                      std::span<const WorkRoadPuzzleSpriteMaster* const> rows) {
    std::vector<JsonMapCellWithSpriteMaster> copy = cells;
    std::vector<size_t> candidates;
    // Tiles with a start or goal marker are passed over, as are scenery and empty cells.
    for (size_t i = 0; i < copy.size(); ++i)
        if (copy[i].IsRoad() && copy[i].IsMiddle()) candidates.push_back(i);
    if (candidates.empty()) throw Platform::InvalidOperationException("road map: no road tile in the middle of the route to scramble");
    const size_t at = Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
    // Leaving out the current piece makes sure the tile changes: a LEFT_RIGHT tile draws from the
    // five other pieces.
    std::vector<RoadType> others;
    for (RoadType road : kRoads)
        if (road != copy[at].GetRoadType()) others.push_back(road);
    // The whole entry is rebuilt so that a picture row is drawn for the new piece. It still points
    // to the same map cell and keeps its index.
    copy[at] = JsonMapCellWithSpriteMaster(copy[at].Cell(), Sorvel::EnumerableExtensionMethods::ElementAtRandom(others), rows);
    return copy;
}

// Entry i belongs to cell i. Each call draws its pictures anew, so two calls on one map can give
// different looks. The results point into the given vector, which must neither be resized nor
// destroyed while they are used.
std::vector<JsonMapCellWithSpriteMaster> JsonMapCellExtensionMethods::ToJsonMapCellWithSpriteMasters(
    const std::vector<JsonMapCell>& cells, std::span<const WorkRoadPuzzleSpriteMaster* const> rows) {
    std::vector<JsonMapCellWithSpriteMaster> out;
    out.reserve(cells.size());
    for (const JsonMapCell& cell : cells) out.emplace_back(cell, cell.roadType, rows);
    return out;
}

// Rows count downward, so a larger y means DOWN. The x tests come first: (1, 1) to (2, 2) gives
// RIGHT.
NumberSelectOrder::DirectionType RoadPuzzleUtils::GetDirectionType(glm::ivec2 start, glm::ivec2 next) {
    if (next.x < start.x) return Direction::LEFT;
    if (start.x < next.x) return Direction::RIGHT;
    if (start.y < next.y) return Direction::DOWN;
    if (next.y < start.y) return Direction::UP;
    return Direction::NONE;
}

// Takes cell indexes, which need the width of their own map: with width 4, from 5 to 9 is (1, 1)
// to (1, 2), so DOWN.
NumberSelectOrder::DirectionType RoadPuzzleUtils::GetDirectionType(int width, int startOrder, int nextOrder) {
    return GetDirectionType(PointOf(width, startOrder), PointOf(width, nextOrder));
}

// The pointers lead into the given table, which must outlive the result. An unknown group gives an
// empty list.
std::vector<const WorkRoadPuzzleSpriteMaster*> RoadPuzzleUtils::GroupRows(std::span<const WorkRoadPuzzleSpriteMaster> sprites, int groupId) {
    // Filtered here: the stage-file readers link this file without the picture tables' helpers.
    std::vector<const WorkRoadPuzzleSpriteMaster*> out;
    for (const WorkRoadPuzzleSpriteMaster& row : sprites)
        if (row.GroupId() == groupId) out.push_back(&row);
    return out;
}

}  // namespace MyProject::RoadPuzzle

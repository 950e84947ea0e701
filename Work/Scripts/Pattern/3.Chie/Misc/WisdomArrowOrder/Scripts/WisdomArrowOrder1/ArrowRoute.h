#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"

namespace MyProject {

class WorkWisdomArrowOrder1Master;

namespace WisdomArrowOrder1 {

using NumberSelectOrder::DirectionType;

// The moves a route is made of, in the order they are tried before shuffling.
inline constexpr DirectionType MOVES[]{DirectionType::LEFT, DirectionType::RIGHT, DirectionType::UP, DirectionType::DOWN};

struct Route {
    std::vector<DirectionType> moves;
    // The cells walked, the start first: one more than the moves.
    std::vector<glm::ivec2> cells;
};

// A route of `count` moves from `start` that stays on the width x height board and never comes back to a
// cell, found by a depth-first search that backs up from a dead end; none when no such route exists from
// there. `shuffle` orders the moves tried at each cell, so routes vary.
std::optional<Route> FindRoute(int width, int height, glm::ivec2 start, int count, const std::function<void(std::vector<DirectionType>&)>& shuffle);

// The route a task shows: each move drawn at random (`pickAt(n)` gives an index below n) among those that
// stay on the board and reach a new square, an attempt that gets stuck thrown away whole and drawn again;
// none when FindRoute shows that no route exists, so the drawing always ends.
std::optional<Route> DrawRoute(int width, int height, glm::ivec2 start, int count, const std::function<int(int)>& pickAt);

// What keeps a task row from being played ("" when nothing): a route must fit on the board from every cell.
std::string TaskFault(const WorkWisdomArrowOrder1Master& task, int scaleCount);

// Refuses, naming the table and the task, a row that cannot be played.
void CheckTasks(const std::string& tasksPath, std::span<const WorkWisdomArrowOrder1Master> tasks, int scaleCount);

}  // namespace WisdomArrowOrder1
}  // namespace MyProject

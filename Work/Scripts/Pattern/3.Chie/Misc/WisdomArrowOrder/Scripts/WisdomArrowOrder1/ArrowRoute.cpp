/*
 * Finds and draws self-avoiding routes on a board, and checks that task rows allow them. FindRoute
 * answers whether a route exists by exhaustive search with backtracking; DrawRoute asks it first,
 * then draws random walks until one reaches the full length. TaskFault runs the same search from
 * every square, so a row that passes can be played from whichever start is picked. CheckTasks
 * turns the first fault into an exception.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Scripts/WisdomArrowOrder1/ArrowRoute.h"
#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Master/Generated/Scripts/Runtime/WorkWisdomArrowOrder1Master.h"

namespace MyProject::WisdomArrowOrder1 {

namespace {

// State of one search. Between steps, visited is true exactly for the squares in route.cells, and
// cells has one entry more than moves. The shuffle is held by reference, so a Search must not
// outlive the FindRoute call that made it.
struct Search {
    int width, height, count;
    const std::function<void(std::vector<DirectionType>&)>& shuffle;
    std::vector<bool> visited;
    Route route;

    bool OnBoard(glm::ivec2 c) const { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; }
    // Row by row: on a board 3 wide, (1, 2) is 1 + 3 * 2 = 7.
    size_t Index(glm::ivec2 c) const { return static_cast<size_t>(c.x + width * c.y); }

    // Extends the route from its last square. True leaves the finished route in place; false means
    // that everything added below this call has been taken back, so the caller can try its next
    // move. The recursion goes as deep as the number of moves.
    bool Walk(glm::ivec2 at) {
        if (static_cast<int>(route.moves.size()) == count) return true;
        std::vector<DirectionType> tries(std::begin(MOVES), std::end(MOVES));
        if (shuffle) shuffle(tries);
        for (DirectionType move : tries) {
            const glm::ivec2 next = at + NumberSelectOrder::DirectionTypeExtensionMethods::GetVector2Int(move);
            // The board test must come first, since Index is meaningful only for squares on the
            // board.
            if (!OnBoard(next) || visited[Index(next)]) continue;
            visited[Index(next)] = true;
            route.moves.push_back(move);
            route.cells.push_back(next);
            if (Walk(next)) return true;
            // A dead end: back up and try the next way.
            visited[Index(next)] = false;
            route.moves.pop_back();
            route.cells.pop_back();
        }
        return false;
    }
};

}  // namespace

std::optional<Route> FindRoute(int width, int height, glm::ivec2 start, int count, const std::function<void(std::vector<DirectionType>&)>& shuffle) {
    // A count of 0 is allowed and gives a route of the start square alone.
    if (width < 1 || height < 1 || count < 0) return std::nullopt;
    Search search{width, height, count, shuffle, std::vector<bool>(static_cast<size_t>(width * height), false), {}};
    if (!search.OnBoard(start)) return std::nullopt;
    search.visited[search.Index(start)] = true;
    search.route.cells.push_back(start);
    if (!search.Walk(start)) return std::nullopt;
    return search.route;
}

// Each attempt is a fresh walk without backtracking. pickAt must return 0 to n - 1, which is not
// checked, and must vary: one that kept repeating the same stuck walk would never let the loop
// end.
std::optional<Route> DrawRoute(int width, int height, glm::ivec2 start, int count, const std::function<int(int)>& pickAt) {
    if (!FindRoute(width, height, start, count, nullptr)) return std::nullopt;
    const auto onBoard = [&](glm::ivec2 c) { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; };
    for (;;) {
        Route route{{}, {start}};
        for (int i = 0; i < count; ++i) {
            std::vector<DirectionType> open;
            for (DirectionType move : MOVES) {
                const glm::ivec2 next = route.cells.back() + NumberSelectOrder::DirectionTypeExtensionMethods::GetVector2Int(move);
                if (onBoard(next) && std::find(route.cells.begin(), route.cells.end(), next) == route.cells.end()) open.push_back(move);
            }
            // Stuck: on a 3 x 2 board with 5 moves, (0,0) (1,0) (1,1) (2,1) (2,0) has nowhere left
            // to go after 4, so the length test below fails and a new attempt starts.
            if (open.empty()) break;
            const DirectionType move = open[static_cast<size_t>(pickAt(static_cast<int>(open.size())))];
            route.moves.push_back(move);
            route.cells.push_back(route.cells.back() + NumberSelectOrder::DirectionTypeExtensionMethods::GetVector2Int(move));
        }
        if (static_cast<int>(route.moves.size()) == count) return route;
    }
}

std::string TaskFault(const WorkWisdomArrowOrder1Master& task, int scaleCount) {
    const int width = task.Width(), height = task.Height(), count = task.ArrowCount();
    if (width < 1 || height < 2) return "has a board of " + std::to_string(width) + " x " + std::to_string(height) + ", at least 1 x 2";
    // Scales are indexed by height - 2, so 3 scales serve heights 2 to 4.
    if (height - 2 >= scaleCount) return "is " + std::to_string(height) + " rows high, and the screen has no scale for it";
    if (count < 1) return "asks for " + std::to_string(count) + " arrows, at least 1";
    // A route of count moves covers count + 1 squares, the start included. Passing this is not
    // enough: 8 arrows on 3 x 3 pass here, yet the search finds no route from (0, 1).
    if (count >= width * height)
        return "asks for " + std::to_string(count) + " arrows on " + std::to_string(width * height) + " squares: a route visits fewer squares than there are";
    // Every start a task may draw must have a route.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (!FindRoute(width, height, {x, y}, count, nullptr))
                return "has no route of " + std::to_string(count) + " arrows from square (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

void CheckTasks(const std::string& tasksPath, std::span<const WorkWisdomArrowOrder1Master> tasks, int scaleCount) {
    for (const WorkWisdomArrowOrder1Master& task : tasks)
        if (const std::string fault = TaskFault(task, scaleCount); !fault.empty())
            throw MasterDataException(tasksPath + ": task " + std::to_string(task.TaskId()) + " " + fault);
}

}  // namespace MyProject::WisdomArrowOrder1

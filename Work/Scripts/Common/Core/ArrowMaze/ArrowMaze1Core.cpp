/*
 * Builds the arrow maze of one task: SetupAsync loads and checks the master table, draws a grid
 * size from the task's row and turns the generated path numbers into one direction per cell. The
 * arrows are cloned and set up before the shared grid maze core receives them with the grid and
 * the board scale. Colours are picked once per setup and indexed by direction, so cells, entrance
 * and exit agree on them.
 */
#include "Work/Scripts/Common/Core/ArrowMaze/ArrowMaze1Core.h"
#include "Base/Master/ThinkingMazeMaster/Master/Generated/Scripts/Runtime/ThinkingMazeMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ArrowMaze1::Arrow, ArrowMaze1Arrow);
PLATFORM_REGISTER_COMPONENT(ArrowMaze1CoreController, ArrowMaze1CoreController);

namespace {
using Direction = ArrowMaze1Core::DirectionType;
// One colour for each DirectionType value; Directions also uses it as the bound of its random
// direction.
constexpr int kColourCount = 4;
}  // namespace

void ArrowBase::DoOnHit(Platform::Collider2D*) { TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(this); }

void ArrowMaze1::Arrow::Setup(ArrowMaze1Core::DirectionType direction, const std::vector<CommonSpriteColorType>& colours) {
    // The picture points right at 0 degrees and positive angles turn it counter-clockwise, hence
    // 90 for UP and -90 for DOWN.
    float angle = 0;
    switch (direction) {
        case ArrowMaze1Core::DirectionType::LEFT: angle = 180; break;
        case ArrowMaze1Core::DirectionType::UP: angle = 90; break;
        case ArrowMaze1Core::DirectionType::RIGHT: angle = 0; break;
        case ArrowMaze1Core::DirectionType::DOWN: angle = -90; break;
        default: throw Platform::ArgumentOutOfRangeException("directionType");
    }
    // Reached only with one of the four directions, so a rejected value leaves the arrow as it
    // was.
    m_direction = direction;
    Sorvel::ComponentExtensionMethods::SetLocalEulerAngleZ(m_spriteRenderer.Get(), angle);
    // The direction's number is the index into colours; at() throws std::out_of_range when the
    // list is too short for it.
    m_spriteRenderer->SetColor(CommonSpriteColorTypeExtensionMethods::GetStrongColor(colours.at(static_cast<size_t>(direction))));
}

std::vector<Direction> ArrowMaze1CoreController::Directions(const std::vector<int>& numbers, int column, int row) {
    const int c = column, r = row;
    std::vector<Direction> out;
    for (int i = 0; i < c * r; ++i) {
        const int k = numbers[static_cast<size_t>(i)];
        // 0 marks a cell off the path. Its random arrow may also happen to point at a path cell.
        if (k == 0) {
            out.push_back(static_cast<Direction>(Sorvel::RandomUtils::Range(kColourCount)));
            continue;
        }
        // Cells are numbered row by row: in a grid 4 wide, cell 6 is x = 2, y = 1.
        const int x = i % c, y = i / c;
        // The bounds come first, so an edge cell neither reads outside the numbers nor takes the
        // start or end of another row for its neighbour.
        auto holdsNext = [&](int nx, int ny) { return nx >= 0 && ny >= 0 && nx < c && ny < r && numbers[static_cast<size_t>(nx + ny * c)] == k + 1; };
        // The goal has no next cell: it points at the exit.
        Direction way = Direction::RIGHT;
        // UP is y - 1, as row 0 is the top one. With the rows 1 2 and 0 3 the result is RIGHT,
        // DOWN, a random way, RIGHT: cell 3 finds no 4 and keeps the default.
        if (holdsNext(x - 1, y)) way = Direction::LEFT;
        else if (holdsNext(x + 1, y)) way = Direction::RIGHT;
        else if (holdsNext(x, y - 1)) way = Direction::UP;
        else if (holdsNext(x, y + 1)) way = Direction::DOWN;
        out.push_back(way);
    }
    return out;
}

std::vector<CommonSpriteColorType> ArrowMaze1CoreController::PickColours(const std::vector<CommonSpriteColorType>& colorTypes) {
    // Tested before the resize below, which would fill a short list up with zero-valued colours
    // instead of failing.
    if (static_cast<int>(colorTypes.size()) < kColourCount) throw Platform::InvalidOperationException("arrow maze: fewer than four arrow colours");
    std::vector<CommonSpriteColorType> colours = colorTypes;
    // The whole copy is shuffled before it is cut, so colours beyond the fourth can be picked too
    // and the authored list keeps its order.
    Sorvel::EnumerableExtensionMethods::Shuffle(colours);
    colours.resize(kColourCount);
    return colours;
}

void ArrowMaze1CoreController::Validate(const Table& table, const std::string& tableName) {
    // The whole table is checked, not just the task being set up, so a bad row of another task
    // stops the setup as well.
    for (const WorkArrowMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.Columns().empty() || row.Rows().empty()) throw Platform::InvalidOperationException(where + "no grid size to draw");
        for (int c : row.Columns())
            if (c < 2) throw Platform::InvalidOperationException(where + "a grid " + std::to_string(c) + " wide, narrower than an entrance and an exit");
        for (int r : row.Rows())
            if (r < 1) throw Platform::InvalidOperationException(where + "a grid " + std::to_string(r) + " high");
        // Written as a negation so that a NaN scale is refused too.
        if (!(row.Scale() > 0)) throw Platform::InvalidOperationException(where + "a board scale of " + std::to_string(row.Scale()));
    }
}

Platform::Task<> ArrowMaze1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, ArrowBase* arrowSource) {
    const auto table = WorkArrowMaze1Master::LoadTableObject(m_masterTableObject);
    Validate(*table, m_masterTableObject);
    const WorkArrowMaze1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table->All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(m_masterTableObject + ": no task row for task id " + std::to_string(setupData.TaskId()));

    // Width and height are drawn independently, so any pairing of the row's two lists can come up.
    const NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->Columns()),
                                                                             Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->Rows()));
    const std::vector<CommonSpriteColorType> colours = PickColours(m_colorTypes);
    std::vector<ArrowBase*> arrows = GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBaseExtensionMethods::Clone(arrowSource, grid, *m_coreController.Get());
    const std::vector<Direction> directions = Directions(grid.Grid(), grid.Column(), grid.Row());
    // Index i serves both lists, so the clones must come in the grid's cell order.
    for (size_t i = 0; i < arrows.size(); ++i) arrows[i]->Setup(directions[i], colours);

    // A vector of ArrowBase pointers does not convert to one of base class pointers, so the
    // pointers are copied into a new vector.
    co_await m_coreController->SetupAsync(setupData, grid,
                                          std::vector<GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase*>(arrows.begin(), arrows.end()),
                                          row->Scale());
    // Entrance and exit point the way RIGHT arrows do, in their colour.
    const Platform::Color right = CommonSpriteColorTypeExtensionMethods::GetStrongColor(colours[static_cast<size_t>(Direction::RIGHT)]);
    m_firstArrow->SetColor(right);
    m_lastArrow->SetColor(right);
}

}  // namespace MyProject

/*
 * Loads cube stack files and refuses unusable ones with a message that says where the trouble is.
 * Load checks what a stack needs on its own: its id, sizes, layers and side names. CheckTasks
 * loads every stack a task table refers to and adds what depends on the task and screen: palette
 * size, possible sides and distinct wrong views. Errors gain context on the way out, the file
 * first and then the table and task.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/DirectionCubeStack.h"
#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1Master.h"
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/DirectionCubeUtils.h"

namespace MyProject::DirectionCube::DirectionCube1::DirectionCubeStack {

namespace {

// The pattern row has three layer columns, CellsY1 to CellsY3, so a greater Height could not be
// filled.
constexpr int kMaxLayers = 3;

[[noreturn]] void Refuse(const std::string& path, const std::string& what) {
    throw Platform::InvalidOperationException("cube stack " + path + ": " + what);
}

// Writes a view as digits with a slash between rows, for messages: width 2 with cells 1, 0, 2, 2
// becomes 10/22.
std::string Shown(const ChoiceData& view) {
    std::string text;
    for (size_t k = 0; k < view.Cells.size(); ++k) {
        if (k > 0 && view.Width > 0 && k % static_cast<size_t>(view.Width) == 0) text += '/';
        text += std::to_string(view.Cells[k]);
    }
    return text;
}

// The index is not checked; the sides passed in come from ParseDirectionType or are FRONT.
const char* SideName(DirectionType side) {
    static constexpr const char* kNames[]{"FRONT", "BACK", "LEFT", "RIGHT"};
    return kNames[static_cast<int>(side)];
}

// Checks the size of every layer given, also those beyond Height, but refuses the count only when
// it is too small.
void CheckLayers(const WorkDirectionCube1PatternMaster& stack, const std::string& path) {
    DirectionCubeUtils::MakeGridData(stack);  // a short line fails naming its layer
    const std::string* layers[]{&stack.CellsY1(), &stack.CellsY2(), &stack.CellsY3()};
    int given = 0;
    for (int k = 0; k < kMaxLayers; ++k) {
        if (DirectionCubeUtils::IsBlank(*layers[k])) continue;
        const StringSplitResult grid = StringSplitter::Split(*layers[k]);
        if (grid.Array().empty()) continue;
        ++given;
        // Each line of a layer runs along Width and the lines follow Depth, so the grid's height
        // is compared with Depth, not with the stack's Height.
        if (grid.Width() != stack.Width() || grid.Height() != stack.Depth())
            Refuse(path, "layer " + std::to_string(k + 1) + " is " + std::to_string(grid.Width()) + " x " + std::to_string(grid.Height()) +
                             ", not Width x Depth " + std::to_string(stack.Width()) + " x " + std::to_string(stack.Depth()));
    }
    if (given < stack.Height()) Refuse(path, std::to_string(given) + " layers for Height " + std::to_string(stack.Height()));
}

// The sides a task may see the stack from.
std::vector<DirectionType> Sides(const WorkDirectionCube1PatternMaster& stack, const WorkDirectionCube1Master& task) {
    // The same choice StartTask makes: the stack's own sides win over the task's.
    const std::vector<std::string>& names = stack.DirectionTypes().empty() ? task.DirectionTypes() : stack.DirectionTypes();
    std::vector<DirectionType> sides;
    for (const std::string& name : names) sides.push_back(DirectionCubeUtils::ParseDirectionType(name));
    // RandomDirectionType falls back to FRONT for an empty list, so that is the side to check.
    if (sides.empty()) sides.push_back(DirectionType::FRONT);
    return sides;
}

// Builds the views just as the screen will and compares them, so a child is never offered two
// equal answers or a wrong one that is right.
void CheckViews(const WorkDirectionCube1PatternMaster& stack, const GridData& grid, DirectionType side, const StackNeeds& needs,
                const std::string& path) {
    const bool isOneDirection = !stack.DirectionTypes().empty();
    const std::string from = std::string(" seen from ") + SideName(side);
    const ChoiceData right = DirectionCubeUtils::GetCorrectChoiceData(side, grid, stack.Width(), stack.Height(), stack.Depth());
    // The test is on the visible cells: a cube of colour 1 hidden behind another from this side
    // does not count.
    if (needs.paintsColorOne && std::find(right.Cells.begin(), right.Cells.end(), 1) == right.Cells.end())
        Refuse(path, "no cube of colour 1 to paint" + from);
    // Has to come before the loop, since GetIncorrectChoiceData throws a bare index error for a
    // slot past this count.
    if (needs.incorrectChoices > DirectionCubeUtils::IncorrectChoiceCount(isOneDirection))
        Refuse(path, "gives " + std::to_string(DirectionCubeUtils::IncorrectChoiceCount(isOneDirection)) + " wrong views, the screen shows " +
                         std::to_string(needs.incorrectChoices));
    // The true view sits at index 0, so index k is wrong view k and the message below can use it
    // directly.
    std::vector<ChoiceData> shown{right};
    for (int slot = 0; slot < needs.incorrectChoices; ++slot) {
        const ChoiceData wrong = DirectionCubeUtils::GetIncorrectChoiceData(slot, stack, isOneDirection, right, side);
        // A blank column parses to no cells; it is refused here so that the message names the slot
        // and the side.
        if (wrong.Cells.empty()) Refuse(path, "no wrong view for slot " + std::to_string(slot + 1) + from);
        for (size_t k = 0; k < shown.size(); ++k)
            if (shown[k] == wrong)
                Refuse(path, "wrong view " + std::to_string(slot + 1) + " " + Shown(wrong) + " is the same as " +
                                 (k == 0 ? std::string("the true view") : "wrong view " + std::to_string(k)) + from);
        shown.push_back(wrong);
    }
}

}  // namespace

std::string Path(int patternId) {
    char number[16];
    // Pads to three digits without cutting longer ids: 7 gives 007 and 1234 stays 1234.
    std::snprintf(number, sizeof number, "%03d", patternId);
    return std::string("DirectionCube/") + number;
}

// The checks build on each other: one row, then its sizes, then the layers measured against those
// sizes, and last the cubes in them.
WorkDirectionCube1PatternMaster Load(int patternId) {
    const std::string path = Path(patternId);
    const auto file = Platform::Resources::Load<Platform::TextAsset>(path);
    if (!file) throw Platform::InvalidOperationException("no cube stack file " + path);
    std::vector<WorkDirectionCube1PatternMaster> rows;
    try {
        rows = WorkDirectionCube1PatternMaster::ParseTable(file->text(), path);
    } catch (const std::exception& e) {
        // Parser errors of any standard type are turned into the one exception type callers
        // expect, with the file's path added.
        Refuse(path, e.what());
    }
    if (rows.size() != 1) Refuse(path, std::to_string(rows.size()) + " rows, not one");
    const WorkDirectionCube1PatternMaster& stack = rows.front();
    // Catches a file copied to a new number with its old id left inside.
    if (stack.PatternId() != patternId) Refuse(path, "holds stack " + std::to_string(stack.PatternId()));
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(stack.CameraSize() > 0.0f)) Refuse(path, "CameraSize " + std::to_string(stack.CameraSize()));
    if (stack.Width() < 1 || stack.Depth() < 1 || stack.Height() < 1 || stack.Height() > kMaxLayers)
        Refuse(path, "Width " + std::to_string(stack.Width()) + ", Height " + std::to_string(stack.Height()) + ", Depth " +
                         std::to_string(stack.Depth()) + " (1 to 3 layers)");
    try {
        CheckLayers(stack, path);
        for (const std::string& name : stack.DirectionTypes()) DirectionCubeUtils::ParseDirectionType(name);
    } catch (const Platform::InvalidOperationException&) {
        // These already carry the path from Refuse; wrapping them again would name the file twice.
        // This handler must stay ahead of the general one.
        throw;
    } catch (const Platform::Exception& e) {
        Refuse(path, e.what());
    }
    GridData grid = DirectionCubeUtils::MakeGridData(stack);
    // CheckLayers has made sure of at least Height layers, so the resize only trims, and the
    // colour count covers just the layers the scene will show.
    grid.Cells.resize(static_cast<size_t>(stack.Height()));
    if (DirectionCubeUtils::ColorCount(grid) == 0) Refuse(path, "no cube");
    return stack;
}

// Stops at the first problem. Stacks shared by several tasks are loaded and checked again for
// each, because palette and sides may differ.
void CheckTasks(const MasterTableObject<WorkDirectionCube1Master>& tasks, const std::string& tasksName, const StackNeeds& needs) {
    for (const WorkDirectionCube1Master& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        try {
            if (task.PatternIds().empty()) throw Platform::InvalidOperationException("no stack");
            for (const std::string& name : task.DirectionTypes()) DirectionCubeUtils::ParseDirectionType(name);
            const int palette = static_cast<int>(task.IsUsePuzzleColor() ? DirectionCubeUtils::PUZZLE_COLOR_TYPES.size()
                                                                         : DirectionCubeUtils::DEFAULT_COLOR_TYPES.size());
            for (const int id : task.PatternIds()) {
                const WorkDirectionCube1PatternMaster stack = Load(id);
                GridData grid = DirectionCubeUtils::MakeGridData(stack);
                grid.Cells.resize(static_cast<size_t>(stack.Height()));
                const int colors = DirectionCubeUtils::ColorCount(grid);
                // Colours are drawn without repeats from the palette, so the highest cell value
                // must not exceed its size.
                if (colors > palette)
                    Refuse(Path(id), std::to_string(colors) + " colours, the palette has " + std::to_string(palette));
                // The side is drawn at random when the task starts, so each possible one has to
                // pass.
                for (const DirectionType side : Sides(stack, task)) CheckViews(stack, grid, side, needs, Path(id));
            }
        } catch (const Platform::Exception& e) {
            // The prefix goes in front of the inner text, giving for example: task 5: cube stack
            // DirectionCube/012: no cube.
            throw Platform::InvalidOperationException(where + e.what());
        }
    }
}

}  // namespace MyProject::DirectionCube::DirectionCube1::DirectionCubeStack

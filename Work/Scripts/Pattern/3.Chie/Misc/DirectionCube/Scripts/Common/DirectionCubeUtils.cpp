/*
 * Turns the text columns of a stack into number grids and works out what the stack looks like from
 * a side. MakeGridData stacks the layers top first, and GetCorrectChoiceData looks through them to
 * get the true view. The wrong views are not computed but read from the pattern's columns, picked
 * by slot. Directions are used as indices in the order FRONT, BACK, LEFT, RIGHT.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/DirectionCubeUtils.h"
#include <algorithm>
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1PatternMaster.h"
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::DirectionCube::DirectionCube1::DirectionCubeUtils {

namespace {

ChoiceData ParseChoice(const std::string& text) {
    const StringSplitResult grid = StringSplitter::Split(text);
    return ChoiceData{grid.Array(), grid.Width(), grid.Height()};
}

const std::string& IncorrectCells(const WorkDirectionCube1PatternMaster& pattern, DirectionType direction) {
    switch (direction) {
        case DirectionType::FRONT: return pattern.FrontIncorrectCells();
        case DirectionType::BACK: return pattern.BackIncorrectCells();
        case DirectionType::LEFT: return pattern.LeftIncorrectCells();
        case DirectionType::RIGHT: return pattern.RightIncorrectCells();
    }
    throw Platform::ArgumentOutOfRangeException("directionType");
}

}  // namespace

// True for an empty string too, so an unfilled column counts as blank.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

DirectionType ParseDirectionType(const std::string& name) {
    static constexpr std::array<const char*, DIRECTION_COUNT> kNames{"FRONT", "BACK", "LEFT", "RIGHT"};
    // The position in the name list is the enum value, so the two orders must agree. The match is
    // exact, including case.
    for (int k = 0; k < DIRECTION_COUNT; ++k)
        if (name == kNames[static_cast<size_t>(k)]) return static_cast<DirectionType>(k);
    throw Platform::ArgumentException("unknown direction \"" + name + "\"");
}

DirectionType RandomDirectionType(const std::vector<std::string>& names) {
    if (names.empty()) return DirectionType::FRONT;
    return ParseDirectionType(Sorvel::RandomUtils::RandomAt(names));
}

// Blank layers are skipped and the rest close up: with only CellsY1 and CellsY2 filled, Cells[0]
// is CellsY2. The result may therefore hold fewer than three layers, and its size is not checked
// here.
GridData MakeGridData(const WorkDirectionCube1PatternMaster& pattern) {
    GridData grid;
    const std::array<const std::string*, 3> layers{&pattern.CellsY3(), &pattern.CellsY2(), &pattern.CellsY1()};
    for (size_t k = 0; k < layers.size(); ++k) {
        if (IsBlank(*layers[k])) continue;
        try {
            StringSplitResult layer = StringSplitter::Split(*layers[k]);
            if (!layer.Array().empty()) grid.Cells.push_back(layer.Array());
        } catch (const Platform::IndexOutOfRangeException&) {
            // The loop runs from CellsY3 down, so k 0 is reported as layer 3, matching the
            // column's number.
            throw Platform::FormatException("layer " + std::to_string(3 - k) + ": a line shorter than the first");
        }
    }
    return grid;
}

// The highest value, not the number of different ones: cells 1 and 3 give 3. An empty grid gives
// 0.
int ColorCount(const GridData& grid) {
    int count = 0;
    for (const std::vector<int>& layer : grid.Cells)
        for (const int v : layer) count = std::max(count, v);
    return count;
}

// The view has one row per layer, top first, and its columns run from the viewer's left to right.
// The grid needs at least height layers; a missing layer or cell throws through at.
ChoiceData GetCorrectChoiceData(DirectionType directionType, const GridData& sampleGridData, int width, int height, int depth) {
    const bool across = directionType == DirectionType::FRONT || directionType == DirectionType::BACK;
    if (!across && directionType != DirectionType::LEFT && directionType != DirectionType::RIGHT)
        throw Platform::ArgumentOutOfRangeException("directionType");
    ChoiceData view{{}, across ? width : depth, height};
    view.Cells.reserve(static_cast<size_t>(view.Width * height));
    for (int r = 0; r < height; ++r) {
        const std::vector<int>& layer = sampleGridData.Cells.at(static_cast<size_t>(r));
        const auto at = [&](int x, int z) { return layer.at(static_cast<size_t>(z * width + x)); };
        std::vector<int> row(static_cast<size_t>(view.Width), 0);
        for (int c = 0; c < view.Width; ++c) {
            // Walk the line of sight from the viewer into the stack; the first cube met shows.
            const int lineLength = across ? depth : width;
            for (int step = 0; step < lineLength; ++step) {
                int v = 0;
                switch (directionType) {
                    // The last line is nearest the front: with depth 2, column 0 looks at z 1 and
                    // then z 0.
                    case DirectionType::FRONT: v = at(c, depth - 1 - step); break;
                    // From behind, left and right swap, so columns count down from the last x.
                    case DirectionType::BACK: v = at(width - 1 - c, step); break;
                    // The left side looks along x from 0, with the far line z 0 at the viewer's
                    // left.
                    case DirectionType::LEFT: v = at(step, c); break;
                    case DirectionType::RIGHT: v = at(width - 1 - step, depth - 1 - c); break;
                }
                // A line of sight that meets no cube leaves the 0 the row was filled with.
                if (v != 0) {
                    row[static_cast<size_t>(c)] = v;
                    break;
                }
            }
        }
        view.Cells.insert(view.Cells.end(), row.begin(), row.end());
    }
    return view;
}

int IncorrectChoiceCount(bool isOneDirection) { return isOneDirection ? 2 : DIRECTION_COUNT; }

ChoiceData GetIncorrectChoiceData(int index, const WorkDirectionCube1PatternMaster& patternMaster, bool isOneDirection,
                                  const ChoiceData& /*correctChoiceData*/, DirectionType directionType) {
    if (index < 0 || index >= IncorrectChoiceCount(isOneDirection)) throw Platform::ArgumentOutOfRangeException("index");
    // With a fixed direction the FRONT and LEFT columns merely hold the two wrong views, whichever
    // side is asked about.
    if (isOneDirection) return ParseChoice(index == 0 ? patternMaster.FrontIncorrectCells() : patternMaster.LeftIncorrectCells());
    const int own = static_cast<int>(directionType);
    if (own < 0 || own >= DIRECTION_COUNT) throw Platform::ArgumentOutOfRangeException("directionType");
    // Slot 0 the side's own grid, then the other sides in order, skipping it.
    int side = index == 0 ? own : index - 1;
    // Closes the gap left by the side's own grid: for BACK, slots 0 to 3 give BACK, FRONT, LEFT,
    // RIGHT.
    if (index > 0 && side >= own) ++side;
    return ParseChoice(IncorrectCells(patternMaster, static_cast<DirectionType>(side)));
}

}  // namespace MyProject::DirectionCube::DirectionCube1::DirectionCubeUtils

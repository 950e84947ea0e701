/*
 * Works out what a ball grid becomes when the vanishing balls go, makes a wrong variant of the
 * result, and picks the colours. CreateCorrectPattern yields the fallen grid that the wrong-basket
 * methods take as input. AllowedIncorrectTypes filters the kinds that grid can show, and
 * CreateIncorrectPattern draws one of them and edits a copy. TaskFault and ColoursFault report
 * unusable task data as text, with an empty string for no fault. All methods are static and keep
 * no state between calls.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/WisdomFallShapeUtils.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::WisdomFallShape1 {

namespace {

// True for the bottom row or a cell with a ball directly below. The row test comes first, as it
// keeps At from reading below the grid.
bool Supported(const FaceShapeData& grid, int x, int y) { return y == grid.Height() - 1 || grid.At(x, y + 1).Value != 0; }

// Indices of empty cells where a ball could rest. In a column 0, 0, 2 only the middle cell counts,
// since the top one would float.
std::vector<size_t> AddPlaces(const FaceShapeData& grid) {
    std::vector<size_t> out;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            if (grid.At(x, y).Value == 0 && Supported(grid, x, y)) out.push_back(static_cast<size_t>(x + y * grid.Width()));
    return out;
}

// Indices of balls that can go without leaving another one hanging. A ball over a gap is left out
// too: in a column 2, 0, 3 only the 3 qualifies.
std::vector<size_t> RemovePlaces(const FaceShapeData& grid) {
    std::vector<size_t> out;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            if (grid.At(x, y).Value != 0 && Supported(grid, x, y) && (y == 0 || grid.At(x, y - 1).Value == 0))
                out.push_back(static_cast<size_t>(x + y * grid.Width()));
    return out;
}

// The value of every ball, once for each kind of ball: a colour whose ball wears the face counts twice.
std::vector<int> Values(const FaceShapeData& grid) {
    // Keyed by value and face together: cells (2, 0), (2, 0), (2, 1), (3, 0) give 2, 2, 3, so a
    // draw from the list has two entries for value 2.
    std::vector<std::pair<int, int>> seen;
    std::vector<int> out;
    for (const FaceShapeCell& cell : grid.List()) {
        if (cell.Value == 0 || std::find(seen.begin(), seen.end(), std::pair(cell.Value, cell.FaceIndex)) != seen.end()) continue;
        seen.emplace_back(cell.Value, cell.FaceIndex);
        out.push_back(cell.Value);
    }
    return out;
}

bool TwoColours(const std::vector<int>& values) {
    // front() is read only inside the test, which does not run for an empty list, so no values
    // means false.
    return std::any_of(values.begin(), values.end(), [&](int v) { return v != values.front(); });
}

// Draws one cell among those holding value. The value has to occur in cells;
// CreateIncorrectPattern takes it from the same grid.
size_t PlaceOf(const std::vector<FaceShapeCell>& cells, int value) {
    std::vector<size_t> places;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Value == value) places.push_back(i);
    return Sorvel::RandomUtils::RandomAt(places);
}

}  // namespace

FaceShapeData WisdomFallShapeUtils::CreateCorrectPattern(const FaceShapeData& correctShapeData) {
    std::vector<FaceShapeCell> cells = correctShapeData.List();
    const int width = correctShapeData.Width();
    auto at = [&](int x, int y) -> FaceShapeCell& { return cells[static_cast<size_t>(x + y * width)]; };
    // Top down, so a vanishing ball that moved down is met again in its new row.
    for (int y = 0; y < correctShapeData.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            // Rows above y in this column no longer hold a vanishing ball, so the cell that shifts
            // into y needs no second look.
            if (at(x, y).Value != BLUE_NUMBER) continue;
            // Copies from y upwards so that no cell is overwritten before it is read. A column 2,
            // 1, 3, 1 becomes 0, 2, 3, 1 at row 1 and 0, 0, 2, 3 at row 3. Whole cells move, so a
            // face stays with its ball.
            for (int r = y; r > 0; --r) at(x, r) = at(x, r - 1);
            at(x, 0) = FaceShapeCell(0, 0);
        }
    return FaceShapeData(width, correctShapeData.Height(), std::move(cells));
}

std::vector<int> WisdomFallShapeUtils::AllowedIncorrectTypes(const FaceShapeData& correctShapeData, std::span<const int> incorrectTypes) {
    const std::vector<int> values = Values(correctShapeData);
    std::vector<int> out;
    for (int kind : incorrectTypes) {
        bool allowed = false;
        switch (static_cast<IncorrectType>(kind)) {
            // An added ball takes its value from those already in the grid, so a grid without
            // balls cannot use ADD.
            case IncorrectType::ADD: allowed = !values.empty() && !AddPlaces(correctShapeData).empty(); break;
            case IncorrectType::REMOVE: allowed = !RemovePlaces(correctShapeData).empty(); break;
            case IncorrectType::CHANGE: allowed = TwoColours(values); break;
            default: throw Platform::ArgumentOutOfRangeException("incorrect type " + std::to_string(kind) + " is not 1 to 3");
        }
        // A kind listed twice is kept once and gets no extra weight in the later draw.
        if (allowed && std::find(out.begin(), out.end(), kind) == out.end()) out.push_back(kind);
    }
    return out;
}

FaceShapeData WisdomFallShapeUtils::CreateIncorrectPattern(const FaceShapeData& correctShapeData, std::span<const int> incorrectTypes) {
    const std::vector<int> allowed = AllowedIncorrectTypes(correctShapeData, incorrectTypes);
    if (allowed.empty()) throw Platform::InvalidOperationException("no kind of wrong basket among the pattern's fits its fallen balls");
    std::vector<FaceShapeCell> cells = correctShapeData.List();
    const std::vector<int> values = Values(correctShapeData);
    switch (static_cast<IncorrectType>(Sorvel::RandomUtils::RandomAt(allowed))) {
        // Only Value is written; the cell keeps its FaceIndex.
        case IncorrectType::ADD: cells[Sorvel::RandomUtils::RandomAt(AddPlaces(correctShapeData))].Value = Sorvel::RandomUtils::RandomAt(values); break;
        case IncorrectType::REMOVE: cells[Sorvel::RandomUtils::RandomAt(RemovePlaces(correctShapeData))].Value = 0; break;
        case IncorrectType::CHANGE: {
            const int value1 = Sorvel::RandomUtils::RandomAt(values);
            std::vector<int> others;
            // Not empty, because CHANGE is allowed only when the values differ.
            for (int v : values)
                if (v != value1) others.push_back(v);
            const int value2 = Sorvel::RandomUtils::RandomAt(others);
            // The two values differ, so these are two different cells and the swap always changes
            // the grid. Faces travel with their balls.
            std::swap(cells[PlaceOf(cells, value1)], cells[PlaceOf(cells, value2)]);
            break;
        }
    }
    return FaceShapeData(correctShapeData.Width(), correctShapeData.Height(), std::move(cells));
}

std::vector<CommonSpriteColorType> WisdomFallShapeUtils::BallColorTypes(const FaceShapeData& sample, CommonSpriteColorType vanishColorType,
                                                                        std::span<const CommonSpriteColorType> colorTypes) {
    // The count follows the largest value, so a value missing in between still gets a colour. The
    // max keeps a grid without balls at 0 instead of -1.
    const int others = std::max(0, sample.MaxValue() - 1);
    std::vector<CommonSpriteColorType> candidates;
    // With A vanishing and A, B, B, C given, the candidates are B and C, enough for values up to
    // 3.
    for (CommonSpriteColorType type : colorTypes)
        if (type != vanishColorType && std::find(candidates.begin(), candidates.end(), type) == candidates.end()) candidates.push_back(type);
    if (static_cast<int>(candidates.size()) < others)
        throw Platform::InvalidOperationException(std::to_string(others) + " other colours needed, " + std::to_string(candidates.size()) + " given");
    std::vector<CommonSpriteColorType> out{vanishColorType};
    for (CommonSpriteColorType type : Sorvel::EnumerableExtensionMethods::RandomElements(candidates, others)) out.push_back(type);
    return out;
}

bool WisdomFallShapeUtils::HasBallShadow(CommonSpriteColorType type) {
    try {
        // Called only for its exception, which marks a colour without a sphere shadow; the
        // returned code is not used.
        CommonSpriteColorTypeExtensionMethods::GetSphereShadowColorCode(type);
        return CommonSpriteColorMasterTable::FindByColorTypeCanBeNull(type) != nullptr;
    } catch (const Platform::ArgumentOutOfRangeException&) {
        return false;
    }
}

std::string WisdomFallShapeUtils::TaskFault(std::span<const int> patternIds, std::span<const CommonSpriteColorType> colorTypes,
                                            std::span<const CommonSpriteColorType> vanishColorTypes) {
    // The first fault found is returned. An empty colorTypes passes here, and ColoursFault reports
    // it if the sample needs other colours.
    if (patternIds.empty()) return "no pattern to draw";
    if (vanishColorTypes.empty()) return "no vanishing colour";
    for (const auto list : {colorTypes, vanishColorTypes})
        for (CommonSpriteColorType type : list)
            if (!HasBallShadow(type)) return "colour " + std::to_string(static_cast<int>(type)) + " has no ball shadow";
    return {};
}

std::string WisdomFallShapeUtils::ColoursFault(const FaceShapeData& sample, std::span<const CommonSpriteColorType> colorTypes,
                                               std::span<const CommonSpriteColorType> vanishColorTypes) {
    for (CommonSpriteColorType vanish : vanishColorTypes) {
        try {
            // Run only to see whether it throws; the drawn colours are dropped. Each vanishing
            // colour needs its own try because it is taken out of the candidates: for values up to
            // 3 with colours A and B, vanishing C leaves two, but vanishing A leaves one.
            BallColorTypes(sample, vanish, colorTypes);
        } catch (const Platform::InvalidOperationException& e) {
            return std::string("with the vanishing colour ") + std::to_string(static_cast<int>(vanish)) + ": " + e.what();
        }
    }
    return {};
}

}  // namespace MyProject::WisdomFallShape1

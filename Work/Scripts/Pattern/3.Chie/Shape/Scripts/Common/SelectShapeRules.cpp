/*
 * Holds the rules that tie a shape-choosing task's row to what its screen can show. TaskRow loads
 * the table with Check as its validator, and RowNeeds tells Check which demands apply to the
 * calling screen. AskedShape, DistractorPool and Kinds then turn a checked row into the list of
 * cards, relying on the lists that Check has found to be filled. PlainRowsOf supplies the pictures
 * for both the checks and the drawing, so a shape passes only if it has pictures to draw.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/SelectShapeRules.h"
#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedShapeTypes.h"

namespace MyProject::SelectShape {

namespace {
// The order here is the order of the rows from PlainRows, and so of the sprites in
// LoadPlainShapesAsync.
constexpr ShapeType kShapes[]{ShapeType::CIRCLE, ShapeType::TRIANGLE, ShapeType::SQUARE, ShapeType::STAR, ShapeType::HEART};

std::string Shapes(std::span<const ShapeType> shapes) {
    std::string out;
    for (ShapeType s : shapes) out += (out.empty() ? "" : ", ") + std::to_string(static_cast<int>(s));
    return "[" + out + "]";
}

// The message is built before the call even when the check passes, so expressions used in it must
// be valid in either case.
void Require(bool ok, const std::string& where, const std::string& what) {
    if (!ok) throw Platform::InvalidOperationException(where + what);
}
}  // namespace

std::string Where(const std::string& path, int taskId) { return path + " task " + std::to_string(taskId) + ": "; }

void Check(const std::string& path, std::span<const WorkSelectShape1Master> rows, const RowNeeds& needs) {
    Check(path, rows, needs, ShapeSpriteMasterTable::All());
}

void Check(const std::string& path, std::span<const WorkSelectShape1Master> rows, const RowNeeds& needs, std::span<const ShapeSpriteMaster> pictures) {
    // Hides the namespace's function of the same name inside this check, so that each lookup below
    // uses the pictures passed in and not the full table.
    const auto PlainRowsOf = [pictures](ShapeType shape) { return SelectShape::PlainRowsOf(shape, pictures); };
    for (const WorkSelectShape1Master& row : rows) {
        const std::string where = Where(path, row.TaskId());
        // The two tests for empty lists must stay ahead of max_element and min_element, whose
        // results are dereferenced and would point past the end of an empty list.
        Require(!row.CorrectShapeTypes().empty(), where, "no shape to ask");
        Require(!row.TotalCounts().empty(), where, "no count of choices");
        for (ShapeType asked : row.CorrectShapeTypes()) Require(!PlainRowsOf(asked).empty(), where, "no picture of the shape " + std::to_string(static_cast<int>(asked)));
        const int mostTotal = *std::max_element(row.TotalCounts().begin(), row.TotalCounts().end());
        const int leastTotal = *std::min_element(row.TotalCounts().begin(), row.TotalCounts().end());
        // Testing the two extremes covers all counts between them. For a screen that takes 2 to 6,
        // a row with counts {3, 8} fails because of the 8.
        Require(leastTotal >= needs.leastTotal && mostTotal <= needs.maxTotal, where,
                "choices " + std::to_string(leastTotal) + " to " + std::to_string(mostTotal) + ", the screen takes " + std::to_string(needs.leastTotal) +
                    " to " + std::to_string(needs.maxTotal));
        // Measured against the largest count the row can draw: counts {3, 4} with three asked
        // shapes fail, as four pairs would need a fourth.
        if (needs.showsAskedShapes)
            Require(static_cast<int>(row.CorrectShapeTypes().size()) >= mostTotal, where,
                    std::to_string(row.CorrectShapeTypes().size()) + " shapes to show, " + std::to_string(mostTotal) + " pairs need as many");
        int mostCorrect = 1;
        if (needs.correctCounts) {
            Require(!row.CorrectCounts().empty(), where, "no count of right answers");
            mostCorrect = *std::max_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
            const int leastCorrect = *std::min_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
            // Compares the most right answers with the fewest choices, so that any pairing of the
            // two counts works. Right answers {1, 3} with choices {2, 4} are refused, because 3
            // and 2 could be drawn together.
            Require(leastCorrect >= 1 && mostCorrect <= leastTotal, where,
                    "right answers " + std::to_string(leastCorrect) + " to " + std::to_string(mostCorrect) + " among " + std::to_string(leastTotal) + " choices");
        }
        // Screens without a count of right answers are treated as having exactly one.
        const int leastCorrect = needs.correctCounts ? *std::min_element(row.CorrectCounts().begin(), row.CorrectCounts().end()) : 1;
        for (ShapeType asked : row.CorrectShapeTypes()) {
            // Worked out anew for each asked shape, because the asked shape drops out of its own
            // pool. With wrong shapes {star, heart}, asking for star leaves only heart.
            const std::vector<ShapeType> pool = DistractorPool(row, asked);
            const std::string against = " besides the asked shape " + std::to_string(static_cast<int>(asked)) + " in " + Shapes(row.IncorrectShapeTypes());
            Require(static_cast<int>(pool.size()) >= needs.leastDistractors, where,
                    std::to_string(pool.size()) + " distractor shapes" + against + ", the task needs " + std::to_string(needs.leastDistractors));
            // A pool is needed only if some draw has room for a wrong card. With three choices and
            // at least three right answers no card is left over, and an empty pool is accepted.
            if (needs.distractors == RowNeeds::Distractors::pool && mostTotal > leastCorrect)
                Require(!pool.empty(), where, "an empty distractor pool" + against);
            if (needs.askedPictures > 0)
                Require(static_cast<int>(PlainRowsOf(asked).size()) >= needs.askedPictures, where,
                        std::to_string(PlainRowsOf(asked).size()) + " pictures of the shape " + std::to_string(static_cast<int>(asked)) + ", the task needs " +
                            std::to_string(needs.askedPictures) + " (without a right picture it cannot be solved)");
            if (needs.distractorPictures) {
                // Counted over the whole pool, so a shape without pictures is tolerated as long as
                // another one has some. With fewer than two choices there is no wrong card to
                // fill.
                size_t wrongPictures = 0;
                for (ShapeType other : pool) wrongPictures += PlainRowsOf(other).size();
                // Fewer pictures than wrong cards show fewer cards, but one wrong card at least.
                Require(wrongPictures > 0 || mostTotal < 2, where, "no distractor picture" + against);
            }
        }
    }
}

const WorkSelectShape1Master& TaskRow(const WorkMixPatternSetupData& setupData, const RowNeeds& needs) {
    // The lambda holds needs by reference, so it must not be called after this function has
    // returned.
    const auto& table = TaskTable::Load<WorkSelectShape1Master>(
        setupData, [&needs](const std::string& path, std::span<const WorkSelectShape1Master> rows) { Check(path, rows, needs); });
    return TaskTable::TaskRow(table, setupData);
}

// Expects a row that has passed Check, which refuses an empty list of asked shapes.
ShapeType AskedShape(const WorkSelectShape1Master& row) { return UsedShapeTypes::UnusedElementAtRandom(row.CorrectShapeTypes()); }

std::vector<ShapeType> DistractorPool(const WorkSelectShape1Master& row, ShapeType asked) {
    std::vector<ShapeType> pool;
    // Keeps the first occurrence of each shape in the row's order. Asking for circle with {star,
    // NONE, star, circle, heart} gives {star, heart}, so listing a shape twice does not put it in
    // the draw twice.
    for (ShapeType s : row.IncorrectShapeTypes())
        if (s != asked && s != ShapeType::NONE && std::find(pool.begin(), pool.end(), s) == pool.end()) pool.push_back(s);
    return pool;
}

// The right cards come first, the rest are drawn from the pool with repeats, and the shuffle hides
// which is which. One right card of four with the pool {star, heart} may give star, asked, star,
// heart. The pool must not be empty when totalCount exceeds correctCount, and correctCount must
// not be negative.
std::vector<ShapeType> Kinds(ShapeType asked, int correctCount, int totalCount, std::span<const ShapeType> pool) {
    std::vector<ShapeType> kinds(static_cast<size_t>(correctCount), asked);
    for (int i = correctCount; i < totalCount; ++i) kinds.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool));
    Sorvel::EnumerableExtensionMethods::Shuffle(kinds);
    return kinds;
}

std::vector<const ShapeSpriteMaster*> PlainRowsOf(ShapeType shape) { return PlainRowsOf(shape, ShapeSpriteMasterTable::All()); }

// The result points into the span's own rows, so it is valid only as long as that table is. A
// shape without plain pictures gives an empty list.
std::vector<const ShapeSpriteMaster*> PlainRowsOf(ShapeType shape, std::span<const ShapeSpriteMaster> pictures) {
    std::vector<const ShapeSpriteMaster*> out;
    for (const ShapeSpriteMaster& row : pictures)
        if (row.IsPlainShape(shape)) out.push_back(&row);
    return out;
}

std::vector<const ShapeSpriteMaster*> PlainRows() {
    std::vector<const ShapeSpriteMaster*> out;
    for (ShapeType shape : kShapes) {
        const std::vector<const ShapeSpriteMaster*> rows = PlainRowsOf(shape);
        // Throws rather than skipping the shape, since a gap would move the later shapes to wrong
        // positions in the list.
        if (rows.empty()) throw Platform::InvalidOperationException("the shape-sprite table has no plain picture of the shape " + std::to_string(static_cast<int>(shape)));
        out.push_back(rows.front());
    }
    return out;
}

// The sprites are requested in the order of PlainRows, one for each shape, and a missing picture
// throws before any loading starts.
Platform::Task<ShapeSpriteSetting> LoadPlainShapesAsync(const Platform::Component* owner) {
    auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(PlainRows()), owner);
    co_return ShapeSpriteSetting(std::move(sprites));
}

}  // namespace MyProject::SelectShape

/*
 * Draws the raw material of a two by two table: a colour pair for the columns, a shape pair for
 * the rows, and the columns and rows of a shape field. The two constants are function-local
 * statics, so pointers and references into them stay valid between calls. The pairs drawn by
 * GetColorTypes and GetShapeTypes are what GetAllDatas combines into cells.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTableUtils1.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedShapeTypes.h"

namespace MyProject::NumberTable::NumberTableUtils1 {

namespace {
using C = CommonSpriteColorType;
}  // namespace

const std::array<ShapeType, 5>& ALL_SHAPE_TYPES() {
    static const std::array<ShapeType, 5> all{ShapeType::CIRCLE, ShapeType::TRIANGLE, ShapeType::SQUARE, ShapeType::STAR, ShapeType::HEART};
    return all;
}

const std::array<ColorPair, 19>& ALL_COLOR_TYPES_ARRAY() {
    // Pairs that tell apart well side by side; black, pink, brown and grey never take part.
    static const std::array<ColorPair, 19> all{{{C::RED, C::GREEN}, {C::RED, C::BLUE}, {C::RED, C::YELLOW}, {C::RED, C::YELLOW_GREEN},
                                                {C::RED, C::AQUA}, {C::GREEN, C::YELLOW}, {C::GREEN, C::ORANGE}, {C::GREEN, C::PURPLE},
                                                {C::BLUE, C::YELLOW}, {C::BLUE, C::ORANGE}, {C::YELLOW, C::ORANGE}, {C::YELLOW, C::YELLOW_GREEN},
                                                {C::YELLOW, C::AQUA}, {C::YELLOW, C::PURPLE}, {C::ORANGE, C::YELLOW_GREEN}, {C::ORANGE, C::AQUA},
                                                {C::ORANGE, C::PURPLE}, {C::YELLOW_GREEN, C::AQUA}, {C::YELLOW_GREEN, C::PURPLE}}};
    return all;
}

const ColorPair& GetColorTypes() {
    std::vector<const ColorPair*> pairs;
    // The loop variable must stay a reference: the pointers then lead into the static array, and
    // the reference returned below outlives this call.
    for (const ColorPair& pair : ALL_COLOR_TYPES_ARRAY()) pairs.push_back(&pair);
    return *UsedPatternMasters::Get(pairs);
}

ShapePair GetShapeTypes() {
    const std::vector<ShapeType> two = UsedShapeTypes::UnusedElementsAtRandom(ALL_SHAPE_TYPES(), 2);
    return {two[0], two[1]};
}

std::array<CellData, 4> GetAllDatas(const ColorPair& colorTypes, const ShapePair& shapeTypes) {
    std::array<CellData, 4> cells;
    // Row by row: cells 0 and 1 share the first shape, cells 2 and 3 the second, while the colour
    // alternates.
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = {shapeTypes[i / 2], colorTypes[i % 2]};
    return cells;
}

std::pair<int, int> GetBaseShapeLayoutSize(int value) {
    if (value <= 2) return {2, 1};
    // Tries k by k before k + 1 by k, so the sides differ by at most one: 5 fails 2 x 2 and gets
    // {3, 2}, 7 also fails 3 x 2 and gets {3, 3}.
    for (int k = 2;; ++k) {
        if (k * k >= value) return {k, k};
        if ((k + 1) * k >= value) return {k + 1, k};
    }
}

std::pair<int, int> GetShapeLayoutSize(int value) {
    const std::pair<int, int> size = GetBaseShapeLayoutSize(value);
    return Sorvel::RandomUtils::FalseOrTrue() ? size : std::pair<int, int>{size.second, size.first};
}

}  // namespace MyProject::NumberTable::NumberTableUtils1

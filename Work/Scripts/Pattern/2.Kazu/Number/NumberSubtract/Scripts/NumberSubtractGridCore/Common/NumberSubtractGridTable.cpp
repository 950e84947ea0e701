/*
 * Computes a subtraction table and lays it out as a grid with a corner, a top row, a left column
 * and inner cells. Make produces the numbers and Positions the places, both row by row, so index i
 * means the same cell in answerNumbers and in places.inner. LaySquares and PlaceSign use those
 * places, and ReadFormulaAsync speaks the formula of one cell.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGridCore/Common/NumberSubtractGridTable.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGridCore::GridTable {

// The first patterns serve twice: their right numbers head the columns and their left numbers head
// the rows. Patterns 12 − 3 and 15 − 5 in a 2 x 2 table give tops 3 and 5, lefts 12 and 15, and
// answers 9, 7, 12, 10.
Table Make(int column, int row, const std::vector<WorkNumberSubtract1PatternMaster>& patterns) {
    const int count = static_cast<int>(patterns.size());
    // Column and row are each held to the pattern count, not their product, because one pattern
    // can head both a column and a row. The indexing below relies on this check.
    if (column < 1 || row < 1 || column > count || row > count)
        throw Platform::ArgumentException("subtraction grid: a table of " + std::to_string(column) + " x " + std::to_string(row) + " from " +
                                          std::to_string(count) + " patterns");
    Table table;
    table.column = column;
    table.row = row;
    for (int c = 0; c < column; ++c) table.horizontalNumbers.push_back(patterns[static_cast<size_t>(c)].RightNumber());
    for (int r = 0; r < row; ++r) table.verticalNumbers.push_back(patterns[static_cast<size_t>(r)].LeftNumber());
    // Row by row, so the cell at row r and column c gets index r × column + c, which a screen
    // undoes with / and %.
    for (int left : table.verticalNumbers)
        for (int top : table.horizontalNumbers) table.answerNumbers.push_back(left - top);
    return table;
}

// Returns a cell index rather than a value because answers can repeat: in 9, 7, 9 a drawn 9 gives
// the indexes 0 and 2, and one of those is drawn.
int ChooseAskedIndex(const std::vector<int>& answerNumbers) {
    const int value = Sorvel::EnumerableExtensionMethods::ElementAtRandom(answerNumbers);
    std::vector<int> indexes;
    for (size_t i = 0; i < answerNumbers.size(); ++i)
        if (answerNumbers[i] == value) indexes.push_back(static_cast<int>(i));
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(indexes);
}

// The heads add one column and one row. With column 3 and row 2 there are 12 places, 4 to a line:
// 0 is the corner, 1 to 3 the top, 4 and 8 the left, 5 to 7 and 9 to 11 the inner cells.
Places Positions(int column, int row, float spacing) {
    const int squareColumn = column + 1;
    const std::vector<glm::vec2> all = LayoutPositionCalculator::GetPositions(squareColumn * (row + 1), squareColumn, glm::vec2(spacing));
    Places places;
    places.corner = all[0];
    for (int k = 1; k <= column; ++k) places.top.push_back(all[static_cast<size_t>(k)]);
    for (int r = 1; r <= row; ++r) {
        places.left.push_back(all[static_cast<size_t>(r * squareColumn)]);
        for (int c = 1; c <= column; ++c) places.inner.push_back(all[static_cast<size_t>(r * squareColumn + c)]);
    }
    return places;
}

namespace {
void Lay(Platform::SpriteRenderer* source, const std::vector<glm::vec2>& positions, const Platform::Color& color) {
    for (Platform::SpriteRenderer* square : CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, positions)) square->SetColor(color);
}
}  // namespace

void LaySquares(Platform::SpriteRenderer* squareSource, const Places& places, const Colors& colors) {
    // Checked before the first clone, so a template without a square fails with nothing laid out.
    if (!squareSource) throw Platform::InvalidOperationException("subtraction grid: the template has no square");
    Lay(squareSource, {places.corner}, colors.corner);
    Lay(squareSource, places.top, colors.top);
    Lay(squareSource, places.left, colors.left);
    Lay(squareSource, places.inner, colors.inner);
}

void PlaceSign(const Platform::Component* sign, glm::vec2 corner) {
    Platform::Node* node = sign->GetNode();
    // Only x and y move to the corner; the sign keeps its own z.
    const glm::vec3 at = node->LocalPosition();
    node->SetLocalPosition({corner.x, corner.y, at.z});
}

void ShowNumber(Platform::TextMesh* text, int number) { Sorvel::TextExtensionMethods::SetText(text, number); }
void ShowNumber(ClickableCharacterText* text, int number) { text->SetText(number); }

// Each part starts only after the call before it has completed, in the order left, minus, top,
// equals. The answer is left to the caller.
Platform::Task<> ReadFormulaAsync(const Platform::Component* left, int leftNumber, const Platform::Component* sign, const Platform::Component* top,
                                  int topNumber, const Platform::Component* equal) {
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(left, leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sign, WorkTexts::Shipped("formula.minus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(top, topNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(equal, WorkTexts::Shipped("formula.equal").voice);
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGridCore::GridTable

/*
 * Computes the numbers of a grid table, works out where its squares go, and puts both on the
 * screen. Make fills the cells and Positions splits the layout in the same row-major order, so one
 * index names a cell's number, its place and its text. The laying and showing functions are the
 * steps Build strings together. ReadFormulaAsync comes later, when a cell's formula is read aloud.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridTable.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberGrid::GridTable {

// The match is exact and case-sensitive; an empty name throws like an unknown one.
Sign SignNamed(const std::string& name) {
    if (name == "minus") return Sign::Minus;
    if (name == "plus") return Sign::Plus;
    throw Platform::ArgumentException("number grid: no sign \"" + name + "\"");
}

Table Make(int column, int row, const std::vector<int>& tops, const std::vector<int>& lefts, Sign sign) {
    // Checked before the copies below, which would otherwise read past the end of a list that is
    // too short. Longer lists are fine: their extra numbers are ignored.
    if (column < 1 || row < 1 || column > static_cast<int>(tops.size()) || row > static_cast<int>(lefts.size()))
        throw Platform::ArgumentException("number grid: a table of " + std::to_string(column) + " x " + std::to_string(row) + " from " +
                                          std::to_string(tops.size()) + " top and " + std::to_string(lefts.size()) + " left numbers");
    Table table;
    table.column = column;
    table.row = row;
    table.sign = sign;
    table.horizontalNumbers.assign(tops.begin(), tops.begin() + column);
    table.verticalNumbers.assign(lefts.begin(), lefts.begin() + row);
    // Left numbers form the outer loop because LeftNumberOf and TopNumberOf divide the index by
    // the column count. Minus with tops 1, 2 and lefts 5, 6 gives 4, 3, 5, 4; index 2 leads back
    // to left 6 and top 1.
    for (int left : table.verticalNumbers)
        for (int top : table.horizontalNumbers) table.answerNumbers.push_back(sign == Sign::Plus ? left + top : left - top);
    return table;
}

// A 2 x 2 table takes 9 squares, three to a line: the corner is 0, the top 1 and 2, the left 3 and
// 6, the inner cells 4, 5, 7 and 8.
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
    if (!squareSource) throw Platform::InvalidOperationException("number grid: the template has no square");
    Lay(squareSource, {places.corner}, colors.corner);
    Lay(squareSource, places.top, colors.top);
    Lay(squareSource, places.left, colors.left);
    Lay(squareSource, places.inner, colors.inner);
}

// The corner is written as a local position, so it is taken relative to the sign's parent.
void PlaceSign(const Platform::Component* sign, glm::vec2 corner) {
    Platform::Node* node = sign->GetNode();
    const glm::vec3 at = node->LocalPosition();
    node->SetLocalPosition({corner.x, corner.y, at.z});
}

namespace {
// Anything but Plus gets the minus word, as it gets subtraction in Make; a third sign would need a
// branch in both.
const char* SignKey(Sign sign) { return sign == Sign::Plus ? "formula.plus" : "formula.minus"; }
}  // namespace

void ShowSign(Platform::TextMesh* sign, const std::string& text) {
    if (!text.empty()) sign->SetText(text);
}

std::string SignVoice(Sign sign) { return WorkTexts::Shipped(SignKey(sign)).voice; }

// The two overloads let the Build template show numbers on either text type with the same call.
void ShowNumber(Platform::TextMesh* text, int number) { Sorvel::TextExtensionMethods::SetText(text, number); }
void ShowNumber(ClickableCharacterText* text, int number) { text->SetText(number); }

// The components are bare pointers used again after each wait, so they must outlive the whole
// reading.
Platform::Task<> ReadFormulaAsync(const Platform::Component* left, int leftNumber, const Platform::Component* sign, Sign kind,
                                  const Platform::Component* top, int topNumber, const Platform::Component* equal) {
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(left, leftNumber);
    // Held in a local so that the string lives in the coroutine while the sign's hop is awaited.
    const std::string signVoice = SignVoice(kind);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sign, signVoice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(top, topNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(equal, WorkTexts::Shipped("formula.equal").voice);
}

}  // namespace MyProject::NumberGrid::GridTable

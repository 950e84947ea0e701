#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace Platform {
class Component;
}

namespace Platform {
class TextMesh;
}

namespace MyProject {
class ClickableCharacterText;
}

// The table the grid screens of the adding and the taking-away works show: the sign in the corner,
// numbers along the top and down the left, every inner cell its row's left number and its column's
// top number put together by the sign (answer index r * column + c, row-major).
namespace MyProject::NumberGrid::GridTable {

enum class Sign { Minus, Plus };

// The sign a row names ("minus" or "plus" of its "sign" choice).
Sign SignNamed(const std::string& name);

struct Table {
    int column = 0;
    int row = 0;
    Sign sign = Sign::Minus;
    std::vector<int> horizontalNumbers;
    std::vector<int> verticalNumbers;
    std::vector<int> answerNumbers;
    int LeftNumberOf(int answerIndex) const { return verticalNumbers.at(static_cast<size_t>(answerIndex / column)); }
    int TopNumberOf(int answerIndex) const { return horizontalNumbers.at(static_cast<size_t>(answerIndex % column)); }
};

// The first `column` top numbers and the first `row` left numbers. ArgumentException when either count
// is below 1 or above the numbers passed.
Table Make(int column, int row, const std::vector<int>& tops, const std::vector<int>& lefts, Sign sign);

// Positions of the (column + 1) x (row + 1) squares, centred, row by row from the top; split into
// the corner (index 0), the top row, the left column and the inner cells in answer-index order.
struct Places {
    glm::vec2 corner{0.0f};
    std::vector<glm::vec2> top;
    std::vector<glm::vec2> left;
    std::vector<glm::vec2> inner;
};
Places Positions(int column, int row, float spacing);

struct Colors {
    Platform::Color corner;
    Platform::Color top;
    Platform::Color left;
    Platform::Color inner;
};
// One coloured copy of the square source per square, under the source's parent.
void LaySquares(Platform::SpriteRenderer* squareSource, const Places& places, const Colors& colors);
// The sign text moves onto the corner (its z kept).
void PlaceSign(const Platform::Component* sign, glm::vec2 corner);

template <class Text>
struct Texts {
    std::vector<Text*> top;
    std::vector<Text*> left;
    std::vector<Text*> inner;
};
// Copies of the number source on the top, left and inner places, under the source's parent.
template <class Text>
Texts<Text> LayTexts(Text* source, const Places& places) {
    Texts<Text> texts;
    texts.top = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, places.top);
    texts.left = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, places.left);
    texts.inner = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, places.inner);
    return texts;
}

void ShowNumber(Platform::TextMesh* text, int number);
void ShowNumber(ClickableCharacterText* text, int number);

struct Sources {
    Platform::SpriteRenderer* square = nullptr;
    Platform::TextMesh* sign = nullptr;
    std::string signText;  // the row's character for the sign; empty keeps the template's
    float spacing = 1.9375f;
    Colors colors;
};
template <class Text>
struct Built {
    Table table;
    Places places;
    Texts<Text> texts;
};
// The sign text shows the row's character; an empty one keeps the template's.
void ShowSign(Platform::TextMesh* sign, const std::string& text);
// The spoken sign: the shared formula word.
std::string SignVoice(Sign sign);

// The whole table: squares, the sign on the corner and every heading and cell showing its number.
template <class Text>
Built<Text> Build(const Table& table, const Sources& sources, Text* numberSource) {
    Built<Text> built;
    built.table = table;
    const int column = table.column, row = table.row;
    built.places = Positions(column, row, sources.spacing);
    LaySquares(sources.square, built.places, sources.colors);
    PlaceSign(sources.sign, built.places.corner);
    ShowSign(sources.sign, sources.signText);
    built.texts = LayTexts(numberSource, built.places);
    for (size_t i = 0; i < built.texts.top.size(); ++i) ShowNumber(built.texts.top[i], built.table.horizontalNumbers[i]);
    for (size_t i = 0; i < built.texts.left.size(); ++i) ShowNumber(built.texts.left[i], built.table.verticalNumbers[i]);
    for (size_t i = 0; i < built.texts.inner.size(); ++i) ShowNumber(built.texts.inner[i], built.table.answerNumbers[i]);
    return built;
}

// The formula of an answered cell read aloud, each step awaited: its left number, the sign, its top
// number and the equals sign, each hopping while its voice plays.
Platform::Task<> ReadFormulaAsync(const Platform::Component* left, int leftNumber, const Platform::Component* sign, Sign kind,
                                  const Platform::Component* top, int topNumber, const Platform::Component* equal);
// The same for inner cell i of a built table.
template <class Text>
Platform::Task<> ReadCellFormulaAsync(const Built<Text>& built, int i, const Platform::Component* sign, const Platform::Component* equal) {
    const int column = built.table.column;
    return ReadFormulaAsync(built.texts.left.at(static_cast<size_t>(i / column)), built.table.LeftNumberOf(i), sign, built.table.sign,
                            built.texts.top.at(static_cast<size_t>(i % column)), built.table.TopNumberOf(i), equal);
}

}  // namespace MyProject::NumberGrid::GridTable

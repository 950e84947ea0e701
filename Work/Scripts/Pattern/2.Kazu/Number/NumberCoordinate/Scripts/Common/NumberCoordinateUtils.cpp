/*
 * Supplies the pieces from which a labelled coordinate table is built and read out: label lists
 * chosen by coordinate type, cell indexes, positions and position text. A type's name gives the
 * row labels first and the column labels second, and the title case and the position text keep
 * that order. Cells run row by row, so one index finds both a cell and its position.
 * PlayCorrectAsync is the one coroutine here; it takes labels that are already built and voices
 * them in turn.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberCoordinate::NumberCoordinateUtils {

const std::vector<std::string>& NumberCharacters() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid for callers that hold it. There are nine digits against ten characters in each kana
    // list, so an axis labelled this way can name at most nine columns or rows.
    static const std::vector<std::string> labels = Sorvel::StringExtensionMethods::SplitByOneCharacter("123456789");
    return labels;
}
const std::vector<std::string>& HiraganaCharacters() {
    static const std::vector<std::string> labels = Sorvel::StringExtensionMethods::SplitByOneCharacter("あいうえおかきくけこ");
    return labels;
}
const std::vector<std::string>& KatakanaCharacters() {
    static const std::vector<std::string> labels = Sorvel::StringExtensionMethods::SplitByOneCharacter("アイウエオカキクケコ");
    return labels;
}

// The second word of the type names the columns: HIRAGANA_NUMBER gives the digits here and the
// hiragana in GetVerticalCharacters. A new type needs a case here, in GetVerticalCharacters and in
// TitleCase, since each throws on a value it does not list.
const std::vector<std::string>& GetHorizontalCharacters(CoordinateType type) {
    switch (type) {
        case CoordinateType::HIRAGANA_NUMBER:
        case CoordinateType::KATAKANA_NUMBER: return NumberCharacters();
        case CoordinateType::NUMBER_HIRAGANA:
        case CoordinateType::KATAKANA_HIRAGANA: return HiraganaCharacters();
        case CoordinateType::NUMBER_KATAKANA:
        case CoordinateType::HIRAGANA_KATAKANA: return KatakanaCharacters();
        default: throw Platform::NotImplementedException("no column labels for coordinate type " + std::to_string(static_cast<int>(type)));
    }
}

const std::vector<std::string>& GetVerticalCharacters(CoordinateType type) {
    switch (type) {
        case CoordinateType::HIRAGANA_NUMBER:
        case CoordinateType::HIRAGANA_KATAKANA: return HiraganaCharacters();
        case CoordinateType::NUMBER_HIRAGANA:
        case CoordinateType::NUMBER_KATAKANA: return NumberCharacters();
        case CoordinateType::KATAKANA_NUMBER:
        case CoordinateType::KATAKANA_HIRAGANA: return KatakanaCharacters();
        default: throw Platform::NotImplementedException("no row labels for coordinate type " + std::to_string(static_cast<int>(type)));
    }
}

std::string TitleCase(CoordinateType type) {
    switch (type) {
        case CoordinateType::HIRAGANA_NUMBER: return "hiragana_number";
        case CoordinateType::NUMBER_HIRAGANA: return "number_hiragana";
        case CoordinateType::KATAKANA_NUMBER: return "katakana_number";
        case CoordinateType::NUMBER_KATAKANA: return "number_katakana";
        case CoordinateType::HIRAGANA_KATAKANA: return "hiragana_katakana";
        case CoordinateType::KATAKANA_HIRAGANA: return "katakana_hiragana";
        default: throw Platform::NotImplementedException("no title for coordinate type " + std::to_string(static_cast<int>(type)));
    }
}

std::vector<TableIndex> GetCellIndexes(int cellCount, int tableColumn) {
    std::vector<TableIndex> out;
    // A count of zero or less gives an empty list. The column count goes into each index because
    // the flat number alone cannot tell the cell's place: with 4 columns, index 6 is column 2, row
    // 1.
    for (int i = 0; i < cellCount; ++i) out.emplace_back(i, tableColumn);
    return out;
}

// Both labels are plain strings, so swapped arguments would still compile and would name a
// different cell.
std::string GetPositionText(const std::string& verticalCharacter, const std::string& horizontalCharacter) {
    return "（ " + verticalCharacter + " , " + horizontalCharacter + " ）";
}
std::string GetPositionText(const std::string& verticalCharacter, int horizontalCharacter) {
    return GetPositionText(verticalCharacter, std::to_string(horizontalCharacter));
}

TableLayout GetLayout(const TableSize& size, float layoutSpacing) {
    namespace V = Sorvel::Vector2ExtensionMethods;
    TableLayout layout;
    layout.cells = LayoutPositionCalculator::GetPositions(size.CellCount(), size.Column(), layoutSpacing);
    layout.columnAxis = LayoutPositionCalculator::GetPositions(size.Column(), layoutSpacing);
    layout.rowAxis = LayoutPositionCalculator::GetPositions(size.Row(), 1, layoutSpacing);
    // Only y is replaced, so each label keeps its column's x. With 3 columns, 2 rows and spacing
    // 1, the cells span x -1 to 1 and y -0.5 to 0.5, which puts the column labels at y 1.5 and the
    // row labels at x -2.
    layout.columnLabels = V::WithY(layout.columnAxis, V::MaxY(layout.cells) + layoutSpacing);
    layout.rowLabels = V::WithX(layout.rowAxis, V::MinX(layout.cells) - layoutSpacing);
    return layout;
}

// The names are taken by value so that the coroutine owns them across its waits; the component,
// player and texts are plain pointers that must outlive the read-out.
Platform::Task<> PlayCorrectAsync(const Platform::Component* component, IWorkVoicePlayer* workVoicePlayer, Platform::TextMesh* verticalCharacterText,
                                  Platform::TextMesh* horizontalCharacterText, std::vector<std::string> voiceFileNames) {
    // voiceFileNames: the row label's, the word between, the column label's; an empty name has no voice.
    const std::vector<Platform::TextMesh*> hops{verticalCharacterText, nullptr, horizontalCharacterText};
    // Stops at the shorter list: names beyond the third are ignored, and with fewer than three the
    // later labels do not hop.
    for (size_t i = 0; i < voiceFileNames.size() && i < hops.size(); ++i) {
        // The hop is started and not awaited, so it runs along with the voice. The middle slot is
        // null because the word between has no label to move.
        if (hops[i]) TweenJumpOneShotExtensionMethods::PlayJumpOneShot(hops[i]);
        if (!voiceFileNames[i].empty()) {
            Platform::Task<float> voice = workVoicePlayer->PlayAsync(voiceFileNames[i]);
            co_await voice;
        }
        // The pause follows each slot, even one with no voice, so a silent label still gets its
        // time before the next one.
        co_await WorkMixConst::DelayCorrectSecondsShort(component);
    }
}

}  // namespace MyProject::NumberCoordinate::NumberCoordinateUtils

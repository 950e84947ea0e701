#pragma once
#include <string>

namespace MyProject {
class CommonSpriteMaster;
}

namespace MyProject::ConnectTheDots {

// How the dots are labelled; the stored values are those of the mission rows.
enum class MarkerSerialNumberType { NONE = 0, NUMBER = 1, HIRAGANA = 2, KATAKANA = 3 };

namespace WorkConnectTheDotsUtils {

// Decimal digits, or the number-th kana (empty outside 1..81). Platform::ArgumentOutOfRangeException
// naming "serialNumberType" for any other type, NONE included.
std::string GetDisplayText(MarkerSerialNumberType serialNumberType, int number);
// The format with "{0}" replaced by the first dot's label (number startNumberOffset + 1); katakana
// labels share the kana format. Platform::ArgumentOutOfRangeException naming "type" for any other type.
std::string GetTitleText(MarkerSerialNumberType type, int startNumberOffset, const std::string& numberFormat, const std::string& kanaFormat);

// The finished picture's name: its katakana name for katakana labels when it has one, else its name.
const std::string& GetAnswerName(const CommonSpriteMaster& picture, MarkerSerialNumberType type);

// Draw orders for a picture of markerCount dots: lower numbers above higher ones, every line above
// every dot, every small badge above every line.
inline int MarkerSortingOrder(int markerCount, int number) { return markerCount - number; }
inline int LineSortingOrder(int markerCount) { return markerCount + 1; }
inline int BadgeSortingOrder(int markerCount, int number) { return 2 * markerCount - number + 2; }

}  // namespace WorkConnectTheDotsUtils
}  // namespace MyProject::ConnectTheDots

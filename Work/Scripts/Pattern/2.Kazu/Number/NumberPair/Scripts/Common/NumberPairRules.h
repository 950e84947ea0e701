#pragma once
#include <array>
#include <string>
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

// Which drops the combination screens accept, so that every accepted state can still be finished,
// and the row checks of the family.
namespace MyProject::NumberPair::NumberPairRules {

// Two panels of two places (tens, ones); -1 for an empty place.
using DigitPanels = std::array<std::array<int, 2>, 2>;
inline constexpr int kEmptyDigit = -1;

// digit onto place k of panel p: no panel holds it in that place, p holds it nowhere, and as the second
// drop the place diagonally opposite is empty or holds it (else the last two cards could not go).
bool AcceptsDigit(const DigitPanels& panels, int p, int k, int digit);

// Panels of two picture ids; "" for an empty place.
using PicturePanels = std::vector<std::array<std::string, 2>>;

// id onto place k of panel p: always while the panel keeps an empty place; the drop that fills it
// only when it makes a pair of two different pictures no other panel holds, in either order.
bool AcceptsPicture(const PicturePanels& panels, int p, int k, const std::string& id);

// The digits the slots take, left to right: largest or smallest number first.
std::vector<int> AnswerDigits(std::vector<int> digits, bool isLargest);
int NumberOf(const std::vector<int>& digits);

// The row's digits to draw from ("digits"), checked once a scene: at least `count` distinct digits of
// 1-9 (a card of 0 could stand first). InvalidOperationException naming the row.
const std::vector<int>& Digits(const WorkMixPatternSetupData& setupData, int count);

// The pictures of a category the picture screen can show: one per sprite group, each carrying both
// the work-number and the small-width flags.
std::vector<const CommonSpriteMaster*> PicturesOf(int categoryId);
// The row's categories ("categories"), checked once a scene: each with at least `count` pictures.
const std::vector<int>& Categories(const WorkMixPatternSetupData& setupData, int count);

}  // namespace MyProject::NumberPair::NumberPairRules

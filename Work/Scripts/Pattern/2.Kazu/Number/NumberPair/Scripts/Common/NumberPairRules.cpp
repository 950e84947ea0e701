/*
 * Decides whether a dropped card may stay, and draws and checks the data the screens are built
 * from. The two Accepts functions only read the board they are given; the caller records the drop
 * afterwards, so each call must see the board as it was before the drop. The row readers throw on
 * bad data during setup, before a card can be dragged.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPair/Scripts/Common/NumberPairRules.h"
#include <algorithm>
#include <functional>
#include <set>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberPair::NumberPairRules {

bool AcceptsDigit(const DigitPanels& panels, int p, int k, int digit) {
    const auto& panel = panels.at(static_cast<size_t>(p));
    // The checked access also rejects a bad k before the loop below indexes by it unchecked.
    if (panel.at(static_cast<size_t>(k)) != kEmptyDigit) return false;
    for (const auto& other : panels)
        if (other[static_cast<size_t>(k)] == digit) return false;
    if (std::find(panel.begin(), panel.end(), digit) != panel.end()) return false;
    int filled = 0;
    for (const auto& other : panels) filled += static_cast<int>(std::count_if(other.begin(), other.end(), [](int d) { return d != kEmptyDigit; }));
    // Only the second drop can lead to a dead end. With cards 3, 3, 5, 5 and a 3 on panel 0's
    // tens, a 5 on panel 1's ones would leave a 3 and a 5 that fit neither open place: panel 0
    // already has a 3 and the ones already have a 5. The place diagonal to the drop holds 3, not
    // 5, so it is refused.
    if (filled == 1) {
        const int opposite = panels.at(static_cast<size_t>(1 - p)).at(static_cast<size_t>(1 - k));
        if (opposite != kEmptyDigit && opposite != digit) return false;
    }
    return true;
}

bool AcceptsPicture(const PicturePanels& panels, int p, int k, const std::string& id) {
    // Tries the drop on a copy, so a refusal leaves the board untouched.
    std::array<std::string, 2> trial = panels.at(static_cast<size_t>(p));
    if (!trial.at(static_cast<size_t>(k)).empty()) return false;
    trial[static_cast<size_t>(k)] = id;
    if (trial[0].empty() || trial[1].empty()) return true;
    if (trial[0] == trial[1]) return false;
    // Sorting both sides makes "a","b" and "b","a" the same pair. A panel with fewer than two
    // pictures gives a shorter list, so it never matches.
    std::array<std::string, 2> sorted = trial;
    std::sort(sorted.begin(), sorted.end());
    for (size_t q = 0; q < panels.size(); ++q) {
        if (q == static_cast<size_t>(p)) continue;
        std::vector<std::string> present;
        for (const std::string& other : panels[q])
            if (!other.empty()) present.push_back(other);
        std::sort(present.begin(), present.end());
        if (present == std::vector<std::string>(sorted.begin(), sorted.end())) return false;
    }
    return true;
}

std::vector<int> AnswerDigits(std::vector<int> digits, bool isLargest) {
    if (isLargest) std::sort(digits.begin(), digits.end(), std::greater<int>());
    else std::sort(digits.begin(), digits.end());
    return digits;
}

int NumberOf(const std::vector<int>& digits) {
    int number = 0;
    // Digits 7, 5, 3 build up as 7, 75, 753; an empty list gives 0.
    for (int digit : digits) number = number * 10 + digit;
    return number;
}

const std::vector<int>& Digits(const WorkMixPatternSetupData& setupData, int count) {
    const std::vector<int>& digits = setupData.Row().Ints("digits");
    setupData.Tables().CheckOnce([&] {
        const std::set<int> distinct(digits.begin(), digits.end());
        const bool inRange = std::all_of(digits.begin(), digits.end(), [](int d) { return d >= 1 && d <= 9; });
        // A repeat fails even when enough distinct digits remain: 1, 2, 2, 3 with a count of 3 has
        // three distinct digits among four entries, so it throws.
        if (!inRange || static_cast<int>(distinct.size()) < count || distinct.size() != digits.size())
            throw Platform::InvalidOperationException(setupData.Row().Id() + ": digits must be at least " + std::to_string(count) +
                                                      " distinct digits of 1-9");
    });
    return digits;
}

std::vector<const CommonSpriteMaster*> PicturesOf(int categoryId) {
    std::vector<const CommonSpriteMaster*> pictures;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (picture->SpriteCategoryId() == categoryId && picture->IsUseWorkNumber() && picture->IsSmallWidth()) pictures.push_back(picture);
    return pictures;
}

const std::vector<int>& Categories(const WorkMixPatternSetupData& setupData, int count) {
    const std::vector<int>& categories = setupData.Row().Ints("categories");
    setupData.Tables().CheckOnce([&] {
        // An empty list would pass the loop below without a check, and leave nothing to draw a
        // category from.
        if (categories.empty()) throw Platform::InvalidOperationException(setupData.Row().Id() + ": no picture categories");
        for (int category : categories)
            if (static_cast<int>(PicturesOf(category).size()) < count)
                throw Platform::InvalidOperationException(setupData.Row().Id() + ": picture category " + std::to_string(category) + " has fewer than " +
                                                          std::to_string(count) + " pictures for the cards");
    });
    return categories;
}

}  // namespace MyProject::NumberPair::NumberPairRules

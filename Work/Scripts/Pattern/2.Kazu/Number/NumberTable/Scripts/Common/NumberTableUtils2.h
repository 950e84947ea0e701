#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>
#include "Platform/Core/Color.h"

namespace MyProject {
class CommonSpriteMainColorMaster;
class WorkNumberTable2Master;
}  // namespace MyProject

namespace MyProject::NumberTable {

// What the fruit tables share: the fruits they show and how a total splits into the counts of two
// fruits. The draws never loop: the splits a row allows are listed first, and a total without one
// fails naming it.
class NumberTableUtils2 final {
public:
    NumberTableUtils2() = delete;

    // The picture ids of the five fruits, in the order of the catalogue.
    static const std::vector<std::string>& CommonSpriteIds();

    // The first parts a of the splits (T - a, a) the draw may give: from T - M to M when T > M (no
    // part above M), else from 1 to T - 2; without canSame, not the half.
    static std::vector<int> FruitSplits(int fruitTotalCount, int fruitMaxCount, bool canSame);
    // How many of each of two fruits, in random order; InvalidOperationException naming the total when
    // it has no split.
    static std::pair<int, int> GetFruitCounts(int fruitTotalCount, int fruitMaxCount, bool canSame);

    // The main colour of a fruit picture: the first row with its id; InvalidOperationException naming
    // the table and the id when there is none.
    static Platform::Color MainColor(const std::string& table, std::span<const CommonSpriteMainColorMaster> rows, const std::string& commonSpriteId);
};

// The number questions' three keys: the answer and two others from answer - 2 to answer + 2, above 1 and
// below the row's MaxCount (a count) or below 9 (a difference).
inline constexpr int kChoiceRange = 5;
inline constexpr int kChoiceCount = 3;
inline constexpr int kDifferenceChoiceMax = 9;

// What a fruit table asks of its task rows, checked once a work scene.
struct FruitRowRule {
    enum class Choices {
        None,        // no number buttons
        Count,       // three buttons around the count of one fruit, between 1 and the row's MaxCount
        Difference,  // three buttons around the difference, between 1 and 9
    };
    bool canSame = true;
    Choices choices = Choices::None;
};

// Why the row cannot be played under the rule, or empty.
std::string FruitRowFault(const WorkNumberTable2Master& row, FruitRowRule rule);
// MasterDataException naming the table and the row of the first fault.
void CheckFruitRows(const std::string& table, std::span<const WorkNumberTable2Master> rows, FruitRowRule rule);

}  // namespace MyProject::NumberTable

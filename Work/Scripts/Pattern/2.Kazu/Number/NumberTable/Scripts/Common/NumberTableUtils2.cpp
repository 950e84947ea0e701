/*
 * Decides which totals of two fruits can be played and draws from the same list. FruitSplits is
 * the shared source: GetFruitCounts picks one of its entries, and FruitRowFault walks through them
 * to test what a task row could ask. CheckFruitRows turns the first fault into an exception, so a
 * bad row is reported even if its bad total would rarely be drawn. Nothing here keeps state
 * between calls apart from the constant id list.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTableUtils2.h"
#include <algorithm>
#include <cstdlib>
#include <set>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/CommonSpriteMainColorMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/WorkNumberTable2Master.h"

namespace MyProject::NumberTable {

namespace {
// The highest number with a voice of its own.
constexpr int kMaxVoicedNumber = 100;
// How many wrong numbers the choice creator finds for `correct` strictly between 1 and maxNumber.
int WrongChoices(int correct, int maxNumber) {
    int count = 0;
    // Integer division gives 2, so the window is correct - 2 to correct + 2. For 8 with a maximum
    // of 9 it is 6 to 10, of which 6 and 7 count; a correct value of 0 would find just 2.
    const int start = correct - kChoiceRange / 2;
    for (int n = start; n < start + kChoiceRange; ++n)
        if (n > 1 && n < maxNumber && n != correct) ++count;
    return count;
}
}  // namespace

const std::vector<std::string>& NumberTableUtils2::CommonSpriteIds() {
    static const std::vector<std::string> ids{"101", "102", "103", "105", "109"};
    return ids;
}

std::vector<int> NumberTableUtils2::FruitSplits(int fruitTotalCount, int fruitMaxCount, bool canSame) {
    const int total = fruitTotalCount;
    // With T = 7 and M = 5 the parts run from 2 to 5, so the other part also stays within 5. With
    // T = 11 and M = 5, low is 6 and high 5, and the list stays empty.
    const int low = total > fruitMaxCount ? total - fruitMaxCount : 1;
    // With T = 5 and M = 5 this lists 1, 2 and 3. The part 4 is left out, yet 4 and 1 can still
    // come up in either order because GetFruitCounts may swap the two.
    const int high = total > fruitMaxCount ? fruitMaxCount : total - 2;
    std::vector<int> splits;
    for (int a = low; a <= high; ++a)
        if (canSame || a != total - a) splits.push_back(a);
    return splits;
}

std::pair<int, int> NumberTableUtils2::GetFruitCounts(int fruitTotalCount, int fruitMaxCount, bool canSame) {
    const std::vector<int> splits = FruitSplits(fruitTotalCount, fruitMaxCount, canSame);
    // Checked before the draw, so an impossible total fails with its own number in the message.
    if (splits.empty())
        throw Platform::InvalidOperationException("fruit table: the total " + std::to_string(fruitTotalCount) + " has no split with at most " +
                                                  std::to_string(fruitMaxCount) + " of one fruit" + (canSame ? "" : " and two different counts"));
    const int a = Sorvel::EnumerableExtensionMethods::ElementAtRandom(splits);
    const int b = fruitTotalCount - a;
    return Sorvel::RandomUtils::FalseOrTrue() ? std::pair{b, a} : std::pair{a, b};
}

Platform::Color NumberTableUtils2::MainColor(const std::string& table, std::span<const CommonSpriteMainColorMaster> rows, const std::string& commonSpriteId) {
    const auto it = std::ranges::find_if(rows, [&](const CommonSpriteMainColorMaster& row) { return row.CommonSpriteId() == commonSpriteId; });
    if (it == rows.end()) throw Platform::InvalidOperationException(table + ": no main colour for the picture " + commonSpriteId);
    return it->Color();
}

std::string FruitRowFault(const WorkNumberTable2Master& row, FruitRowRule rule) {
    const int maxCount = row.MaxCount();
    // Tested first because the splits and the choice limit below are both worked out from
    // maxCount.
    if (maxCount < 1 || maxCount > kMaxVoicedNumber) return "MaxCount " + std::to_string(maxCount) + " is not from 1 to 100 (a row of cells, each number voiced)";
    if (row.TotalCounts().empty()) return "it gives no total";
    for (int total : row.TotalCounts()) {
        const std::vector<int> splits = NumberTableUtils2::FruitSplits(total, maxCount, rule.canSame);
        const std::string named = "the total " + std::to_string(total);
        if (splits.empty())
            return named + " has no split with at most " + std::to_string(maxCount) + " of one fruit" + (rule.canSame ? "" : " and two different counts");
        std::set<int> answers;
        // Walks through every split, not a sample, because the draw may land on any of them; the
        // set drops answers that several splits share.
        for (int a : splits) {
            // Both parts go in, since the question may be about either fruit.
            if (rule.choices == FruitRowRule::Choices::Count) answers.insert({a, total - a});
            // The parts are a and total - a, so their difference is |total - 2a|: for 7 and a = 2
            // it is |7 - 4| = 3, the same as 5 - 2.
            if (rule.choices == FruitRowRule::Choices::Difference) answers.insert(std::abs(total - 2 * a));
        }
        const int choiceMax = rule.choices == FruitRowRule::Choices::Count ? maxCount : kDifferenceChoiceMax;
        // With Choices::None the set is empty and the loop does nothing. For a count with MaxCount
        // 3, the answer 3 leaves just 2 as a wrong number, so the row is refused; with MaxCount 5,
        // the answer 5 has 3 and 4 and passes.
        for (int answer : answers)
            if (WrongChoices(answer, choiceMax) < 2)
                return named + " may ask " + std::to_string(answer) + ", which has fewer than two other choices below " + std::to_string(choiceMax);
    }
    return {};
}

void CheckFruitRows(const std::string& table, std::span<const WorkNumberTable2Master> rows, FruitRowRule rule) {
    // Stops at the first faulty row; the index in the message counts from 0.
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string fault = FruitRowFault(rows[i], rule);
        if (!fault.empty())
            throw MasterDataException(table + ": row " + std::to_string(i) + " (task id " + std::to_string(rows[i].TaskId()) + "): " + fault);
    }
}

}  // namespace MyProject::NumberTable

/*
 * Draws the numbers, blanks and wrong cards that number tasks show, and tests master rows against
 * the limits those draws and the screens depend on. The draws test little themselves: HundredGaps
 * indexes by places 1 to 10 and WindowOfFive needs five numbers, which the Check overloads for the
 * Hundred1 and Skip3 rows enforce. Each overload throws at the first fault it meets, so one call
 * reports one bad row. No state is kept between calls; a caller that wants no repeated pair of
 * blanks hands the last one back in.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderRows.h"
#include <algorithm>
#include <set>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/Master/Generated/WorkNumberOrderTaskMasters.h"

namespace MyProject::NumberOrderRows {

// A negative step counts down: 10, -2, 3 gives 10, 8, 6. A count of 0 or less gives an empty list.
std::vector<int> Steps(int first, int step, int count) {
    std::vector<int> numbers;
    for (int k = 0; k < count; ++k) numbers.push_back(first + k * step);
    return numbers;
}

std::vector<int> HundredGaps(const std::vector<int>& numbers, const std::vector<int>& hidePositions, const std::vector<int>& previous) {
    // Distinct places only: a repeated place would blank one slot twice and leave the task without an end.
    const std::set<int> places(hidePositions.begin(), hidePositions.end());
    const std::vector<int> distinct(places.begin(), places.end());
    if (distinct.size() < 2) throw Platform::InvalidOperationException("two blanks need two distinct places");
    std::vector<int> pair;
    // The comparison minds the order, so even two places leave a way out: after {34, 37} the loop
    // can still end on {37, 34}. An empty previous matches no pair, and the first draw stands.
    do {
        const std::vector<int> drawn = Sorvel::EnumerableExtensionMethods::ShuffleSafe(distinct);
        // Places count from 1, indexes from 0: place 4 of the row 31 to 40 is numbers[3], which is
        // 34.
        pair = {numbers.at(static_cast<size_t>(drawn[0] - 1)), numbers.at(static_cast<size_t>(drawn[1] - 1))};
    } while (pair == previous);
    return pair;
}

// Needs at least two numbers, because the first two of the shuffle are taken without a test.
SkipGaps DrawSkipGaps(const std::vector<int>& numbers, int incorrectCount) {
    SkipGaps gaps;
    const std::vector<int> shuffled = Sorvel::EnumerableExtensionMethods::ShuffleSafe(numbers);
    gaps.blanks.assign(shuffled.begin(), shuffled.begin() + 2);
    const auto [low, high] = std::minmax_element(numbers.begin(), numbers.end());
    std::vector<int> others;
    // From 2, 4, 6, 8 this collects 3, 5, 7, so a wrong card is never a member of the sequence.
    // Consecutive numbers leave nothing to collect.
    for (int n = *low; n <= *high; ++n)
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) others.push_back(n);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    // Clamped on both sides: a negative count becomes 0, and a count of 5 with three gaps stays at
    // three, where a plain resize would pad the cards with zeros.
    others.resize(std::min(others.size(), static_cast<size_t>(std::max(incorrectCount, 0))));
    gaps.wrong = others;
    return gaps;
}

// Fewer than five numbers would give the range a negative upper bound, so the length has to be
// checked beforehand.
std::vector<int> WindowOfFive(const std::vector<int>& numbers) {
    // Count - 5 exclusive: a sequence longer than five never shows the window that ends on its last member.
    const int start = Sorvel::RandomUtils::Range(0, static_cast<int>(numbers.size()) - 5);
    return {numbers.begin() + start, numbers.begin() + start + 5};
}

namespace {

template <class Row>
[[noreturn]] void Fail(const std::string& path, const Row& row, const std::string& what) {
    throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.TaskId()) + " " + what);
}

template <class Row>
void CheckSpoken(const std::string& path, const Row& row, const std::vector<int>& numbers, int lowest) {
    for (int n : numbers)
        if (n < lowest || n > MAX_NUMBER)
            Fail(path, row, "shows " + std::to_string(n) + ", outside " + std::to_string(lowest) + " to " + std::to_string(MAX_NUMBER));
}

// Equal neighbours fail as well, so a row that passes holds no number twice: 2, 4, 4 is refused at
// 4.
template <class Row>
void CheckAscending(const std::string& path, const Row& row, const std::vector<int>& numbers) {
    for (size_t i = 1; i < numbers.size(); ++i)
        if (numbers[i] <= numbers[i - 1]) Fail(path, row, "has a sequence that does not rise at " + std::to_string(numbers[i]));
}

}  // namespace

// A negative step is allowed as long as all five numbers stay in range: 10 with step -2 ends on 2
// and passes, with step -3 it reaches -2 and is refused.
void Check(const std::string& path, std::span<const WorkNumberOrder1Master> rows, int colourCount) {
    if (colourCount < 5) throw Platform::InvalidOperationException(path + ": the screen colours five panels with " + std::to_string(colourCount) + " colours");
    for (const auto& row : rows) {
        if (row.StartNumbers().empty()) Fail(path, row, "has no first number");
        if (row.AddNumber() == 0) Fail(path, row, "has a step of 0");
        // Any of the last three may be asked on the keypad, which cannot take 0.
        for (int first : row.StartNumbers()) CheckSpoken(path, row, Steps(first, row.AddNumber(), 5), 1);
    }
}

void Check(const std::string& path, std::span<const WorkTaskChoiceCountPatternMaster> rows, int colourCount) {
    for (const auto& row : rows) {
        if (row.ChoiceCount() < 2) Fail(path, row, "shows " + std::to_string(row.ChoiceCount()) + " cards, too few to be out of order");
        if (row.ChoiceCount() > colourCount) Fail(path, row, "shows " + std::to_string(row.ChoiceCount()) + " cards, more than the " + std::to_string(colourCount) + " colours");
        // Repeats count once: 3, 3, 4 offers two different numbers and cannot fill three cards.
        const std::set<int> distinct(row.PatternIds().begin(), row.PatternIds().end());
        if (static_cast<int>(distinct.size()) < row.ChoiceCount())
            Fail(path, row, "draws " + std::to_string(row.ChoiceCount()) + " cards from " + std::to_string(distinct.size()) + " different numbers");
        CheckSpoken(path, row, row.PatternIds(), 0);
    }
}

// The slot count is tested before the rows, so a wrong screen is refused even with an empty table.
// The highest start that passes is 91, whose row ends on 100.
void Check(const std::string& path, std::span<const WorkNumberHundred1Master> rows, int slotCount) {
    if (slotCount != 10) throw Platform::InvalidOperationException(path + ": a row of ten needs ten slots, the screen has " + std::to_string(slotCount));
    for (const auto& row : rows) {
        CheckSpoken(path, row, Steps(row.StartNumber(), 1, 10), 0);
        for (int p : row.HideNumbers())
            if (p < 1 || p > 10) Fail(path, row, "blanks place " + std::to_string(p) + ", outside 1 to 10");
        if (std::set<int>(row.HideNumbers().begin(), row.HideNumbers().end()).size() < 2) Fail(path, row, "has fewer than two distinct places to blank");
    }
}

// The balloons carry consecutive numbers, so each possible start is tested with the full count: 95
// with six balloons ends on 100 and passes, 96 does not.
void Check(const std::string& path, std::span<const WorkNumberHundred2Master> rows, int balloonCount) {
    for (const auto& row : rows) {
        if (row.StartNumbers().empty()) Fail(path, row, "has no smallest number");
        if (row.NumberCount() < 2 || row.NumberCount() > balloonCount)
            Fail(path, row, "flies " + std::to_string(row.NumberCount()) + " balloons, not 2 to " + std::to_string(balloonCount));
        for (int first : row.StartNumbers()) CheckSpoken(path, row, Steps(first, 1, row.NumberCount()), 0);
    }
}

void Check(const std::string& path, std::span<const WorkNumberHundred3Master> rows) {
    for (const auto& row : rows) {
        if (row.Width() < 1) Fail(path, row, "has no first number (width " + std::to_string(row.Width()) + ")");
        // Only the two extremes are tested, as everything between them is then in range. Start 20
        // and width 10 allow a first number up to 29, and four more steps reach 33. The width test
        // above keeps the second value from falling below that of a single start.
        CheckSpoken(path, row, {row.StartNumber(), row.StartNumber() + row.Width() - 1 + 4}, 0);
    }
}

void Check(const std::string& path, std::span<const WorkNumberSkip2Master> rows, int slotCount) {
    for (const auto& row : rows) {
        if (static_cast<int>(row.Numbers().size()) != slotCount)
            Fail(path, row, "has " + std::to_string(row.Numbers().size()) + " numbers for " + std::to_string(slotCount) + " slots");
        CheckAscending(path, row, row.Numbers());
        CheckSpoken(path, row, row.Numbers(), 0);
        if (row.IncorrectCount() < 0) Fail(path, row, "asks " + std::to_string(row.IncorrectCount()) + " wrong cards");
    }
}

// The lowest number allowed depends on how the answer is given: 0 may appear in the sequence only
// when there is no keypad.
void Check(const std::string& path, std::span<const WorkNumberSkip3Master> rows, bool isKeypad) {
    for (const auto& row : rows) {
        if (row.Numbers().size() < 5) Fail(path, row, "has " + std::to_string(row.Numbers().size()) + " numbers, fewer than five");
        CheckAscending(path, row, row.Numbers());
        CheckSpoken(path, row, row.Numbers(), isKeypad ? 1 : 0);
    }
}

}  // namespace MyProject::NumberOrderRows

/*
 * Turns a task row and a sentence pattern into a problem: the right time, wrong times beside it
 * and the filled-in sentence. Create picks a builder by the pattern's number. Hours and Minutes
 * draw the answer first and work back to the time the sentence names, while FiveBefore draws the
 * named hour and steps back from it; all three end in Finish. Validate repeats the draw conditions
 * of Hours and Minutes over the possible answers, so a change to one side must be made on the
 * other too.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockSentence/ClockSentenceCreator.h"

#include <algorithm>
#include <memory>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSentenceMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::ClockSentenceCreator {

namespace {

using Sorvel::EnumerableExtensionMethods::RandomElements;
using Sorvel::EnumerableExtensionMethods::Shuffle;

ClockTime Minute(int hour, int minute) { return std::make_shared<const ClockMaster>(ClockMaster::CreateByMinute(hour, minute)); }

// Keeps the order of the input; the result is empty when no value passes, which Validate rules out
// for the draws from a row's differences.
template <class Keep>
std::vector<int> Where(const std::vector<int>& values, Keep keep) {
    std::vector<int> kept;
    for (int v : values)
        if (keep(v)) kept.push_back(v);
    return kept;
}

// The candidates below, on and above the dial, kept within the window and folded back onto it. A
// candidate that folds onto the right value is dropped, so no wrong clock shows the right time.
std::vector<int> Window(const std::vector<int>& dial, int lap, int right, int minRange, int maxRange, int (*fold)(int)) {
    // Only the dial and one lap above it are tried. For hours 11 with ranges 2 and 3 the window is
    // 9 to 14: 9, 10 and 12 stay, while 13 and 14 fold to 1 and 2.
    std::vector<int> candidates = dial;
    for (int v : dial) candidates.push_back(v + lap);
    std::vector<int> wrong;
    for (int x : candidates) {
        if (x == right || x < right - minRange || x > right + maxRange) continue;
        const int folded = fold(x);
        // A wide window can reach one dial value twice, such as 1 and 13, or reach the right one a
        // lap later, such as 5 and 17. Both checks therefore look at the folded value, not at x.
        if (folded != right && std::find(wrong.begin(), wrong.end(), folded) == wrong.end()) wrong.push_back(folded);
    }
    return wrong;
}

// The same pointer goes into the list and into the result, so the right clock can still be found
// after the shuffle. It must be copied into the list before it is moved from.
ClockSentenceData Finish(ClockTime correct, std::vector<ClockTime> times, std::string sentence) {
    times.push_back(correct);
    Shuffle(times);
    return {std::move(correct), std::move(times), std::move(sentence)};
}

ClockSentenceData Hours(const WorkClockSentence1Master& master, const WorkClockSentence1SentencePatternMaster& pattern, bool isLater) {
    const int d = UsedValuesStatic::Get(master.Deltas());
    // Only answers whose start stays on the dial may be drawn. With a difference of 3, a later
    // sentence allows 4 to 12 and an earlier one 1 to 9; an answer of 5 then starts from 2 or from
    // 8.
    const int h = UsedValuesStatic2::Get(Where(ClockUtils::HourNumbers(), [&](int v) { return isLater ? v > d : v <= 12 - d; }));
    const ClockTime start = ClockUtils::HourTime(isLater ? h - d : h + d, false);
    std::vector<ClockTime> wrong;
    // WrongHours never returns h and holds no repeats. This matters because HourTime gives the
    // same pointer for the same hour, so a repeat would count as right.
    for (int x : RandomElements(WrongHours(h, master.MinRange(), master.MaxRange()), 2)) wrong.push_back(ClockUtils::HourTime(x, false));
    return Finish(ClockUtils::HourTime(h, false), std::move(wrong), Sorvel::StringExtensionMethods::FormatWith(pattern.Sentence(), start->Text(), d));
}

ClockSentenceData Minutes(const WorkClockSentence1Master& master, const WorkClockSentence1SentencePatternMaster& pattern, bool isLater) {
    // One hour serves the start, the answer and the wrong clocks, so the choices differ in their
    // minutes alone.
    const int hour = Sorvel::EnumerableExtensionMethods::ElementAtRandom(ClockUtils::HourNumbers());
    const int d = UsedValuesStatic::Get(master.Deltas());
    // Keeps the start between 5 and 55, so the sentence never crosses the hour. With a difference
    // of 20, a later sentence draws 25 to 55 and an earlier one 5 to 35.
    const int m = UsedValuesStatic2::Get(Where(ClockUtils::MinuteNumbers(), [&](int v) { return isLater ? v > d : v <= 55 - d; }));
    const ClockTime start = Minute(hour, isLater ? m - d : m + d);
    std::vector<ClockTime> wrong;
    for (int x : RandomElements(WrongMinutes(m, master.MinRange(), master.MaxRange()), 2)) wrong.push_back(Minute(hour, x));
    return Finish(Minute(hour, m), std::move(wrong),
                  Sorvel::StringExtensionMethods::FormatWith(pattern.Sentence(), start->Text(), d, MyProjectUtils::GetMinutesUnitText(d)));
}

ClockSentenceData FiveBefore(const WorkClockSentence1SentencePatternMaster& pattern) {
    // Hour 1 is left out because the answer lies in the hour before, and hour - 1 would be 0. Hour
    // 4 gives the answer 3:55, and 65 becomes the wrong time 4:05.
    const int hour = UsedValuesStatic::Get(Where(ClockUtils::HourNumbers(), [](int v) { return v > 1; }));
    const ClockTime start = Minute(hour, 0);
    std::vector<ClockTime> wrong;
    // Five to twenty past the named hour: the times a child gets by counting the wrong way.
    for (int x : RandomElements(std::vector<int>{65, 70, 75, 80}, 2)) wrong.push_back(Minute(hour, x % 60));
    return Finish(Minute(hour - 1, 55), std::move(wrong), Sorvel::StringExtensionMethods::FormatWith(pattern.Sentence(), start->Text()));
}

std::string At(const std::string& tableName, int taskId) { return tableName + ", task " + std::to_string(taskId) + ": "; }

}  // namespace

std::vector<int> WrongHours(int right, int minRange, int maxRange) {
    // Shifting by one before and after the remainder keeps 12 as 12 instead of 0, while 13 becomes
    // 1 and 24 becomes 12.
    return Window(ClockUtils::HourNumbers(), 12, right, minRange, maxRange, [](int x) { return (x - 1) % 12 + 1; });
}

std::vector<int> WrongMinutes(int right, int minRange, int maxRange) {
    // The minute dial starts at 5, so 60 is no candidate and no wrong clock lands on the full
    // hour; 65 becomes 5.
    return Window(ClockUtils::MinuteNumbers(), 60, right, minRange, maxRange, [](int x) { return x % 60; });
}

ClockSentenceData Create(const WorkClockSentence1Master& master, const WorkClockSentence1SentencePatternMaster& pattern) {
    switch (pattern.Number()) {
        case 1: return Hours(master, pattern, true);
        case 2: return Hours(master, pattern, false);
        case 3: return Minutes(master, pattern, true);
        case 4: return Minutes(master, pattern, false);
        case 5: return FiveBefore(pattern);
        default: throw Platform::ArgumentOutOfRangeException("sentence " + std::to_string(pattern.SentenceId()) + ": no creator " + std::to_string(pattern.Number()));
    }
}

void Validate(const std::vector<WorkClockSentence1Master>& rows, const std::vector<WorkClockSentence1SentencePatternMaster>& patterns,
              const std::string& tableName) {
    for (const WorkClockSentence1Master& row : rows) {
        const std::string at = At(tableName, row.TaskId());
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(at + "no sentence pattern");
        for (int id : row.PatternIds()) {
            const auto pattern = std::find_if(patterns.begin(), patterns.end(), [id](const auto& p) { return p.SentenceId() == id; });
            if (pattern == patterns.end()) throw Platform::InvalidOperationException(at + "no sentence pattern " + std::to_string(id));
            const int number = pattern->Number();
            if (number < 1 || number > 5) throw Platform::InvalidOperationException(at + "sentence " + std::to_string(id) + " has no creator " + std::to_string(number));
            // FiveBefore reads neither the differences nor the window, so a row may leave them
            // unset for this sentence.
            if (number == 5) continue;
            if (row.Deltas().empty()) throw Platform::InvalidOperationException(at + "no difference to draw");
            const bool isHours = number <= 2;
            for (int d : row.Deltas()) {
                // The upper limits leave one answer each: 11 hours allows only 12 (later) or 1
                // (earlier), and 50 minutes only 55 or 5. One step more would leave nothing to
                // draw.
                const bool fits = isHours ? d >= 1 && d <= 11 : d >= 5 && d <= 50 && d % 5 == 0;
                if (!fits) throw Platform::InvalidOperationException(at + "the difference " + std::to_string(d) + " leaves sentence " + std::to_string(id) + " no right time");
                // Every right value the difference allows needs a wrong clock beside it.
                for (int right : isHours ? ClockUtils::HourNumbers() : ClockUtils::MinuteNumbers()) {
                    // The same conditions as the filters in Hours and Minutes. For an earlier hour
                    // sentence with a difference of 3, only 1 to 9 need a wrong choice.
                    const bool drawn = number == 1 || number == 3 ? right > d : right <= (isHours ? 12 : 55) - d;
                    const auto wrong = isHours ? WrongHours(right, row.MinRange(), row.MaxRange()) : WrongMinutes(right, row.MinRange(), row.MaxRange());
                    if (drawn && wrong.empty()) throw Platform::InvalidOperationException(at + "no wrong choice around " + std::to_string(right));
                }
            }
        }
    }
}

}  // namespace MyProject::ClockSentenceCreator

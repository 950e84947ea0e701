#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"

namespace MyProject {
class HowToCountSpriteMaster;
class HowToCountTypeMaster;
class HowToCountTypeNumberMaster;
class WorkNumberHowToCount1Master;
class WorkNumberHowToCount5PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

// What the counter-word screens share: the readings of a count, the wrong readings offered beside the
// right one, the pictures of a task, and the load check of their rows.
namespace MyProject::NumberHowToCount {

// The counter's row; MasterDataException when the table has none.
const HowToCountTypeMaster& TypeRow(HowToCountType howToCountType);
// The reading of number with the counter; MasterDataException naming both when there is none.
const HowToCountTypeNumberMaster& Reading(HowToCountType howToCountType, int number);

// Counters the pictured thing is read with or must not be read with: a wrong reading never uses them,
// or the "wrong" one would be right too.
std::vector<HowToCountType> OwnKinds(const HowToCountSpriteMaster& picture);
// The same for a pattern picture: the counters of the catalogue pictures of that name, and its own.
std::vector<HowToCountType> OwnKinds(const WorkNumberHowToCount5PatternMaster& pattern);

// The counters a wrong reading may use beside `right`: every counter row's kind except right, its
// exclusions and ownKinds, in table order.
std::vector<HowToCountType> WrongKinds(HowToCountType right, std::span<const HowToCountType> ownKinds);

// wrongCount wrong readings of number drawn among WrongKinds, and the right one, shuffled.
std::vector<const HowToCountTypeNumberMaster*> ReadingChoices(HowToCountType right, std::span<const HowToCountType> ownKinds, int number,
                                                              int wrongCount);

// The pictures of count things counted with the counter; MasterDataException naming the table when
// it holds fewer than count of them (too few persons for a people task, none for the counter).
std::vector<const HowToCountSpriteMaster*> Pictures(HowToCountType howToCountType, int count);

// What a screen asks of its task rows.
struct TaskRule {
    int wrongReadings = 0;     // reading buttons beside the right one
    bool readsOneToTen = false; // the screen reads 1 to 10 with the counter, whatever the row's counts
    int pictures = 0;          // pictures shown: 0 the drawn count, else this many
    bool wrongCounter = false; // one number is read with a wrong counter
};

// MasterDataException naming the table and the row when a row asks what the screen cannot show:
// no counter or count, a counter without a row or pictures (or too few persons), a count outside 1-10,
// a reading missing, or too few wrong readings left after the exclusions.
void CheckRows(const std::string& table, const std::vector<WorkNumberHowToCount1Master>& rows, const TaskRule& rule);
// The picture work: every task's pattern ids name a pattern row, and every pattern row can be shown
// with wrongReadings wrong readings.
void CheckPatterns(const std::string& tasksTable, const std::vector<WorkTaskPatternMaster>& tasks, const std::string& patternsTable,
                   const std::vector<WorkNumberHowToCount5PatternMaster>& patterns, int wrongReadings);

}  // namespace MyProject::NumberHowToCount

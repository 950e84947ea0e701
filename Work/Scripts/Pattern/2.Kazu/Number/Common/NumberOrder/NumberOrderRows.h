#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class WorkNumberOrder1Master;
class WorkNumberHundred1Master;
class WorkNumberHundred2Master;
class WorkNumberHundred3Master;
class WorkNumberSkip2Master;
class WorkNumberSkip3Master;
class WorkTaskChoiceCountPatternMaster;
}  // namespace MyProject

// The task rows of the order, hundred and skip works: what each screen draws from its row, and the
// load checks that refuse, naming the table and task, a row its screen cannot play.
namespace MyProject::NumberOrderRows {

// Numbers read aloud go up to 100.
constexpr int MAX_NUMBER = 100;

// first, first + step, ... count numbers.
std::vector<int> Steps(int first, int step, int count);

// The two blanks of a row of ten: the numbers at two distinct places (1 based) of hidePositions, drawn
// again while they come out as `previous` in the same order.
std::vector<int> HundredGaps(const std::vector<int>& numbers, const std::vector<int>& hidePositions, const std::vector<int>& previous);

// Two blanks of a skip sequence and up to incorrectCount wrong cards from the gaps inside it.
struct SkipGaps {
    std::vector<int> blanks;
    std::vector<int> wrong;
};
SkipGaps DrawSkipGaps(const std::vector<int>& numbers, int incorrectCount);

// Five neighbouring members; any start but the one whose window would end on the last member (a start of 0 for five).
std::vector<int> WindowOfFive(const std::vector<int>& numbers);

// The checks. Keypad screens cannot take an answer of 0; slotCount, colourCount and cardCount are what
// the screen's template holds.
void Check(const std::string& path, std::span<const WorkNumberOrder1Master> rows, int colourCount);
void Check(const std::string& path, std::span<const WorkTaskChoiceCountPatternMaster> rows, int colourCount);
void Check(const std::string& path, std::span<const WorkNumberHundred1Master> rows, int slotCount);
void Check(const std::string& path, std::span<const WorkNumberHundred2Master> rows, int balloonCount);
void Check(const std::string& path, std::span<const WorkNumberHundred3Master> rows);
void Check(const std::string& path, std::span<const WorkNumberSkip2Master> rows, int slotCount);
void Check(const std::string& path, std::span<const WorkNumberSkip3Master> rows, bool isKeypad);

}  // namespace MyProject::NumberOrderRows

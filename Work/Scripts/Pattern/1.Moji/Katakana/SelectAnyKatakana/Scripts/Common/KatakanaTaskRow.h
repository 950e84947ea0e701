#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace MyProject {

class WorkKatakanaLevel3Master;
class WorkMixPatternSetupData;
template <class Row>
class MasterTableObject;

// The katakana task row of the katakana selection works: the work row's "tasks", one katakana a
// character.
namespace KatakanaTaskRow {

// What a work refuses in a row's katakana ("" when it can play them).
using Problem = std::function<std::string(const std::vector<std::string>& katakanas)>;

// The setup's row, its characters one by one. Once per work scene every row the work plays is
// checked: all katakana and no problem, else InvalidOperationException naming the table and task.
std::vector<std::string> Katakanas(const WorkMixPatternSetupData& setupData, const Problem& problem);
// The check of those rows, path naming the table in the message.
void Check(const MasterTableObject<WorkKatakanaLevel3Master>& rows, const std::string& path, const Problem& problem);
// The problem of a row with no katakana but ヘ.
std::string OnlyHe(const std::vector<std::string>& katakanas);
std::vector<std::string> Without(std::vector<std::string> katakanas, std::string_view katakana);
// The row's katakana without ヘ, which looks the same in hiragana; a row of nothing else is refused.
std::vector<std::string> KatakanasWithoutHe(const WorkMixPatternSetupData& setupData);

}  // namespace KatakanaTaskRow

}  // namespace MyProject

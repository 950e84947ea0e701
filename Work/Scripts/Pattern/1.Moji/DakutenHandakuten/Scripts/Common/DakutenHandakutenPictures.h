#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class CommonSpriteMaster;
class DakutenHandakutenMaster;
class WorkDakutenHandakutenHiraganaReviewMaster;
class WorkMixPatternSetupData;

// What the voiced-mark works share: the draw of a marked kana or its plain kana as the answer, the
// picture whose name holds the answer, and the load checks of the rows that lead to them.
namespace DakutenHandakutenPictures {

using ReviewTable = MasterTableObject<WorkDakutenHandakutenHiraganaReviewMaster>;

// The marked kana and its plain kana in random order, one of them drawn as the answer.
struct Pair {
    std::vector<std::string> shuffled;
    std::string answer;
    std::string other;
};
Pair DrawPair(const DakutenHandakutenMaster& row);

// One picture per picture group whose hiragana name has at most maxNameLength kana and whose name in
// the script holds the kana.
std::vector<const CommonSpriteMaster*> Candidates(const std::string& kana, bool isKatakana, int maxNameLength);
// One of them from a group not shown before in this run; none: InvalidOperationException naming the kana.
const CommonSpriteMaster& Pick(const std::string& kana, bool isKatakana, int maxNameLength);

// InvalidOperationException naming where when the marked kana or its plain kana has no picture.
void CheckPictures(const DakutenHandakutenMaster& row, int maxNameLength, const std::string& where);
// The row of a task id that numbers the voiced-kana table (1 to 50); outside it, InvalidOperationException.
const DakutenHandakutenMaster& NumberedRow(int taskId, const std::string& where);
// For the works whose task id numbers the table: every task the missions play is a row of it with
// pictures for both kana, checked once per work scene; the setup's row.
const DakutenHandakutenMaster& NumberedTask(const WorkMixPatternSetupData& setupData, int maxNameLength);

// InvalidOperationException naming the table and the task for a review row without kana, with a
// character outside the voiced-kana table, or (maxNameLength above 0) whose kana lacks a picture.
void ValidateReview(const ReviewTable& table, const std::string& tableName, int maxNameLength);
// The setup's review row of the work row's "tasks" (checked once per work scene) or of the table
// handed in, and its kana drawn without repeats in the work scene.
const DakutenHandakutenMaster& ReviewKana(const std::shared_ptr<const ReviewTable>& given, const WorkMixPatternSetupData& setupData,
                                          int maxNameLength);

}  // namespace DakutenHandakutenPictures

}  // namespace MyProject

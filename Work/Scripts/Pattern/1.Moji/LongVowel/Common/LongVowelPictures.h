#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkLongVowelSelect2Master;
class WorkMixPatternSetupData;

// The task table and the picture pick the three long vowel works share.
namespace LongVowelPictures {

using Table = MasterTableObject<WorkLongVowelSelect2Master>;

// The first picture of each group whose id the row lists.
std::vector<const CommonSpriteMaster*> Candidates(const WorkLongVowelSelect2Master& row);
// InvalidOperationException naming the table and the first row that lists no picture, an id that
// is no first picture of its group, or a picture whose name and long vowel form do not differ.
void Validate(const Table& table, const std::string& tableName);
// The task's row (of the handed table, else of the row's "tasks", checked once) and a picture not shown
// before in this run while the row has others; InvalidOperationException naming the task when the
// catalogue has none of its pictures.
const CommonSpriteMaster& Pick(const std::shared_ptr<const Table>& table, const WorkMixPatternSetupData& setupData);

}  // namespace LongVowelPictures

}  // namespace MyProject

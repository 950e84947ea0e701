#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableData.h"

namespace MyProject {

class WorkDakutenHandakutenTableMaster;
class WorkDrawCharacterFillCharacterMaster;
class WorkMixPatternSetupData;

// The kana table works are rows of the three table cores: each task asks a kana of its row not asked
// before in the work scene, from the table the row's "table" names, and the core shows the tables that
// hold it (and picks cards or samples from the kana of its kind). The basic works show あ to ん, the
// voiced ones が to ぽ beside their plain columns.
namespace CharacterTableWorks {

using BasicTable = MasterTableObject<WorkDrawCharacterFillCharacterMaster>;
using VoicedTable = MasterTableObject<WorkDakutenHandakutenTableMaster>;

// InvalidOperationException naming the table and the first task whose kana are none, or not all
// hiragana or katakana of the work's tables, since such a task has no cell to ask.
void ValidateBasic(const BasicTable& table, const std::string& tableName);
void ValidateVoiced(const VoicedTable& table, const std::string& tableName);
// The wrong cards and samples: the 46 basic kana, or the 25 voiced ones, of the character's script.
const std::vector<std::string>& BasicPool(const std::string& character);
const std::vector<std::string>& VoicedPool(const std::string& character);

// A task of a kana table work's row: the asked kana, the tables that hold it and the pool of its kind.
struct AskedTask {
    std::string character;
    const std::vector<CharacterTableData::TableCharacterData>* tables;
    const std::vector<std::string>* tableTexts;
    const std::vector<std::string>* pool;
};
// The row's "tasks" are checked once per work scene with the check of its "table".
AskedTask Ask(const WorkMixPatternSetupData& setupData);

}  // namespace CharacterTableWorks

}  // namespace MyProject

#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject {

class HowToCountSpriteMaster;
class WorkCharacterListen1PatternMaster;
class WorkHowToCountListen1Master;
class WorkMoneyCoinListen1PatternMaster;
enum class HowToCountType : int;

// The row checks and the draws of the money, counting and character listening works. A fault is the
// reason a row cannot give its task (empty when it can); the works refuse such a row before their first
// task, with the work row and the table row named.
namespace ListenRows {

// A value that is no coin or note, no wrong set, a set whose sum has no voice, or a wrong set that reads
// the same amount as the right one.
std::string MoneyFault(const WorkMoneyCoinListen1PatternMaster& row);
// A script other than hiragana, katakana or kanji, no wrong character besides the asked one, or a
// character without a voice.
std::string CharacterFault(const WorkCharacterListen1PatternMaster& row);
// Fewer than two different counts, a count without its number row, or a counter without enough
// small-width pictures (one; for people as many as the largest count, each a different person).
std::string HowToCountFault(const WorkHowToCountListen1Master& row);

// The two coin sets of a money task: the right set and one of the row's wrong sets at random, in random
// order; rightIndex is where the right set stands.
struct MoneyChoices {
    std::vector<std::vector<int>> sets;
    int rightIndex = 0;
};
MoneyChoices DrawMoneyChoices(const WorkMoneyCoinListen1PatternMaster& row);

// The small-width pictures of a counter, in table order.
std::vector<const HowToCountSpriteMaster*> CountedPictures(HowToCountType counter);
// The voice of one character of a script: a kanji's reading, a kana's own voice; empty when it has none.
std::string CharacterVoice(const WorkCharacterListen1PatternMaster& row, const std::string& character);

// A task's drawn pattern row with its task row.
template <class Task, class Row>
struct Drawn {
    const Task& task;
    const Row& row;
};

// The task row of the setup in the row's "tasks" and a pattern of it not drawn yet in this work scene,
// from "patterns". Once per work scene, before the first task, every pattern the task rows name must
// exist and be without fault(row): MasterDataException naming the work row, the table and the row.
template <class Task, class Row, class Fault>
Drawn<Task, Row> DrawPattern(const WorkMixPatternSetupData& setupData, Fault fault) {
    const MasterTableObject<Row>& patterns = setupData.Tables().Get<Row>("patterns");
    const std::string patternsPath = setupData.Row().TablePath("patterns");
    const std::string workRow = setupData.Row().Id();
    const Task& task = KanaTaskTable::FindTaskRow<Task>(setupData, [&](const MasterTableObject<Task>& tasks, const std::string& tasksPath) {
        for (const Task& t : tasks) {
            const std::string where = workRow + ": " + tasksPath + " task " + std::to_string(t.TaskId()) + ": ";
            if (t.PatternIds().empty()) throw MasterDataException(where + "no pattern");
            for (int id : t.PatternIds()) {
                const Row* row = TaskPatternRows::Find(patterns, id);
                if (!row) throw MasterDataException(where + patternsPath + " has no row " + std::to_string(id));
                if (const std::string why = fault(*row); !why.empty())
                    throw MasterDataException(workRow + ": " + patternsPath + " pattern " + std::to_string(id) + ": " + why);
            }
        }
    });
    const int id = UsedPatternIds::GetUnusedPatternId(task);
    const Row* row = TaskPatternRows::Find(patterns, id);
    if (!row) throw MasterDataException(patternsPath + " has no row " + std::to_string(id));
    return {task, *row};
}

}  // namespace ListenRows
}  // namespace MyProject

#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class WorkLongVowelSmallCharacter1Master;
class WorkLongVowelSmallCharacter1PatternMaster;
class WorkMixPatternSetupData;

// The task and sentence tables the three long vowel and small kana sentence works share, and the
// sentence a task draws.
class LongVowelSmallCharacterPatterns final {
public:
    using Table = MasterTableObject<WorkLongVowelSmallCharacter1Master>;
    using PatternTable = MasterTableObject<WorkLongVowelSmallCharacter1PatternMaster>;

    // InvalidOperationException naming the table and the first sentence without exactly one "x", with
    // a right or wrong form that is not one kana other than the other, or a task with no category or
    // a category no sentence carries as its right kana.
    static void Validate(const Table& table, const PatternTable& patterns, const std::string& tableName);
    // Both tables in place of the row's "tasks" and "sentences"; checked as the row's are.
    void SetTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns);
    // A category of the task's row at random, then a sentence of it not drawn before in this run
    // while the category has others. The row's tables are checked once per work scene.
    const WorkLongVowelSmallCharacter1PatternMaster& Pick(const WorkMixPatternSetupData& setupData);

private:
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const PatternTable> m_patterns;
};

}  // namespace MyProject

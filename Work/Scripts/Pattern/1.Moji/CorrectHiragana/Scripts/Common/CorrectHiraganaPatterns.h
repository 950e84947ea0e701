#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class WorkCorrectHiragana1Master;
class WorkCorrectHiragana1PatternMaster;
class WorkMixPatternSetupData;

// The task and sentence tables the three correct-hiragana works share, and the sentence a task draws.
class CorrectHiraganaPatterns final {
public:
    using Table = MasterTableObject<WorkCorrectHiragana1Master>;
    using PatternTable = MasterTableObject<WorkCorrectHiragana1PatternMaster>;

    // isDraw: the writing work, which draws only sentences marked for writing.
    explicit CorrectHiraganaPatterns(bool isDraw = false) : m_isDraw(isDraw) {}

    // InvalidOperationException naming the table and the first sentence without exactly one "x" or
    // whose right and wrong kana are not two different kana, or the first task with no category or a
    // category no sentence (marked for writing, for the writing work) carries as its right kana.
    static void Validate(const Table& table, const PatternTable& patterns, const std::string& tableName, bool isDraw);
    // Both tables in place of the row's "tasks" and "sentences"; checked as the row's are.
    void SetTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns);
    // A category of the task's row at random, then a sentence of it not handed out before in this run
    // while the category has others. The row's tables are checked once per work scene.
    const WorkCorrectHiragana1PatternMaster& Pick(const WorkMixPatternSetupData& setupData);

private:
    bool m_isDraw;
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const PatternTable> m_patterns;
};

}  // namespace MyProject

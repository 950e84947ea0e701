#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceCardsDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceQuestion.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/SetupData/SentenceHowToCountSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::SentenceHowToCount {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using PatternTable = MasterTableObject<PatternRow>;

// The level and sentence tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException naming the table, the row and the fault for a sentence id used
// twice, a counter (right or wrong) without existence verb or without a reading at the row's count, an empty
// wrong list, the right counter or its reading among the wrong ones; a level without catalogue row, fewer than
// two choices, an empty or broken pattern list, an id without row, fewer patterns than its choices, or a row
// with fewer wrong counters than its choices need.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// The character of the counted word a written question hides, and the wrong reading's character there: the
// first position where neither reading has a small kana and the two differ; nothing when there is none within
// both readings.
struct HiddenCharacter {
    int hideIndex = 0;
    std::string right;
    std::string wrong;
};
std::optional<HiddenCharacter> FindHiddenCharacter(const std::vector<std::string>& right, const std::vector<std::string>& wrong);
// The row's wrong counters that leave a character to write, each once, in the row's order.
std::vector<HowToCountType> WritableWrongCounters(const PatternRow& row);
// The written level: every row it plays has such a counter; the fault names the level and the row.
void ValidateWritable(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelTableName, const PatternTable& patterns,
                      const std::string& patternTableName);

#define SENTENCE_HOW_TO_COUNT_CREATOR_TABLES                                                 \
    std::string m_masterTable = "Master/comprehension_test_sentence_how_to_count_level";     \
    std::string m_patternMasterTable = "Master/work_sentence_how_to_count_1_pattern";        \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

// Levels 1 and 2: the row's counter among its wrong ones.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public SentenceChoice::ISource {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question on the sentence choice screens.
    SentenceChoice::Question CreateSentenceChoice(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SENTENCE_HOW_TO_COUNT_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// Level 4: as many rows as choices, one with its own counter; on the sentence tests' cards, a right card reads
// its row's sentence.
class SetupDataCreator4 final : public Sorvel::CacheableBehaviour, public SentenceCards::IDrawer {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SentenceCards::Drawn Draw(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SENTENCE_HOW_TO_COUNT_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator4, m_masterTable, m_patternMasterTable)
};

// Level 5: one character of the counted word to write, against a wrong reading's character.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public WriteWord::ISource {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question on the written-kana screen.
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SENTENCE_HOW_TO_COUNT_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable)
};

#undef SENTENCE_HOW_TO_COUNT_CREATOR_TABLES

}  // namespace MyProject::SentenceHowToCount

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceQuestion.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/SetupData/SentenceTimeSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::SentenceTime {

using LevelTable = ComprehensionTestLevelMasterTableObject;
using PatternTable = MasterTableObject<PatternRow>;

// The level and sentence tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException naming the table, the row and the fault for a sentence id used twice,
// a TimeType of NONE, an incorrect row that is missing, is the row itself, or has the same verb or the same time
// word (either may be asked); a level without catalogue row, an empty or broken pattern list or an id without row.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// The places of the time word a written question may hide: shared by both time words, no small kana in either, the
// two characters different.
std::vector<int> HideIndexes(const std::vector<std::string>& right, const std::vector<std::string>& wrong);
// The written level: every row it plays has such a place against its incorrect row; the fault names the level and row.
void ValidateWritable(const ComprehensionTestLevelMaster& level, const std::string& levelTableName, const PatternTable& patterns,
                      const std::string& patternTableName);

#define SENTENCE_TIME_CREATOR_TABLES                                                     \
    std::string m_masterTable = "Master/comprehension_test_sentence_time_level";         \
    std::string m_patternMasterTable = "Master/work_sentence_time_1_pattern";            \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

// The verb and time-word levels: the question row and its incorrect row.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public SentenceChoice::ISource {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question on the sentence choice screens; the row's ask_time asks the time word, else the verb.
    SentenceChoice::Question CreateSentenceChoice(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SENTENCE_TIME_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// The written level: a character of the time word, in the sentence under the row's picture.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public WriteWord::ISource {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SENTENCE_TIME_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable)
};

#undef SENTENCE_TIME_CREATOR_TABLES

}  // namespace MyProject::SentenceTime

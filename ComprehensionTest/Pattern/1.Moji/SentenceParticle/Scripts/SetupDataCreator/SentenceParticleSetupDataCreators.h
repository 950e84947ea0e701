#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceCardsDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceColumnDrawer.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/SetupData/SentenceParticleSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::SentenceParticle {

using LevelTable = ComprehensionTestSentenceParticle1MasterTableObject;
using PatternTable = MasterTableObject<PatternRow>;

// The level and sentence tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException naming the table, the row and the fault for a sentence id used twice,
// an empty subject, particle or verb; a level without catalogue row, fewer than one choice, an IncorrectId
// other than 1 or 2, a wrong sentence of its kind that reads like the right one, an empty or broken pattern list,
// an id without row, or fewer patterns than its choices.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// The character of the first particle a written question hides: the first place where neither particle has a
// small kana and the two differ; nothing when there is none within both.
std::optional<int> FindHideIndex(const PatternRow& row);
// The written level: every row it plays has such a place; the fault names the level and the row.
void ValidateWritable(const LevelRow& level, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

#define SENTENCE_PARTICLE_CREATOR_TABLES                                                     \
    std::string m_masterTable = "Master/comprehension_test_sentence_particle_1";             \
    std::string m_patternMasterTable = "Master/work_sentence_particle_2_pattern";            \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

// Level 1: one sentence, right or wrong at random.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public SentenceColumn::IDrawer {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The column: always the right sentence and one wrong one, whatever the level's choice count; a right one
    // reads the sentence.
    SentenceColumn::Drawn DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SENTENCE_PARTICLE_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// Level 2: as many sentences as choices, one right.
class SetupDataCreator2 final : public Sorvel::CacheableBehaviour, public SentenceCards::IDrawer {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The cards: only the right one's sentence has the right particles; a right card reads its sentence.
    SentenceCards::Drawn Draw(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SENTENCE_PARTICLE_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

// Level 5: a character of the first particle to write.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public WriteWord::ISource {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // On the sentence tests' written screen: the ○ after the first subject, in the first particle.
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SENTENCE_PARTICLE_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable)
};

#undef SENTENCE_PARTICLE_CREATOR_TABLES

}  // namespace MyProject::SentenceParticle

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/SetupData/WordParticleHeNoToMoKaraMadeSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::WordParticleHeNoToMoKaraMade {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using PatternTable = WorkParticle2PatternMasterTableObject;

// The level and sentence tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException naming the table, the row and the fault for a level without
// catalogue row, no choice, no particle, a particle with fewer than two sentence rows of narrow pictures,
// a row with no wrong particle or listing its own particle as wrong, or a put-in place outside the sentence.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// The handwriting level's wrong pool: the wrong particles' first characters, each once, none the
// particle's own first character (two candidates of one character could not be told apart).
std::vector<std::string> WrongFirstCharacters(const WorkParticle2PatternMaster& row);

// A row's name in messages: its place in the table and its sentence.
std::string RowName(const PatternTable& patterns, const WorkParticle2PatternMaster& row);

#define WORD_PARTICLE_HENOTO_CREATOR_TABLES                                                  \
    std::string m_masterTable = "Master/comprehension_test_word_particle_henoto_level";      \
    std::string m_patternMasterTable = "Master/work_particle_2_pattern";                     \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    WORD_PARTICLE_HENOTO_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

class SetupDataCreator3 final : public Sorvel::CacheableBehaviour {
public:
    SetupData3 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    WORD_PARTICLE_HENOTO_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator3, m_masterTable, m_patternMasterTable)
};

class SetupDataCreator4 final : public Sorvel::CacheableBehaviour {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    WORD_PARTICLE_HENOTO_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator4, m_masterTable, m_patternMasterTable)
};

// The particle's first character written by hand, on the shared written-kana screen.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public WriteWord::ISource {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    WORD_PARTICLE_HENOTO_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::WordParticleHeNoToMoKaraMade

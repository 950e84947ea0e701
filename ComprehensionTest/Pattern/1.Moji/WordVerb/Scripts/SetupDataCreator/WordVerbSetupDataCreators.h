#pragma once
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Master/Generated/Scripts/Runtime/ComprehensionTestWordVerb1PatternMaster.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceQuestion.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/SetupData/WordVerbSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::WordVerb {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using PatternTable = ComprehensionTestWordVerb1PatternMasterTableObject;
using SimilarTable = MasterTableObject<ComprehensionTestCharacterSimilarMaster>;

// The tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
    std::shared_ptr<const SimilarTable> similars;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName, const std::string& similarTableName, bool handwriting);

// The load check: InvalidOperationException naming the table, the row and the fault for a level without
// catalogue row, no choice or no pattern, a pattern id used twice or without row, a verb not in
// the verb table, fewer than two wrong verbs (or fewer than the level's choices need), the asked verb among
// its wrong ones, or (for the handwriting creator, handwriting true) a first kana without a look-alike row.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              const SimilarTable& similars, const std::string& similarTableName, bool handwriting);

#define WORD_VERB_CREATOR_TABLES                                                             \
    std::string m_masterTable = "Master/comprehension_test_word_verb_level";                 \
    std::string m_patternMasterTable = "Master/comprehension_test_word_verb_1_pattern";      \
    std::string m_similarMasterTable = "Master/comprehension_test_character_similar";        \
    Tables GetTables(bool handwriting) const { return LoadTables(m_masterTable, m_patternMasterTable, m_similarMasterTable, handwriting); }

class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public WordChoice::ISource {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question on the word choice screens.
    WordChoice::Question CreateWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    WORD_VERB_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable, m_similarMasterTable)
};

class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public WriteWord::ISource {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question on the written-kana screen.
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    WORD_VERB_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable, m_similarMasterTable)
};

}  // namespace MyProject::WordVerb

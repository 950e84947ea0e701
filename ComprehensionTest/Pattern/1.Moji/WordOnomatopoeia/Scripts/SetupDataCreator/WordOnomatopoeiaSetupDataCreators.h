#pragma once
#include <memory>
#include <span>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Master/Generated/ComprehensionTestWordOnomatopoeia1PatternMaster.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceQuestion.h"
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/SetupData/WordOnomatopoeiaSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::WordOnomatopoeia {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using PatternTable = ComprehensionTestWordOnomatopoeia1PatternMasterTableObject;
using WordTable = MasterTableObject<WorkOnomatopoeia1PatternMaster>;
using SimilarRows = std::span<const ComprehensionTestCharacterSimilarMaster>;

// The level, question and word tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
    std::shared_ptr<const WordTable> words;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName, const std::string& wordTableName);

// The load check: InvalidOperationException naming the table, the row and the fault for a pattern id used
// twice, a right or wrong word id without word row, the right id among the wrong ones, too few wrong ids for
// the choices, a level without catalogue row, no choice, an empty or broken pattern list, and,
// on the level with the words printed on the pictures, fewer than two wrong ids or other than two choices.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              const WordTable& words, const std::string& wordTableName);
// The written level: every kana it may hide has a look-alike row; the fault names the level and the word.
void ValidateLookAlikes(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelTableName, const PatternTable& patterns,
                        const WordTable& words, SimilarRows similar, const std::string& similarTableName);

// The template of the level that prints words on the pictures (two choices, two wrong ids at least).
inline constexpr const char* kPrintedWordsTemplate = "WordOnomatopoeiaController4";

#define WORD_ONOMATOPOEIA_CREATOR_TABLES                                                             \
    std::string m_masterTable = "Master/comprehension_test_word_onomatopoeia_level";                 \
    std::string m_patternMasterTable = "Master/comprehension_test_word_onomatopoeia_1_pattern";      \
    std::string m_onomatopoeiaPatternMasterTable = "Master/work_onomatopoeia_1_pattern";             \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable, m_onomatopoeiaPatternMasterTable); }

// The question of levels 1, 2 and 4.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public WordChoice::ISource {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question on the word choice screens.
    WordChoice::Question CreateWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    WORD_ONOMATOPOEIA_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable, m_onomatopoeiaPatternMasterTable)
};

// The question of level 5: a word with one kana to write, offered with its look-alikes.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public WriteWord::ISource {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question on the written-kana screen.
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    WORD_ONOMATOPOEIA_CREATOR_TABLES
    std::string m_similarMasterTable = "Master/comprehension_test_character_similar";
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable, m_onomatopoeiaPatternMasterTable, m_similarMasterTable)
};

#undef WORD_ONOMATOPOEIA_CREATOR_TABLES

}  // namespace MyProject::WordOnomatopoeia

#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/SetupData/WordCompareSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

namespace ComprehensionTestWordCompare1SpriteMasterExtensionMethods {
// Every picture pair of the word, in table order.
std::vector<const ComprehensionTestWordCompare1SpriteMaster*> FindAllByPatternId(std::span<const ComprehensionTestWordCompare1SpriteMaster> rows, int patternId);
}  // namespace ComprehensionTestWordCompare1SpriteMasterExtensionMethods

namespace WordCompare {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using PatternTable = ComprehensionTestWordCompare1PatternMasterTableObject;
using SpriteTable = ComprehensionTestWordCompare1SpriteMasterTableObject;
using SimilarRows = std::span<const ComprehensionTestCharacterSimilarMaster>;

// The level, word and picture tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
    std::shared_ptr<const SpriteTable> sprites;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName, const std::string& spriteTableName);

// The load check: InvalidOperationException naming the table, the row and the fault for a pattern id used twice, an
// empty word, a word that is its own opposite, an opposite or wrong word that is no row's word, a wrong word equal to
// the opposite, a voice missing, a picture row of no word, a level without catalogue row, no choice,
// an empty or broken pattern list, or an asked word without picture pair.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              const SpriteTable& sprites, const std::string& spriteTableName);
// The written level: every asked opposite's first kana has a look-alike row; the fault names the level and the word.
void ValidateLookAlikes(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelTableName, const PatternTable& patterns,
                        SimilarRows similar, const std::string& similarTableName);

#define WORD_COMPARE_CREATOR_TABLES                                                       \
    std::string m_masterTable = "Master/comprehension_test_word_compare_level";           \
    std::string m_patternMasterTable = "Master/comprehension_test_word_compare_1_pattern"; \
    std::string m_spriteMasterTable = "Master/comprehension_test_word_compare_1_sprite";   \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable, m_spriteMasterTable); }

// A word, its picture pair and word buttons, the opposite among them.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    WORD_COMPARE_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable, m_spriteMasterTable)
};

// Two words with their pairs; one shown with its opposite, the other with a wrong word.
class SetupDataCreator2 final : public Sorvel::CacheableBehaviour {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    WORD_COMPARE_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable, m_spriteMasterTable)
};

// A word whose opposite's first kana is written, offered with one look-alike kana.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public WriteWord::ISource {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question on the written-kana screen.
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    WORD_COMPARE_CREATOR_TABLES
    std::string m_similarMasterTable = "Master/comprehension_test_character_similar";
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable, m_spriteMasterTable, m_similarMasterTable)
};

#undef WORD_COMPARE_CREATOR_TABLES

}  // namespace WordCompare

}  // namespace MyProject

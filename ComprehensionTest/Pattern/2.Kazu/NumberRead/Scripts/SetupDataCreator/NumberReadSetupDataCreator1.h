#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/ComprehensionTestNumberReadMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberRead1PatternMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/SetupData/NumberReadSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberRead {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using PatternRow = ComprehensionTestNumberRead1PatternMaster;
using PatternTable = ComprehensionTestNumberRead1PatternMasterTableObject;
using SimilarTable = ComprehensionTestCharacterSimilarMasterTableObject;

// The positions of a number's reading the handwriting level may hide: none of a small kana.
std::vector<int> HideIndexes(int number);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a level with no choice, no or broken
// pattern ids, a pattern id without pattern row; a pattern with no number or a number outside 1 to 100; when
// similars is given, a kana a level's numbers may hide without look-alike row.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              const SimilarTable* similars = nullptr, const std::string& similarTableName = "");
// The tables by resource path, loaded and checked once for the run of the app; no similar table name, no kana check.
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName, const std::string& patternTableName, const std::string& similarTableName = "");
std::shared_ptr<const PatternTable> LoadPatterns(const std::string& patternTableName);

// A new question of the level, drawn from the app-wide pickers.
SetupData1 DrawQuestion1(const ComprehensionTestLevelChoiceCountMaster& level, const PatternTable& patterns);
SetupData5 DrawQuestion5(const ComprehensionTestLevelChoiceCountMaster& level, const PatternTable& patterns, const SimilarTable& similars);

// Numbers of a pattern as choices, each with a pair number for the reading on its button.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

private:
    std::string m_masterTable = "Master/comprehension_test_number_read_level";
    std::string m_patternMasterTable = "Master/comprehension_test_number_read_1_pattern";

public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// A number of a pattern and its reading with one kana to write among look-alike kana.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

private:
    std::string m_masterTable = "Master/comprehension_test_number_read_level";
    std::string m_patternMasterTable = "Master/comprehension_test_number_read_1_pattern";
    std::string m_similarMasterTable = "Master/comprehension_test_character_similar";

public:
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable, m_similarMasterTable)
};

}  // namespace MyProject::NumberRead

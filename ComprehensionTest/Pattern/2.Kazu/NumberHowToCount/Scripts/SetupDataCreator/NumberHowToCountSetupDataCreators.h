#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestNumberHowToCountMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberHowToCount1Masters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceDrawer.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/SetupData/NumberHowToCountSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberHowToCount {

using LevelRow = ComprehensionTestNumberHowToCount1Master;
using LevelTable = ComprehensionTestNumberHowToCount1MasterTableObject;
using PatternRow = ComprehensionTestNumberHowToCount1PatternMaster;
using PatternTable = ComprehensionTestNumberHowToCount1PatternMasterTableObject;
using SimilarTable = ComprehensionTestCharacterSimilarMasterTableObject;

// A counted group lies within 3 columns and 3 rows.
inline constexpr int kMaxColumns = 3;
inline constexpr int kMaxRows = 3;

// The positions of a reading the handwriting level may hide: the counter's or the number's, without small kana;
// the first character when none is left.
std::vector<int> HideIndexes(const HowToCountTypeNumberMaster& reading, bool isType);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for no choice, an empty counter or number
// list, a counter and number without reading or pictures, a number without a layout within 3 by 3, a type level's
// counter without pattern row, and (when similars is given) a kana the level can hide without look-alike row. Fewer
// near numbers or allowed counters give fewer choices, down to the right one alone.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable* patterns, const std::string& patternTableName,
              const SimilarTable* similars, const std::string& similarTableName);

// Each table by resource path, loaded once for the run of the app; the level table checked against the others.
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName, const std::string& patternTableName, const std::string& similarTableName);
std::shared_ptr<const PatternTable> LoadPatterns(const std::string& patternTableName);
std::shared_ptr<const SimilarTable> LoadSimilars(const std::string& similarTableName);

// New questions of a level, drawn from the app-wide pickers.
SetupData1 DrawQuestion1(const LevelRow& level, const PatternTable* patterns);
SetupData5 DrawQuestion5(const LevelRow& level, const SimilarTable& similars);

// Levels 1 and 2: readings that share the counter (number question) or the number (type question). On the group
// screen (level 2) each choice is its reading's group of things; the title asks the right reading, and a tap reads
// the tapped group's reading.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public GroupChoice::IDrawer {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    GroupChoice::Drawn DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    std::string m_masterTable = "Master/comprehension_test_number_how_to_count_1";
    std::string m_patternMasterTable = "Master/comprehension_test_number_how_to_count_1_pattern";

public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// Level 5: one reading with a kana to write.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

private:
    std::string m_masterTable = "Master/comprehension_test_number_how_to_count_1";
    std::string m_similarMasterTable = "Master/comprehension_test_character_similar";

public:
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_similarMasterTable)
};

}  // namespace MyProject::NumberHowToCount

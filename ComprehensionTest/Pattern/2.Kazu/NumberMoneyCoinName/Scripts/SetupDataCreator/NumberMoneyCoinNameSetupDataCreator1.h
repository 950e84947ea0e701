#pragma once
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/ComprehensionTestNumberMoneyCoinNameMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberMoneyCoinName1Masters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceDrawer.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/SetupData/NumberMoneyCoinNameSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject::NumberMoneyCoinName {

using LevelRow = ComprehensionTestLevelChoiceCountMaster;
using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using PatternRow = ComprehensionTestNumberMoneyCoinName1PatternMaster;
using PatternTable = ComprehensionTestNumberMoneyCoinName1PatternMasterTableObject;

struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
// Loaded and checked once for the run of the app.
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a pattern id used twice, a value that is
// no coin or note, a value listed twice, a list whose only value is not the asked one (the wrong choice's label
// would have no other money to name); a level without catalogue row, with no choice, an empty pattern list or a
// pattern id without row. A list with nothing besides the asked money asks it alone.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// The question of a pattern: up to ChoiceCount moneys of its list with the asked one, shuffled, and a label per choice.
SetupData1 DrawQuestion(const LevelRow& level, const PatternRow& pattern);

// On the shown-thing screen (name the money) it dresses the template's picture with the asked money; a name button
// reads its money's name.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public ShownChoice::IDrawer {
public:
    // A review returns the stored question; a review of another record type throws.
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    ShownChoice::Drawn DrawShown(const ComprehensionTestWorkPatternSetupData& setupData) const override;

    std::string m_masterTable = "Master/comprehension_test_number_money_coin_name_level";
    std::string m_patternMasterTable = "Master/comprehension_test_number_money_coin_name_1_pattern";
    // The money's pictures, where the creator dresses one.
    MoneySpriteSetting m_moneySpriteSetting;
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable, m_moneySpriteSetting)
};

}  // namespace MyProject::NumberMoneyCoinName

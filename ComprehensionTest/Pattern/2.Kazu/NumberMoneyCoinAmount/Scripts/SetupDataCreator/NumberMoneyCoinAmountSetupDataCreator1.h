#pragma once
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceDrawer.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceDrawer.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include <memory>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/SetupData/NumberMoneyCoinAmountSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberMoneyCoinAmount {

using LevelTable = ComprehensionTestNumberMoneyCoinAmount1MasterTableObject;
using SetTable = WorkMoneyCoinSelectCorrect1MasterTableObject;

// The question rows and the money work's sets a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const SetTable> sets;
};

// The area a set's layout may take: the smallest square that holds its pieces, within the largest area. Four coins
// keep the large pieces of a 2 x 2 grid; five to nine take 3 x 3.
ColumnRowData AreaFor(int count, const ColumnRowData& largest);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a question row twice, without catalogue
// row, with no choice, naming a mission without sets; or for a set of a
// named mission that shows nothing, holds a value that is no coin or note, or has no layout within its area.
void Validate(const LevelTable& levels, const std::string& levelTableName, const SetTable& sets, const std::string& setTableName,
              const ColumnRowData& largest);
Tables LoadTables(const std::string& levelTableName, const std::string& setTableName, const ColumnRowData& largest);

// A set of one mission as the answer, sets of other totals as the wrong choices, a pair for each choice and a
// layout for each choice's pieces. On the group screen (the set levels) it dresses each money button with its set;
// a tap reads the tapped set's amount, a label (the row's "pair_labels") is its pair's. On the shown-thing screen
// (read the amount) it lays the asked set's coins, in a new order each time, at its layout's places as copies of the
// template's piece, m_pieceSpacing apart; each amount button reads its amount.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public GroupChoice::IDrawer, public ShownChoice::IDrawer {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    GroupChoice::Drawn DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    ShownChoice::Drawn DrawShown(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable, m_maxColumnRowData); }

    std::string m_masterTable = "Master/comprehension_test_number_money_coin_amount_1";
    std::string m_patternMasterTable = "Master/work_money_coin_select_correct_1";
    // Sets of up to nine coins.
    ColumnRowData m_maxColumnRowData{3, 3};
    MoneySpriteSetting m_moneySpriteSetting;
    float m_pieceSpacing = 0.0f;
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable, m_moneySpriteSetting, m_pieceSpacing)
};

}  // namespace MyProject::NumberMoneyCoinAmount

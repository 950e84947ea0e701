#pragma once
#include <memory>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/SetupData/NumberAdditionSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberAdditionTest {

using LevelTable = ComprehensionTestNumberAddition1MasterTableObject;
using FormulaTable = WorkNumberAddition1PatternMasterTableObjectBase;

// The level rows and the formula rows a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const FormulaTable> formulas;
};
// isUpToHundred: the tables of the screens that draw tens and ones.
Tables LoadTables(const std::string& levelTableName, const std::string& formulaTableName, bool isSubtractTable, bool isUpToHundred);

// The load check: InvalidOperationException naming the table, the row and the fault for a level without
// catalogue row, a negative counting unit, no choice, no result, a result without formula row, a keypad
// level asking 0 (the keypad takes no lone 0), up-to-hundred
// pictures asked of an empty picture table, or, read for the tens and ones screens, a row that does not
// ask for the up-to-hundred pictures.
void Validate(const LevelTable& levels, const std::string& levelTableName, const FormulaTable& formulas, const std::string& formulaTableName,
              bool isUpToHundred);

// A new question of the level: steps after the review, for the creator and its tests.
SetupData1 Draw(const ComprehensionTestNumberAddition1Master& level, const FormulaTable& formulas);

// Draws a question of the level: a result not asked yet in the test, a formula row with that result, the
// choices from the wrong answers near it and a picture. A reviewed question comes back unchanged.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Tables GetTables() const { return LoadTables(m_masterTable, m_formulaMasterTable, m_isSubtractTable, m_isUpToHundred); }

    std::string m_masterTable = "Master/comprehension_test_number_addition_1";
    std::string m_formulaMasterTable = "Master/work_number_addition_1_pattern";
    // Which row class the formula file holds; the question reads the rows' own operator.
    bool m_isSubtractTable = false;
    // Set on the templates that draw tens and ones pictures.
    bool m_isUpToHundred = false;
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_formulaMasterTable, m_isSubtractTable, m_isUpToHundred)
};

}  // namespace MyProject::NumberAdditionTest

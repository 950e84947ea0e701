#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Master/Generated/ComprehensionTestNumberAdditionSentence1Master.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/SetupData/NumberAdditionSentenceSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberAdditionSentenceTest {

using LevelTable = ComprehensionTestNumberAdditionSentence1MasterTableObject;
using Patterns = std::vector<const IWorkNumberAdditionSubtractSentencePatternMaster*>;

// One operation's rows: its sentence patterns and its formulas.
struct Operation {
    std::shared_ptr<const void> owner;
    Patterns patterns;
    std::shared_ptr<const WorkNumberAddition1PatternMasterTableObjectBase> formulas;
    std::string patternTableName;
    std::string formulaTableName;
};

struct Tables {
    std::shared_ptr<const LevelTable> levels;
    Operation addition;
    Operation subtraction;
    const Operation& Of(const ComprehensionTestNumberAdditionSentence1Master& level) const { return level.IsSubtract() ? subtraction : addition; }
};

// The correct rows a level may draw: an addition of two equal numbers never (its swapped sum is itself).
std::vector<const WorkNumberAddition1PatternMasterBase*> CorrectCandidates(const Operation& operation, bool isSubtract);
// The formula rule's wrong rows: the three numbers mixed, without the story's own pair (nor, for an
// addition, its swapped pair).
std::vector<FormulaPtr> MixedRows(const WorkNumberAddition1PatternMasterBase& correct, bool isSubtract);

// The load check: InvalidOperationException naming the table, the row and the fault for a level without
// catalogue row, no choice, ButtonType NONE or unknown, a pattern id without pattern, a
// pattern of the other operation, a thing missing from the picture catalogue, a correct row whose numbers
// have no counted form under a pattern's counter, or a correct row that leaves a single button.
void Validate(const Tables& tables, const std::string& levelTableName);

// A new question of the level: the steps after the review.
SetupData1 Draw(const ComprehensionTestNumberAdditionSentence1Master& level, const Operation& operation);

class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // Loaded and checked once per set of names.
    Tables GetTables() const;

    std::string m_masterTable = "Master/comprehension_test_number_addition_sentence_1";
    std::string m_additionPatternMasterTable = "Master/work_number_addition_sentence_1_pattern";
    std::string m_additionFormulaMasterTable = "Master/work_number_addition_no_zero_pattern";
    std::string m_subtractPatternMasterTable = "Master/work_number_subtract_sentence_1_pattern";
    std::string m_subtractFormulaMasterTable = "Master/comprehension_test_number_subtract_sentence_pattern";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_additionPatternMasterTable, m_additionFormulaMasterTable, m_subtractPatternMasterTable,
                    m_subtractFormulaMasterTable)
};

}  // namespace MyProject::NumberAdditionSentenceTest

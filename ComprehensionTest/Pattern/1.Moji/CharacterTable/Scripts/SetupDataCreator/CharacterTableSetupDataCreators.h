#pragma once
#include <memory>
#include <span>
#include <string>
#include "Base/Master/ComprehensionTestCharacterTableMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterTableMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/SetupData/CharacterTableSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterTable {

using QuestionRow = ComprehensionTestCharacterTable1Master;
using PatternRow = ComprehensionTestCharacterTable1PatternMaster;

// The family's two tables, read once and checked whole.
struct Tables {
    std::shared_ptr<const MasterTableObject<QuestionRow>> questions;
    std::shared_ptr<const MasterTableObject<PatternRow>> patterns;
};

// Refuses (InvalidOperationException) the first row that a question could not be drawn from, naming
// the table, the row and the fault: a table must hold its asked kana (else there is no cell to empty),
// offer ChoiceCount - 1 wrong kana other than it, and a question must name patterns that exist.
void CheckRows(std::span<const QuestionRow> questions, const std::string& questionTable, std::span<const PatternRow> patterns,
               const std::string& patternTable);
Tables LoadTables(const std::string& questionTable, const std::string& patternTable);

// The question's row and a pattern not asked yet in this test.
struct Drawn {
    const QuestionRow* question;
    const PatternRow* pattern;
};
Drawn Draw(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData);

class SetupDataCreatorBase : public Platform::Component {
protected:
    const Tables& GetTables();

    std::string m_masterTable;
    std::string m_patternMasterTable;

private:
    Tables m_tables;
};

// Levels 1 and 5: one cell emptied, the kana to choose among.
class SetupDataCreator1 final : public SetupDataCreatorBase {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData);
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// Level 2: one cell shows a wrong kana.
class SetupDataCreator2 final : public SetupDataCreatorBase {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData);
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::CharacterTable

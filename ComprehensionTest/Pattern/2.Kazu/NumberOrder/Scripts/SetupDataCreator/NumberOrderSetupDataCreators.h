#pragma once
#include <memory>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/SetupData/NumberOrderSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberOrder {

using LevelTable = ComprehensionTestNumberOrder1MasterTableObject;
using PatternTable = ComprehensionTestNumberOrder1PatternMasterTableObject;

// The level and sequence tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException naming the table, the row and the fault for a pattern id used twice, a
// sequence under five numbers or with a number twice, no wrong number outside the sequence, a level without catalogue
// row, no choice, an empty pattern list, a pattern id without its row, or a keypad flag that does not
// match the level's screen.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// The position of the number in the sequence, counted from 0; -1 when it is not there.
int PositionOf(const PatternRow& pattern, int number);

// A sequence with one number (never the first) hidden, and the numbers offered for the gap.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

    std::string m_masterTable = "Master/comprehension_test_number_order_1";
    std::string m_patternMasterTable = "Master/comprehension_test_number_order_1_pattern";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// The sequence with one number (never the first) replaced by one of its wrong numbers.
class SetupDataCreator2 final : public Sorvel::CacheableBehaviour {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

    std::string m_masterTable = "Master/comprehension_test_number_order_1";
    std::string m_patternMasterTable = "Master/comprehension_test_number_order_1_pattern";
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

// The stored sequence beside a copy with two numbers swapped or one replaced by a wrong number, never the first.
class SetupDataCreator4 final : public Sorvel::CacheableBehaviour {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

    std::string m_masterTable = "Master/comprehension_test_number_order_1";
    std::string m_patternMasterTable = "Master/comprehension_test_number_order_1_pattern";
    PLATFORM_FIELDS(SetupDataCreator4, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::NumberOrder

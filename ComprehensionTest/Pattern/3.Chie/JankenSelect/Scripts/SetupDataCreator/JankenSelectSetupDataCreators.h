#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/SetupData/JankenSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::JankenSelect {

using LevelTable = MasterTableObject<ComprehensionTestLevelChoiceCountMaster>;
using Hands = std::vector<const JankenTypeMaster*>;

// The hand table a creator or cell names, loaded and checked once for the run of the app.
Hands LoadHands(const std::string& handTableName);
// The level table, loaded and checked once.
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName);

// The load checks: InvalidOperationException "<table> row <row>: <fault>" for a level without catalogue row or
// with no choice, and a hand without name or voice; the hands' own rule (one row per hand, each
// beating one and beaten by another) names the table.
void ValidateLevels(const LevelTable& levels, const std::string& levelTableName);
void ValidateHands(std::span<const JankenTypeMaster> hands, const std::string& handTableName);

// The hand that `hand` beats, among `hands`; InvalidOperationException without one.
const JankenTypeMaster& BeatenBy(const Hands& hands, const JankenTypeMaster& hand);

// All three hands in random order; the right one drawn by the app-wide hand picker, never the last one's hand.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

    std::string m_masterTable = "Master/comprehension_test_janken_select_level";
    std::string m_patternMasterTable = "Master/janken_type";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// A drawn hand and the hand it beats, in random order; the drawn one is right.
class SetupDataCreator3 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

    std::string m_patternMasterTable = "Master/janken_type";
    PLATFORM_FIELDS(SetupDataCreator3, m_patternMasterTable)
};

}  // namespace MyProject::JankenSelect

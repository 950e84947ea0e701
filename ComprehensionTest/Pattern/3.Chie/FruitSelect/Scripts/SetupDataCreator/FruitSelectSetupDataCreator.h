#pragma once
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/FruitSelect/Scripts/SetupData/FruitSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::FruitSelect {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;

// A name is offered only when shorter than this many characters: a longer one does not fit a button.
inline constexpr size_t kNameLimit = 7;

// The items a level may draw: the pictures its row lists whose names fit, in the row's order; an id that
// names no picture throws.
Items PoolOf(const ComprehensionTestLevelChoiceCountMaster& level);

// The load check: InvalidOperationException "<table> row <level>: <fault>" for a level without catalogue
// row, no choice, an id that names no picture or a picture without voice, or fewer items of
// distinct picture groups (after the name filter) than choices.
void Validate(const LevelTable& levels, const std::string& levelTableName);
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName);

// Every level: the named item among wrong ones, each labelled for level 5.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public PictureChoice::IPictureChoiceSource {
public:
    SetupData1 Create1(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PictureChoice::Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    PictureChoice::Answered Read(const ComprehensionTestResultPtr& resultData) const override;

    std::string m_masterTable = "Master/comprehension_test_fruit_select_level";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable)
};

// What the screens show of a record.
PictureChoice::Question QuestionOf(const SetupData1& record);

}  // namespace MyProject::FruitSelect

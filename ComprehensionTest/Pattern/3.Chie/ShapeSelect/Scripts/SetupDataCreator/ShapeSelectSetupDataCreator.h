#pragma once
#include <memory>
#include <span>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/ShapeSelect/Master/Generated/Scripts/Runtime/ComprehensionTestShapeSelect1Master.h"
#include "ComprehensionTest/Pattern/3.Chie/ShapeSelect/Scripts/SetupData/ShapeSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::ShapeSelect {

using LevelTable = ComprehensionTestShapeSelect1MasterTableObject;

// The load check: InvalidOperationException "<table> row <level>: <fault>" for a level without catalogue
// row, no choice, no shapes, a shape that is none or has no picture, name or voice; and for a picture table of fewer than two shapes (no label of
// another shape for level 5).
void Validate(const LevelTable& levels, const std::string& levelTableName, std::span<const ShapeSpriteMaster> pictures);
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName);

// Every level: the asked shape among others of its level, one random picture a shape, labelled for level 5.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public PictureChoice::IPictureChoiceSource {
public:
    SetupData1 Create1(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PictureChoice::Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    PictureChoice::Answered Read(const ComprehensionTestResultPtr& resultData) const override;

    std::string m_masterTable = "Master/comprehension_test_shape_select_1";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable)
};

// What the screens show of a record.
PictureChoice::Question QuestionOf(const SetupData1& record);

}  // namespace MyProject::ShapeSelect

#pragma once
#include <memory>
#include <span>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/ColorSelect/Master/Generated/Scripts/Runtime/ComprehensionTestColorSelect1Masters.h"
#include "ComprehensionTest/Pattern/3.Chie/ColorSelect/Scripts/SetupData/ColorSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::ColorSelect {

using LevelTable = ComprehensionTestColorSelect1MasterTableObject;
using PatternTable = ComprehensionTestColorSelect1PatternMasterTableObject;

struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a level without catalogue row,
// no choice, no colours, a colour that is none or has no pattern row; a pattern row listing
// no colour, itself or none as confused, or fewer confused colours of the level than its choices need; and
// a colour asked or listed that has no picture, name or voice.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              std::span<const ColorSpriteMaster> pictures);

// Every level: the asked colour among colours easily taken for it, one random picture a colour, labelled for
// level 5 with a confused colour's name but at the right one.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public PictureChoice::IPictureChoiceSource {
public:
    SetupData1 Create1(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PictureChoice::Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    PictureChoice::Answered Read(const ComprehensionTestResultPtr& resultData) const override;

    std::string m_masterTable = "Master/comprehension_test_color_select_1";
    std::string m_patternMasterTable = "Master/comprehension_test_color_select_1_pattern";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// What the screens show of a record.
PictureChoice::Question QuestionOf(const SetupData1& record);

}  // namespace MyProject::ColorSelect

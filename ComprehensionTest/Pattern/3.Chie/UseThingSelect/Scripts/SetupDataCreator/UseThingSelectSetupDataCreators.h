#pragma once
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/UseThingSelect/Scripts/SetupData/UseThingSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::UseThingSelect {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using UseTable = WorkThingPatternMasterTableObject;
using PictureTable = WorkThingCommonSpriteMasterTableObject;

struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const UseTable> uses;
    std::shared_ptr<const PictureTable> pictures;
};

// The load check: InvalidOperationException "<table> row <id>: <fault>" for a level without catalogue row,
// no choice, no more uses than choices, a pattern id without use row, two uses of one thing;
// a use without voice or sentence, or whose thing has no picture; a picture link to no catalogue row, or
// to a picture without voice.
void Validate(const Tables& tables, const std::string& levelTable, const std::string& useTable, const std::string& pictureTable);
Tables Load(const std::string& levelTable, const std::string& useTable, const std::string& pictureTable);

// Levels 1 and 2: uses not drawn before in the run, the right one anywhere.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public PictureChoice::IPictureChoiceSource {
public:
    SetupData1 Create1(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PictureChoice::Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    PictureChoice::Answered Read(const ComprehensionTestResultPtr& resultData) const override;
    std::string m_masterTable = "Master/comprehension_test_use_thing_select_level";
    std::string m_patternMasterTable = "Master/comprehension_test_use_thing_select_pattern";
    std::string m_commonSpriteMasterTable = "Master/comprehension_test_use_thing_select_common_sprite";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable, m_commonSpriteMasterTable)
};

// Level 5: as level 1's uses, each wrong button captioned with a use that is not on the screen.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public PictureChoice::IPictureChoiceSource {
public:
    SetupData5 Create5(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PictureChoice::Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    PictureChoice::Answered Read(const ComprehensionTestResultPtr& resultData) const override;
    std::string m_masterTable = "Master/comprehension_test_use_thing_select_level";
    std::string m_patternMasterTable = "Master/comprehension_test_use_thing_select_pattern";
    std::string m_commonSpriteMasterTable = "Master/comprehension_test_use_thing_select_common_sprite";
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable, m_commonSpriteMasterTable)
};

// What the screens show of a record.
PictureChoice::Question QuestionOf(const SetupData1& record);
PictureChoice::Question QuestionOf(const SetupData5& record);

}  // namespace MyProject::UseThingSelect

#pragma once
#include <memory>
#include <span>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/CategorySelect/Scripts/SetupData/CategorySelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CategorySelect {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using CategoryTable = CommonSpriteSubCategoryMasterTableObject;

// The tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const CategoryTable> categories;
};
Tables LoadTables(const std::string& levelTableName, const std::string& categoryTableName);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a level without catalogue row,
// no choice, fewer pattern ids than choices or an id without category; a category id used
// twice, without pictures, listing itself or an unknown id as wrong, with fewer wrong categories than a
// level's choices need, or sharing a picture with one of its wrong categories (a wrong group could then
// show a right picture, and a wrong caption name a picture it shows).
void Validate(const LevelTable& levels, const std::string& levelTableName, const CategoryTable& categories, const std::string& categoryTableName,
              std::span<const CommonSpriteMaster* const> pictures);

// The pictures of a category in the catalogue (one per picture group).
Pictures PicturesOf(std::span<const CommonSpriteMaster* const> pictures, const CommonSpriteSubCategoryMaster& category);

#define CATEGORY_SELECT_CREATOR_TABLES                                                      \
    std::string m_masterTable = "Master/comprehension_test_category_select_level";          \
    std::string m_patternMasterTable = "Master/common_sprite_sub_category";                 \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

// Levels 1 and 2: the asked category among wrong ones it lists.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public PictureChoice::IPictureChoiceSource {
public:
    SetupData1 Create1(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PictureChoice::Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    PictureChoice::Answered Read(const ComprehensionTestResultPtr& resultData) const override;
    CATEGORY_SELECT_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// Level 5: categories drawn without repeat, each button captioned with a wrong category of its own but one.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public PictureChoice::IPictureChoiceSource {
public:
    SetupData5 Create5(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PictureChoice::Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    PictureChoice::Answered Read(const ComprehensionTestResultPtr& resultData) const override;
    CATEGORY_SELECT_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable)
};

// What the screens show of a record.
PictureChoice::Question QuestionOf(const SetupData1& record);
PictureChoice::Question QuestionOf(const SetupData5& record);

}  // namespace MyProject::CategorySelect

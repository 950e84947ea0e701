#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceDrawer.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/SetupData/NumberSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberSelect {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;

// A level's title as its row gives it: "{name}" stands for the picture's
// name, "{number}" for the asked number (emphasised); among the voices they
// stand for the picture's voice and the number's voice.
struct Title {
    std::string m_text;
    std::vector<std::string> m_voices;
    void Show(IComprehensionTestWorkScene& scene, const CommonSpriteMaster* picture, int number) const;
};
// The title the level row gives (of that case, for a kind whose titles go by case).
Title RowTitle(const ComprehensionTestWorkPatternSetupData& setupData, std::string_view titleCase = {});

// The load check: InvalidOperationException naming the table, the row and the fault for a level whose choice count is
// below 1, whose number list is empty or broken, or holds a number outside 1 to 9.
void Validate(const LevelTable& levels, const std::string& levelTableName);
// The level table by resource path, loaded and checked once for the run of the app.
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName);

// A new question of the level, drawn from the app-wide pickers.
SetupData1 DrawQuestion(const ComprehensionTestLevelChoiceCountMaster& level);

// A group size drawn from the level's numbers, its near numbers as the other choices, a picture and a layout per choice.
// On the group levels' screen each choice is its group of one picture, labelled with its pair number; a tap reads
// the group's size, also when its label says another number.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public GroupChoice::IDrawer {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    GroupChoice::Drawn DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    std::string m_masterTable = "Master/comprehension_test_number_select_level";

public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable)
};

}  // namespace MyProject::NumberSelect

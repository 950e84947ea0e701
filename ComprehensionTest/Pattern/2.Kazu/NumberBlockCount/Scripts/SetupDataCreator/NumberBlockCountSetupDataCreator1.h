#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestNumberBlockCountMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberBlockCount1Masters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceDrawer.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceDrawer.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/SetupData/NumberBlockCountSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"

namespace MyProject::NumberBlockCount {

using LevelRow = ComprehensionTestNumberBlockCount1Master;
using LevelTable = ComprehensionTestNumberBlockCount1MasterTableObject;

// The stages of a stage list, read once for the run of the app, in list order.
std::shared_ptr<const std::vector<Stage>> LoadStages(const TextAssetsSetting& files);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a question without catalogue row or given
// twice, no choice, no stage file, a stage file outside the list, or piles all of one count.
void Validate(const LevelTable& levels, const std::string& levelTableName, const std::vector<Stage>& stages);
// The labelled level: every count of the level's rows has a pile one block more or less among the row's files (its
// label); the written level: a largest count of 1 to 20 with a pile of at least one block and at most that count.
void ValidateLevel(const LevelTable& levels, const std::string& levelTableName, const std::vector<Stage>& stages, const std::string& levelId, bool needsPairs,
                   bool isWritten);

// Draws a pile question: the asked stage (a file of the row not drawn before in the test), piles of other counts within
// two of it, and the pairs one block away. On the group screen (the pile levels) it dresses each card with its pile;
// a tap reads the pile's own count, a label (the row's "pair_labels") is its pair's. On the shown-thing screen
// (pick the number) it dresses the template's pile with the asked one; each number button reads its count.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public GroupChoice::IDrawer, public ShownChoice::IDrawer {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    GroupChoice::Drawn DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    ShownChoice::Drawn DrawShown(const ComprehensionTestWorkPatternSetupData& setupData) const override;

    TextAssetsSetting m_textAssetsSetting;
    std::string m_masterTable = "Master/comprehension_test_number_block_count_1";
    // The labelled level reads the pairs: its rows are checked for them.
    bool m_needsPairs = false;
    PLATFORM_FIELDS(SetupDataCreator1, m_textAssetsSetting, m_masterTable, m_needsPairs)
};

// Draws the written level's pile among the row's files of at most MaxCount blocks.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

    TextAssetsSetting m_textAssetsSetting;
    std::string m_masterTable = "Master/comprehension_test_number_block_count_1";
    PLATFORM_FIELDS(SetupDataCreator5, m_textAssetsSetting, m_masterTable)
};

}  // namespace MyProject::NumberBlockCount

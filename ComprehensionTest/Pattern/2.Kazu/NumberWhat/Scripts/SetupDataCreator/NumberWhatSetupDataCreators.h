#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestNumberWhatMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberWhat1Masters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/SetupData/NumberWhatSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberWhat {

using LevelRow = ComprehensionTestNumberWhat1Master;
using LevelTable = MasterTableObject<LevelRow>;

// Loaded and checked once for the run of the app.
std::shared_ptr<const LevelTable> LoadTable(const std::string& tableName);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a level id used twice or without
// catalogue row, a Count below 1 or above the pictures a row may draw (eligible), or no choice.
void Validate(const LevelTable& levels, const std::string& tableName, int eligible);

// The pictures a row draws from: one per group, counted by number works, in a category.
std::vector<const CommonSpriteMaster*> EligiblePictures();

// The asked position, drawn without repeats in a test, and the row's pictures.
struct Drawn {
    const LevelRow* row = nullptr;
    int number = 0;
    std::vector<const CommonSpriteMaster*> pictures;
};

// A question of the row with one marked picture, the one screen of levels 1 and 5.
class MarkedRowSetupDataCreator : public Sorvel::CacheableBehaviour {
public:
    virtual SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
};

// The marked picture's position among number choices near it.
class SetupDataCreator1 final : public MarkedRowSetupDataCreator {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    // The question of a drawn position n: choices within ChoiceCount - 1 of n, the picture n-th from the row's side.
    static SetupData1 Create(const LevelRow& row, int number, std::vector<const CommonSpriteMaster*> pictures);

    std::string m_masterTable = "Master/comprehension_test_number_what_1";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable)
};

// The picture at a named position: the choices are every position, in counting order.
class SetupDataCreator2 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question of a drawn position m: the correct index and the asked picture are m - 1 counted from the row's side.
    static SetupData1 Create(const LevelRow& row, int number, std::vector<const CommonSpriteMaster*> pictures);

    std::string m_masterTable = "Master/comprehension_test_number_what_1";
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable)
};

// The marked picture's position, written by hand among the numerals 1 to Count. A review of another record
// type throws.
class SetupDataCreator5 final : public MarkedRowSetupDataCreator {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    static SetupData1 Create(const LevelRow& row, int number, std::vector<const CommonSpriteMaster*> pictures);

    std::string m_masterTable = "Master/comprehension_test_number_what_1";
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable)
};

}  // namespace MyProject::NumberWhat

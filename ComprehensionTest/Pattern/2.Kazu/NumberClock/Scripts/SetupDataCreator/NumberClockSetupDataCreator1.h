#pragma once
#include <memory>
#include <span>
#include <string>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Base/Master/ComprehensionTestNumberClockMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberClock1Masters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/SetupData/NumberClockSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberClock {

using LevelRow = ComprehensionTestNumberClock1Master;
using LevelTable = ComprehensionTestNumberClock1MasterTableObject;
using SpriteTable = ClockSpriteMasterTableObject;

// The level and face tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const SpriteTable> sprites;
};
Tables LoadTables(const std::string& levelTableName, const std::string& spriteTableName);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a level id used twice or without
// catalogue row, no choice, an unknown type, no hours (or minutes on a minute level), an
// hour outside 1 to 12 or a minute without a voice, a value listed twice, fewer faces of the level's style than
// choices, a face id used twice or a face without picture path.
void Validate(const LevelTable& levels, const std::string& levelTableName, const SpriteTable& sprites, const std::string& spriteTableName);

// The faces a level draws from: the small ones of its style.
std::vector<const ClockSpriteMaster*> FacesOf(std::span<const ClockSpriteMaster> sprites, bool isDigital);

// Draws the clock question of a level (its choices within reach of the asked time, a face per choice and the
// true-clock labels); a reviewed question comes back as it was.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // The question of a level row, drawn from the given faces.
    static SetupData1 Create(const LevelRow& row, std::span<const ClockSpriteMaster> sprites);

    std::string m_masterTable = "Master/comprehension_test_number_clock_1";
    std::string m_spriteMasterTable = "Master/comprehension_test_number_clock_1_sprite";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_spriteMasterTable)
};

}  // namespace MyProject::NumberClock

/*
 * Maps table names to functions that rebuild the authored text of one table. The entries differ
 * only in the row type bound to RebuildRows, which hands the text and table name on to
 * MasterContentBuild. A caller picks an entry by name and then calls it with both strings.
 */
#include "Base/Scripts/Master/NumberThinkingContent/NumberThinkingContentTables.h"
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentBuild.h"

namespace MyProject::NumberThinkingContentTables {

namespace {
// Gives each row type a plain function with the exact Rebuild signature, so its address can be
// stored in the map.
template <class Row>
std::string RebuildRows(const std::string& text, const std::string& tableName) {
    // The table name comes from the caller, not from the map key the function was found under.
    return MasterContentBuild::Rebuild<Row>(text, tableName);
}
}  // namespace

const std::map<std::string, Rebuild>& All() {
    // Built on the first call and kept until the program ends, so the returned reference may be
    // held. The map is const: look names up with find or at, as operator[] does not compile on it.
    // A repeated key in this list would be dropped silently, with the earlier entry kept.
    static const std::map<std::string, Rebuild> all{
        {"how_to_count_type", &RebuildRows<HowToCountTypeMaster>},
        {"how_to_count_type_number", &RebuildRows<HowToCountTypeNumberMaster>},
        {"how_to_count_sprite", &RebuildRows<HowToCountSpriteMaster>},
        {"work_clock_sprite", &RebuildRows<WorkClockSpriteMaster>},
        {"up_to_hundred_sprite", &RebuildRows<UpToHundredSpriteMaster>},
        {"work_number_box_count_1", &RebuildRows<WorkNumberBoxCount1Master>},
        {"work_number_box_count_1_pattern", &RebuildRows<WorkNumberBoxCount1PatternMaster>},
        {"color_sprite", &RebuildRows<ColorSpriteMaster>},
        {"compare_sprite", &RebuildRows<CompareSpriteMaster>},
        {"compare_sprite_type", &RebuildRows<CompareSpriteTypeMaster>},
        {"pattern_sprite_group", &RebuildRows<PatternSpriteGroupMaster>},
        {"pattern_sprite", &RebuildRows<PatternSpriteMaster>},
        {"pattern_sprite_pattern", &RebuildRows<PatternSpritePatternMaster>},
        {"shape_sprite", &RebuildRows<ShapeSpriteMaster>},
        {"wanted_sprite", &RebuildRows<WantedSpriteMaster>},
    };
    return all;
}

}  // namespace MyProject::NumberThinkingContentTables

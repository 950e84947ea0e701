/*
 * Compares the shipped content tables with what the program would build from their source columns.
 * One test does this through the row types, another through the content build functions on the
 * JSON itself, so an edit to a source column without rebuilding its derived columns is caught. The
 * remaining tests load each table through its static class and try the build on small handmade
 * input.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentBuild.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/NumberThinkingContent/NumberThinkingContentTables.h"

using namespace MyProject;

namespace {

// Binary mode keeps the bytes as they are on each platform. A file that cannot be opened gives an
// empty string and no error, which is why callers check for empty text first.
std::string ReadShipped(const std::string& table) {
    std::ifstream in(MasterTest::ShippedRoot() + "/Master/" + table + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stored rows must be what their constructors make of their columns: derived values included.
template <class Row>
void ExpectStoredAsBuilt(const std::string& table) {
    // Adds the table name to any failure below, since the same checks run for many tables.
    SCOPED_TRACE(table);
    const std::string text = ReadShipped(table);
    // A failed ASSERT leaves only this function. The calling test goes on, so one broken table
    // does not hide the state of the others.
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(MasterContentBuild::SourceOf(text).empty()) << "every content file says where it came from";
    // The same text is read twice: once with the derived columns as stored, and once with the rows
    // built again from their source columns. Any difference means that the stored values are out
    // of date.
    const std::vector<Row> stored = MasterJson::ParseRows<Row>(text, table);
    const std::vector<Row> built = MasterContentBuild::ParseSourceRows<Row>(text, table);
    ASSERT_FALSE(stored.empty());
    // The loop below uses one index for both lists, so their sizes must agree before it starts.
    ASSERT_EQ(stored.size(), built.size());
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(stored[i].ToString(), built[i].ToString()) << "row " << i;
}

}  // namespace

TEST(ShippedNumberThinkingTables, StoredRowsCarryTheirDerivedValues) {
    ExpectStoredAsBuilt<HowToCountTypeMaster>("how_to_count_type");
    ExpectStoredAsBuilt<HowToCountTypeNumberMaster>("how_to_count_type_number");
    ExpectStoredAsBuilt<HowToCountSpriteMaster>("how_to_count_sprite");
    ExpectStoredAsBuilt<WorkClockSpriteMaster>("work_clock_sprite");
    ExpectStoredAsBuilt<UpToHundredSpriteMaster>("up_to_hundred_sprite");
    ExpectStoredAsBuilt<WorkNumberBoxCount1Master>("work_number_box_count_1");
    ExpectStoredAsBuilt<WorkNumberBoxCount1PatternMaster>("work_number_box_count_1_pattern");
    ExpectStoredAsBuilt<ColorSpriteMaster>("color_sprite");
    ExpectStoredAsBuilt<CompareSpriteMaster>("compare_sprite");
    ExpectStoredAsBuilt<CompareSpriteTypeMaster>("compare_sprite_type");
    ExpectStoredAsBuilt<PatternSpriteGroupMaster>("pattern_sprite_group");
    ExpectStoredAsBuilt<PatternSpriteMaster>("pattern_sprite");
    ExpectStoredAsBuilt<PatternSpritePatternMaster>("pattern_sprite_pattern");
    ExpectStoredAsBuilt<ShapeSpriteMaster>("shape_sprite");
    ExpectStoredAsBuilt<WantedSpriteMaster>("wanted_sprite");
}

TEST(ShippedNumberThinkingTables, EveryTableLoadsThroughItsStaticClass) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Created before the first table is touched, so that messages logged during loading are caught
    // and the check at the end means something.
    MasterTest::ErrorLines errors;
    // This size is exact, while the two other sizes are lower bounds. Adding a counting type means
    // changing this number, but more number rows or clock faces can be added freely.
    EXPECT_EQ(HowToCountTypeMasterTable::All().size(), 11u);
    EXPECT_GE(HowToCountTypeNumberMasterTable::All().size(), 99u);
    EXPECT_FALSE(HowToCountSpriteMasterTable::CommonSpriteIds().empty());
    EXPECT_GE(WorkClockSpriteMasterTable::All().size(), 22u) << "the works draw from the first 22 faces";
    EXPECT_FALSE(UpToHundredSpriteMasterTable::All().empty());
    EXPECT_FALSE(WorkNumberBoxCount1MasterTable::TaskIds().empty());
    EXPECT_FALSE(ColorSpriteMasterTable::All().empty());
    EXPECT_FALSE(CompareSpriteMasterTable::All().empty());
    EXPECT_FALSE(CompareSpriteTypeMasterTable::All().empty());
    EXPECT_FALSE(PatternSpriteGroupMasterTable::PatternSpriteGroupIds().empty());
    EXPECT_FALSE(PatternSpriteMasterTable::All().empty());
    EXPECT_FALSE(PatternSpritePatternMasterTable::PatternSpritePatternIds().empty());
    EXPECT_FALSE(ShapeSpriteMasterTable::ShapeSpriteIds().empty());
    EXPECT_FALSE(WantedSpriteMasterTable::All().empty());
    EXPECT_TRUE(errors.lines.empty());
}

TEST(ShippedNumberThinkingTables, EveryFileIsWhatTheContentBuildStepWrites) {
    const auto& tables = NumberThinkingContentTables::All();
    // The same fifteen tables are listed one by one in the first test of this group. A new table
    // has to be added there as well as here, or its typed check is left out.
    EXPECT_EQ(tables.size(), 15u);
    for (const auto& [name, rebuild] : tables) {
        const std::string text = ReadShipped(name);
        ASSERT_FALSE(text.empty()) << name;
        const nlohmann::json stored = nlohmann::json::parse(text);
        // The build step is given the shipped text itself, so running it again on finished content
        // must change nothing. Both sides are compared as parsed JSON, which means that spacing
        // and the order of keys do not matter.
        const nlohmann::json built = nlohmann::json::parse(rebuild(text, name));
        EXPECT_EQ(stored["m_all"], built["m_all"]) << name;
        EXPECT_EQ(stored["source"], built["source"]) << name;
    }
}

// The derived columns are worked out from the source ones. Here b = 1 and d give the text in a1,
// and a4 becomes [2, 3], the same numbers as f and a.
TEST(ShippedNumberThinkingTables, ContentBuildFillsDerivedValuesAndRejectsMissingColumns) {
    const auto& rebuild = NumberThinkingContentTables::All().at("how_to_count_type_number");
    const nlohmann::json built = nlohmann::json::parse(rebuild(R"({"source": "s", "m_all": [{"a": 3, "b": 1, "c": "いっぽん", "d": "ぽん",
        "e": "v.ogg", "f": 2}]})", "how_to_count_type_number"));
    EXPECT_EQ(built["m_all"][0]["a1"], "1 ぽん");
    EXPECT_EQ(built["m_all"][0]["a4"], (nlohmann::json{2, 3}));
    // The row stops after b, and the text has no source entry either. Such input is refused with
    // an exception and is not filled up with default values.
    EXPECT_THROW(rebuild(R"({"m_all": [{"a": 3, "b": 1}]})", "how_to_count_type_number"), MasterDataException);
}

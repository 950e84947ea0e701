// The shipped picture groups: enough groups of enough pictures for the same-category works and the
// mazes, every group a picture names has a row, and no picture of a group is in its wrong pool.
#include <fstream>
#include <set>
#include <sstream>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryDraw.h"

namespace MyProject::FindSameCategory {
namespace {

std::string Shipped(const std::string& table) {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources/Master" / (table + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SameCategoryGroupsContentTest, ShippedGroupsAreBigEnoughAndApartFromTheirWrongPools) {
    const auto catalogue = CommonSpriteMaster::ParseTable(Shipped("common_sprite"), "common_sprite");
    const auto groups = CommonSpriteSubCategoryMaster::ParseTable(Shipped("common_sprite_sub_category"), "common_sprite_sub_category");
    std::set<int> ids;
    for (const auto& g : groups) EXPECT_TRUE(ids.insert(g.PatternId()).second) << "group " << g.PatternId() << " twice";
    for (const auto& picture : catalogue)
        for (int id : picture.SpriteSubCategoryIds()) EXPECT_TRUE(ids.count(id)) << picture.CommonSpriteId() << " names group " << id;

    int bigGroups = 0;
    for (const auto& g : groups) {
        SCOPED_TRACE(g.Name());
        EXPECT_FALSE(g.Name().empty());
        EXPECT_FALSE(g.NameWithNewLine().empty());
        EXPECT_FALSE(g.VoiceFileNameWithGroup().empty());
        for (int wrong : g.IncorrectPatternIds()) {
            EXPECT_TRUE(ids.count(wrong)) << "wrong group " << wrong;
            EXPECT_NE(wrong, g.PatternId());
        }
        const Pools pools = BuildPools(catalogue, g);
        if (pools.group.size() >= 8) ++bigGroups;
        // The works need at least 5 samples and a few choices of the group, and some wrong ones.
        EXPECT_GE(pools.group.size(), 8u);
        EXPECT_GE(pools.wrong.size(), 8u);
        std::set<std::string> names;
        for (const CommonSpriteMaster* p : pools.group) EXPECT_TRUE(names.insert(p->Name()).second) << "one thing twice: " << p->Name();
        for (const CommonSpriteMaster* p : pools.wrong) {
            const auto& of = p->SpriteSubCategoryIds();
            EXPECT_EQ(std::count(of.begin(), of.end(), g.PatternId()), 0) << p->CommonSpriteId();
        }
    }
    EXPECT_GE(bigGroups, 12);
}

}  // namespace
}  // namespace MyProject::FindSameCategory

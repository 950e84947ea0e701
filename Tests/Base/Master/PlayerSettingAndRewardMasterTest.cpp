/*
 * Checks the master tables: lookups that hit and miss, paths and ids derived from other columns,
 * and the rule that a key column holds no duplicates. The first two tests read the player-setting
 * tables with no root scope of their own. The fixture tests hold a root scope on ShippedRoot()
 * while they compare seal, background and text rows with values rebuilt from their own columns.
 * The last test points the root at a fixture folder with repeated keys and builds its tables by
 * hand, so that it can watch the exception and the logged lines.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/TextMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"

using namespace MyProject;

namespace {
// The scope is a member, so it is in place before a test body starts and is undone when gtest
// destroys the fixture after that test.
struct ShippedRewards : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};
}  // namespace

TEST(PlayerSettingTables, ValueLookupsAndUnlimitedRows) {
    // Asserted rather than expected, because front() on the next line needs a table with rows.
    ASSERT_EQ(PlayCountLimitMasterTable::All().size(), 6u);
    EXPECT_EQ(PlayCountLimitMasterTable::All().front().VoiceFileName(), "common/098_common.ogg");
    // Value 0 is a real row here, the one that means no limit, and it has no voice file. Code that
    // plays the voice has to allow for the empty name.
    const PlayCountLimitMaster* unlimited = PlayCountLimitMasterTable::FindByValue(0);
    ASSERT_NE(unlimited, nullptr);
    EXPECT_TRUE(unlimited->IsUnlimited());
    EXPECT_TRUE(unlimited->VoiceFileName().empty());
    EXPECT_FALSE(PlayCountLimitMasterTable::FindByValue(25)->IsUnlimited());
    EXPECT_EQ(PlayCountLimitMasterTable::FindByValue(30)->VoiceFileName(), "common/102_common.ogg");
    ASSERT_NE(PlayerTimeLimitOnceMasterTable::FindByValue(0), nullptr);
    EXPECT_TRUE(PlayerTimeLimitOnceMasterTable::FindByValue(0)->IsUnlimited());
    EXPECT_EQ(PlayerTimeLimitOnceMasterTable::All().size(), 6u);
    EXPECT_EQ(PlayerTimeLimitOnceMasterTable::FindByValue(45)->Value(), 45);
    // Unlike the two limit tables, the rest times have no row for 0, so the lookup gives null and
    // not an unlimited row.
    EXPECT_EQ(PlayerRestTimeMasterTable::FindByValue(0), nullptr);
    EXPECT_EQ(PlayerRestTimeMasterTable::FindByValue(10)->VoiceFileName(), "common/010_common.ogg");
    EXPECT_EQ(PlayerRestTimeMasterTable::All().size(), 4u);
    // A lookup matches exactly: 12 gives null in the three tables, though the rest times do have a
    // 10.
    EXPECT_EQ(PlayCountLimitMasterTable::FindByValue(12), nullptr);
    EXPECT_EQ(PlayerRestTimeMasterTable::FindByValue(12), nullptr);
    EXPECT_EQ(PlayerTimeLimitOnceMasterTable::FindByValue(12), nullptr);
}

TEST(PlayerSettingTables, IconsAndTitles) {
    ASSERT_EQ(PlayerIconMasterTable::All().size(), 12u);
    // With 12 rows, 0 and 13 are the ids just outside both ends.
    EXPECT_EQ(PlayerIconMasterTable::FindByPlayerIconId(0), nullptr);
    EXPECT_EQ(PlayerIconMasterTable::FindByPlayerIconId(13), nullptr);
    EXPECT_EQ(PlayerIconMasterTable::FindByPlayerIconId(12)->SpriteResourcesPath(), "player_icon/12");
    EXPECT_EQ(PlayerIconMasterTable::FindByPlayerIconId(3)->TitleSpriteResourcesPath(), "player_icon_title/3");
    ASSERT_NE(PlayerTitleMasterTable::DefaultMaster(), nullptr);
    EXPECT_EQ(PlayerTitleMasterTable::DefaultMaster()->TitleId(), 4);
    // The pointers are compared, so the default must be the table's own row and not an equal copy.
    EXPECT_EQ(PlayerTitleMasterTable::DefaultMaster(), PlayerTitleMasterTable::FindByTitleId(4));
    // Row 1 has an empty title but a marked-up placeholder as its display name, so one cannot
    // replace the other.
    EXPECT_EQ(PlayerTitleMasterTable::FindByTitleId(1)->Title(), "");
    EXPECT_EQ(PlayerTitleMasterTable::FindByTitleId(1)->DisplayName(), "<size=80%>(なし)</size>");
    EXPECT_EQ(PlayerTitleMasterTable::FindByTitleId(3)->Title(), "ちゃん");
    EXPECT_EQ(PlayerTitleMasterTable::FindByTitleId(5), nullptr);
}

TEST_F(ShippedRewards, SealsHavePathsColoursAndKnownCategories) {
    const auto& seals = SealMasterTable::All();
    EXPECT_GE(seals.size(), 40u);
    // Compared in both directions: a seal's tag must be in this list, and after the loop the list
    // must equal the tags in use. A new category, or one that loses its last seal, means a change
    // here.
    const std::set<std::string> categories{"animal", "insect", "water_animal", "food", "fruit_vegetable", "plant", "vehicle", "object"};
    std::set<std::string> usedCategories;
    for (const SealMaster& s : seals) {
        SCOPED_TRACE(s.SealId());
        EXPECT_GT(s.SealId(), 0);
        EXPECT_EQ(s.GetSpriteResourcesPath(false), "seal/" + s.FileName());
        EXPECT_EQ(s.GetSpriteResourcesPath(true), "seal_outline/" + s.OutlinedFileName());
        EXPECT_NE(s.ColorType(), CommonSpriteColorType::NONE);
        EXPECT_TRUE(categories.count(s.CategoryTag()));
        usedCategories.insert(s.CategoryTag());
    }
    EXPECT_EQ(usedCategories, categories);
    EXPECT_EQ(SealMasterTable::SealIds().size(), seals.size());
    // The answer keeps the length and order of the request, repeats and misses included: these
    // four ids give row 3, null, row 3, null.
    const int ids[] = {3, MyProjectConst::INVALID_SEAL_ID, 3, -1};
    const auto found = SealMasterTable::FindAllBySealId(ids);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], SealMasterTable::FindBySealId(3));
    ASSERT_NE(found[0], nullptr);
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2], found[0]);
    EXPECT_EQ(found[3], nullptr);
}

TEST_F(ShippedRewards, BackgroundsAndTheirDefaults) {
    const auto& all = WorkBackgroundMasterTable::All();
    EXPECT_GE(all.size(), 10u);
    std::set<int> ids;
    for (const WorkBackgroundMaster& b : all) {
        // insert() reports false for an id already in the set, so the second row with that id
        // fails and prints its name.
        EXPECT_TRUE(ids.insert(b.WorkBackgroundId()).second) << b.Name();
        EXPECT_EQ(b.PreviewSpriteResourcesPath(), "work_background_preview/" + b.Name());
        EXPECT_EQ(b.TemplatePath(), std::string(WorkBackgroundMaster::TEMPLATE_FOLDER) + b.Name());
    }
    const auto& defaults = WorkBackgroundMasterTable::DefaultWorkBackgroundMasters();
    ASSERT_FALSE(defaults.empty());
    // The three default lists are parallel, and the loop below reads them with one index, so their
    // sizes must agree first.
    ASSERT_EQ(WorkBackgroundMasterTable::DefaultWorkBackgroundIds().size(), defaults.size());
    ASSERT_EQ(WorkBackgroundMasterTable::DefaultWorkBackgroundTemplatePaths().size(), defaults.size());
    // d moves on only at a row used for works. If rows 0 and 2 were the first such rows,
    // defaults[0] would have to be row 0 and defaults[1] row 2, so table order is checked too.
    size_t d = 0;
    for (const WorkBackgroundMaster& b : all) {
        if (!b.IsUseWork()) continue;
        ASSERT_LT(d, defaults.size());
        EXPECT_EQ(defaults[d], &b);
        EXPECT_EQ(WorkBackgroundMasterTable::DefaultWorkBackgroundIds()[d], b.WorkBackgroundId());
        EXPECT_EQ(WorkBackgroundMasterTable::DefaultWorkBackgroundTemplatePaths()[d], b.TemplatePath());
        ++d;
    }
    // Catches defaults left over after the last matching row, which the loop itself would not see.
    EXPECT_EQ(d, defaults.size());
    EXPECT_EQ(WorkBackgroundMasterTable::FindByName(all[1].Name()), &all[1]);
    EXPECT_EQ(WorkBackgroundMasterTable::FindByNameCanBeNull("なにもない"), nullptr);
}

TEST_F(ShippedRewards, TextIdsAreUniqueCategoryDotKey) {
    std::set<std::string> textIds;
    for (const TextMaster& t : TextMasterTable::All()) {
        EXPECT_EQ(t.TextId(), t.Category() + "." + t.Key());
        EXPECT_TRUE(textIds.insert(t.TextId()).second) << t.TextId();
        EXPECT_FALSE(t.Text().empty());
    }
    EXPECT_TRUE(textIds.count("COMMON.PLAYER_NAME_FORMAT"));
}

TEST(RewardTables, DuplicateKeysLogTheTableLineAndFailEveryLookup) {
    MasterTest::RootScope root(MasterTest::FixtureRoot() + "/DuplicateKeys");
    MasterTest::ErrorLines errors;
    // The first two arguments are the names that appear in the error line; the last picks the key
    // out of a row.
    KeyedResourceMasterTable<SealMaster, int> seals("seal", "sealId", &SealMaster::ParseTable, [](const SealMaster& r) { return r.SealId(); });
    EXPECT_THROW(seals.FindBy(2), MasterDuplicateKeyException);
    // The second lookup must throw as well: a failed first one may not leave a partial index that
    // starts to answer.
    EXPECT_THROW(seals.FindBy(2), MasterDuplicateKeyException);
    KeyedResourceMasterTable<WorkBackgroundMaster, std::string> backgrounds("work_background", "name", &WorkBackgroundMaster::ParseTable,
                                                                            [](const WorkBackgroundMaster& r) { return r.Name(); });
    EXPECT_THROW(backgrounds.Keys(), MasterDuplicateKeyException);
    // The bound is a minimum and just the first and last lines are compared, so it stays open
    // whether a repeated lookup logs again.
    ASSERT_GE(errors.lines.size(), 2u);
    EXPECT_EQ(errors.lines.front(), "seal マスタの sealId に重複があります");
    EXPECT_EQ(errors.lines.back(), "work_background マスタの name に重複があります");
    // The rows themselves still read, with their derived paths.
    EXPECT_EQ(seals.All()[2].GetSpriteResourcesPath(true), "seal_outline/ねこ");
}

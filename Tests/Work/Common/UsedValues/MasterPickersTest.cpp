/*
 * Checks the pickers that draw master rows at random while remembering what they gave: pictures by
 * group, subtraction facts, categories, colours and box patterns. Tests draw several times in a
 * row and compare each result with the one before, since the order is random. The pickers differ
 * once nothing unused is left: some forget and repeat, some return null and some throw, and
 * callers depend on which.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"
#include "Work/Scripts/Common/Common/UsedValues/NumberSubtractDatas.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedWorkNumberBoxCount1PatternMasters.h"

using namespace MyProject;

namespace {

// Only the id and the group vary; the other arguments are fixed filler, equal for all pictures.
CommonSpriteMaster Sprite(std::string id, std::string group) {
    return CommonSpriteMaster(std::move(id), std::move(group), "りんご", "", "", "", "", 1, {}, true, false, false, "common_sprite/001_common_sprite.ogg",
                              "common_sprite", Platform::Color(1, 0, 0, 1), false);
}

class MasterPickers : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so each test draws under an engine of its own.
    Platform::Engine engine;
};

}  // namespace

TEST_F(MasterPickers, NoVariantOfAUsedPictureIsDrawnUntilOnlyUsedGroupsAreLeft) {
    // Two groups, three pictures. If apple is drawn first, the second must be bus and the third
    // apple or apple2. If bus is first and apple second, the third must be bus, because apple2
    // shares the group of apple.
    const CommonSpriteMaster apple = Sprite("1", "1"), apple2 = Sprite("1_2", "1"), bus = Sprite("2", "2");
    const std::vector<const CommonSpriteMaster*> pool{&apple, &apple2, &bus};
    for (int trial = 0; trial < 20; ++trial) {
        // Begins the trial under a new engine, apart from the draws of the trial before.
        Platform::Engine fresh;
        const CommonSpriteMaster* first = UsedCommonSpriteManager::UnusedElementAtRandom(pool);
        const CommonSpriteMaster* second = UsedCommonSpriteManager::UnusedElementAtRandom(pool);
        ASSERT_NE(first->CommonSpriteGroupId(), second->CommonSpriteGroupId()) << "a variant of the first picture came second";
        // Both groups used: all but the last is forgotten, so the last group's pictures stay out.
        const CommonSpriteMaster* third = UsedCommonSpriteManager::UnusedElementAtRandom(pool);
        EXPECT_NE(third->CommonSpriteGroupId(), second->CommonSpriteGroupId());
    }
    EXPECT_EQ(UsedCommonSpriteManager::UnusedElementAtRandom(pool, [](const CommonSpriteMaster&) { return false; }), nullptr)
        << "nothing available: none, with nothing recorded";
    const std::vector<const CommonSpriteMaster*> twoPictures{&apple, &bus};
    const std::vector<const CommonSpriteMaster*> three = UsedCommonSpriteManager::UnusedElementsAtRandom(twoPictures, 3);
    // Compared as sets because the order is random. A null kept for the third slot would be an
    // extra member and fail the check.
    EXPECT_EQ(std::set<const CommonSpriteMaster*>(three.begin(), three.end()), std::set<const CommonSpriteMaster*>(twoPictures.begin(), twoPictures.end()))
        << "the slot whose draw found nothing is left out";
}

TEST_F(MasterPickers, SubtractionFactsAlternateWhenTwoMatchAndRepeatWhenOneDoes) {
    ASSERT_EQ(NumberSubtractDatas::Datas().size(), 65u);
    // Exactly two facts fit, 3 - 1 = 2 and 3 - 2 = 1, so never repeating the last one means
    // alternating.
    const std::vector<int> results{1, 2}, left{3};
    const NumberSubtractDatas::Data* last = nullptr;
    for (int i = 0; i < 10; ++i) {
        const NumberSubtractDatas::Data& fact = NumberSubtractDatas::Get(results, left);
        EXPECT_EQ(fact.LeftNumber, 3);
        EXPECT_EQ(fact.LeftNumber - fact.RightNumber, fact.ResultNumber);
        // Compares addresses, so Get must return a reference into the lasting table, not to a
        // copy. On the first draw last is null and the check holds by itself.
        EXPECT_NE(&fact, last) << "draw " << i;
        last = &fact;
    }
    // 3 - 3 is the only fact with result 0 from 3: it comes every time instead of never.
    const std::vector<int> zero{0};
    EXPECT_EQ(NumberSubtractDatas::Get(zero, left).RightNumber, 3);
    EXPECT_EQ(NumberSubtractDatas::Get(zero, left).RightNumber, 3);
    // Caught by hand rather than with EXPECT_THROW, because the message must also name the picker.
    try {
        NumberSubtractDatas::Get(std::vector<int>{20}, left);
        ADD_FAILURE() << "a fact with result 20 was found";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("NumberSubtractDatas"), std::string::npos) << e.what();
    }
}

TEST_F(MasterPickers, TheNextCategoryDiffersFromTheLast) {
    const CommonSpriteCategoryMaster* last = nullptr;
    for (int i = 0; i < 20; ++i) {
        const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find();
        ASSERT_NE(category, nullptr);
        EXPECT_NE(category, last);
        // Find itself records its pick: the category just returned is already the used one and is
        // refused until another takes its place.
        EXPECT_EQ(UsedCommonSpriteCategoryMasterManager::UsedMaster(), category);
        EXPECT_FALSE(UsedCommonSpriteCategoryMasterManager::CanUse(category));
        last = category;
    }
    auto onlyFirst = [](const CommonSpriteCategoryMaster& c) { return c.CommonSpriteCategoryId() == 1; };
    // Clears the memory, since the loop may have ended on category 1 and the next Find would then
    // return null.
    UsedCommonSpriteCategoryMasterManager::SetUsedMaster(nullptr);
    ASSERT_NE(UsedCommonSpriteCategoryMasterManager::Find(onlyFirst), nullptr);
    // Unlike the subtraction facts, a single candidate is not repeated here: callers with a narrow
    // filter must expect null.
    EXPECT_EQ(UsedCommonSpriteCategoryMasterManager::Find(onlyFirst), nullptr) << "the one category was used last";
}

TEST_F(MasterPickers, ColoursAndBoxPatternsComeWithoutRepeats) {
    const std::vector<CommonSpriteColorType> colours{CommonSpriteColorType::NONE, CommonSpriteColorType::RED, CommonSpriteColorType::BLUE};
    const std::vector<CommonSpriteColorType> two = UsedColorTypes::UnusedElementsAtRandom(colours, std::vector<int>{10, 20});
    // NONE is in the pool but must not come out, which leaves just RED and BLUE for the two draws.
    EXPECT_EQ(std::set<CommonSpriteColorType>(two.begin(), two.end()),
              (std::set<CommonSpriteColorType>{CommonSpriteColorType::RED, CommonSpriteColorType::BLUE}));
    // With NONE alone there is no candidate, and this picker throws instead of returning null.
    EXPECT_THROW(UsedColorTypes::UnusedElementAtRandom(std::vector<CommonSpriteColorType>{CommonSpriteColorType::NONE}), Platform::InvalidOperationException);

    // Must stay alive to the end of the test: the pattern rows below are read while this root is
    // in place.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // One row comes back for each count, in the order asked. The count 3 is asked twice to see
    // whether its pattern repeats.
    const std::vector<const WorkNumberBoxCount1PatternMaster*> rows = UsedWorkNumberBoxCount1PatternMasters::Get(std::vector<int>{3, 4, 3});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Count(), 3);
    EXPECT_EQ(rows[1]->Count(), 4);
    EXPECT_EQ(rows[2]->Count(), 3);
    const auto patterns = std::count_if(WorkNumberBoxCount1PatternMasterTable::RotatedAll().begin(), WorkNumberBoxCount1PatternMasterTable::RotatedAll().end(),
                                        [](const auto& row) { return row.Count() == 3; });
    // Guards the next check: with a single pattern of count 3, rows 0 and 2 could not differ.
    ASSERT_GT(patterns, 1);
    EXPECT_NE(rows[0], rows[2]);
    EXPECT_THROW(UsedWorkNumberBoxCount1PatternMasters::Get(999), Platform::InvalidOperationException);
}

TEST(ExcludeCommonSpriteInChieManager, LeavesOutThreePictures) {
    struct Case {
        const char* id;
        bool canUse;
    };
    // The whole id decides: 216 is refused, while 216_2 passes although it begins the same way.
    for (const Case& c : {Case{"216", false}, Case{"51", false}, Case{"41", false}, Case{"216_2", true}, Case{"5", true}}) {
        EXPECT_EQ(ExcludeCommonSpriteInChieManager::CanUse(Sprite(c.id, c.id)), c.canUse) << c.id;
    }
}

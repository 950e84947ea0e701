/*
 * Compares the lookups for directions with a hand-written table and checks how number-select-order
 * rows choose a category and its pictures. In the first test an empty optional in the table stands
 * for a lookup that must throw, so one loop covers both the answers and the refusals. The second
 * test works on the shipped master data: it draws categories one after another, each compared with
 * the one before, then asks two fixed categories for rows of pictures.
 */
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"
#include "Work/Scripts/Common/Common/Misc/NumberSelectOrderUtils.h"

namespace MyProject::NumberSelectOrder {
namespace {

using namespace DirectionTypeExtensionMethods;

TEST(DirectionType, EachDirectionHasItsWordVoiceAndOnlyThePlainOnesAnArrowAndAStep) {
    // A filled optional is the expected answer and nullopt means the lookup throws. NONE shows why
    // the two must stay apart: its step is a real {0, 0}, yet it has no arrow.
    struct Case {
        DirectionType type;
        std::string name, voice;
        std::optional<std::string> arrow;
        std::optional<glm::ivec2> step;
    };
    const Case cases[] = {
        {DirectionType::NONE, "", "", std::nullopt, glm::ivec2{0, 0}},
        {DirectionType::LEFT, "ひだり", "common/078_common.ogg", "←", glm::ivec2{-1, 0}},
        {DirectionType::RIGHT, "みぎ", "common/079_common.ogg", "→", glm::ivec2{1, 0}},
        {DirectionType::DOWN, "した", "common/080_common.ogg", "↓", glm::ivec2{0, -1}},
        {DirectionType::UP, "うえ", "common/081_common.ogg", "↑", glm::ivec2{0, 1}},
        {DirectionType::BACK, "うしろ", "common/082_common.ogg", std::nullopt, std::nullopt},
        {DirectionType::FRONT, "まえ", "common/083_common.ogg", std::nullopt, std::nullopt},
        {DirectionType::MOST_LEFT, "いちばん\nひだり", "common/085_common.ogg", std::nullopt, std::nullopt},
        {DirectionType::MOST_RIGHT, "いちばん\nみぎ", "common/086_common.ogg", std::nullopt, std::nullopt},
        {DirectionType::MOST_BACK, "いちばん\nうしろ", "common/087_common.ogg", std::nullopt, std::nullopt},
        {DirectionType::MOST_FRONT, "いちばん\nまえ", "common/088_common.ogg", std::nullopt, std::nullopt},
        {DirectionType::CENTER, "まんなか", "common/084_common.ogg", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const int value = static_cast<int>(c.type);
        EXPECT_EQ(GetName(c.type), c.name) << value;
        EXPECT_EQ(GetVoiceFileName(c.type), c.voice) << value;
        // The voice list is indexed by the numeric value of the enum, so the order of the list and
        // the enum values must change together. The slot for NONE holds an empty name to keep the
        // others in place.
        EXPECT_EQ(VoiceFileNames()[static_cast<size_t>(value)], c.voice) << value;
        if (c.arrow) EXPECT_EQ(GetArrowCharacter(c.type), *c.arrow) << value;
        else EXPECT_THROW(GetArrowCharacter(c.type), Platform::ArgumentOutOfRangeException) << value;
        if (c.step) EXPECT_EQ(GetVector2Int(c.type), *c.step) << value;
        else EXPECT_THROW(GetVector2Int(c.type), Platform::ArgumentOutOfRangeException) << value;
    }
    // The words come back in the order asked for, here CENTER before LEFT, and not in enum order.
    EXPECT_EQ(GetNames({DirectionType::CENTER, DirectionType::LEFT}), (std::vector<std::string>{"まんなか", "ひだり"}));
    // The cast makes a value outside the table above. It must throw instead of giving an empty
    // word, since an empty word is the valid answer for NONE.
    EXPECT_THROW(GetName(static_cast<DirectionType>(12)), Platform::ArgumentOutOfRangeException);
}

TEST(NumberSelectOrderUtils, RowsHoldDifferentAllowedPicturesOfTheDrawnCategory) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
    // Copying the list into a set drops duplicates, so the count of 61 also proves that no id is
    // listed twice.
    const std::set<std::string> allowed(NumberSelectOrderUtils::COMMON_SPRITE_IDS.begin(), NumberSelectOrderUtils::COMMON_SPRITE_IDS.end());
    EXPECT_EQ(allowed.size(), 61u);
    const CommonSpriteCategoryMaster* last = nullptr;
    for (int draw = 0; draw < 8; ++draw) {
        const CommonSpriteCategoryMaster* category = NumberSelectOrderUtils::GetCommonSpriteCategoryMaster();
        ASSERT_NE(category, nullptr);
        // Categories are compared by address, so this asks for a different table row than the
        // previous draw gave. On the first draw last is still null and the check passes by itself.
        EXPECT_NE(category, last) << "the next row changes category";
        const std::set<int> ids(NumberSelectOrderUtils::COMMON_SPRITE_CATEGORY_IDS.begin(), NumberSelectOrderUtils::COMMON_SPRITE_CATEGORY_IDS.end());
        EXPECT_TRUE(ids.count(category->CommonSpriteCategoryId())) << category->CommonSpriteCategoryId();
        last = category;
    }
    const CommonSpriteCategoryMaster* things = CommonSpriteCategoryMasterTable::FindBy(1);
    ASSERT_NE(things, nullptr);
    const auto row = NumberSelectOrderUtils::GetCommonSpriteMasters(*things, 5);
    ASSERT_EQ(row.size(), 5u);
    // Groups are collected instead of sprite ids because two sprites of one group count as the
    // same picture here. Five sprites with five different ids but a shared group would leave only
    // four entries and fail.
    std::set<std::string> groups;
    for (const CommonSpriteMaster* sprite : row) {
        EXPECT_TRUE(allowed.count(sprite->CommonSpriteId())) << sprite->CommonSpriteId();
        EXPECT_EQ(sprite->SpriteCategoryId(), 1);
        groups.insert(sprite->CommonSpriteGroupId());
    }
    EXPECT_EQ(groups.size(), 5u) << "no picture twice in a row";
    // The shipped catalogue has fewer allowed pictures in category 8 than a long row asks for.
    const CommonSpriteCategoryMaster* few = CommonSpriteCategoryMasterTable::FindBy(8);
    ASSERT_NE(few, nullptr);
    // A request for more pictures than the category can give is answered with a shorter row, not
    // with an exception, so callers must use the size of the result and not the number they asked
    // for.
    const auto all = NumberSelectOrderUtils::GetCommonSpriteMasters(*few, 100);
    EXPECT_LT(all.size(), 100u);
    // The same request gives the same count again, so one row does not use up pictures for the
    // next.
    EXPECT_EQ(NumberSelectOrderUtils::GetCommonSpriteMasters(*few, 100).size(), all.size());
}

}  // namespace
}  // namespace MyProject::NumberSelectOrder

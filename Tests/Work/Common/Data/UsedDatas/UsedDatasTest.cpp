#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskId.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace MyProject {
namespace {

struct Task final : IHasTaskId {
    explicit Task(int id) : id(id) {}
    int TaskId() const override { return id; }
    int id;
};

auto Key(const Platform::Color& c) { return std::make_tuple(c.r, c.g, c.b, c.a); }

TEST(UsedBasicNumbers, ASceneOfFiveDrawsOneToFiveOnceEachAndANewSceneStartsAfresh) {
    Platform::Engine engine;
    std::set<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.insert(TraceNumber1::UsedBasicNumbers::Get(Task(12345)));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(TraceNumber1::UsedBasicNumbers::Get(Task(7)), 7);
    std::set<int> high;
    for (int i = 0; i < 4; ++i) high.insert(TraceNumber1::UsedBasicNumbers::Get(Task(67890)));
    EXPECT_EQ(high, (std::set<int>{6, 8, 9, 10})) << "the 7 given by its own task counts as used";
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    std::set<int> again;
    for (int i = 0; i < 5; ++i) again.insert(TraceNumber1::UsedBasicNumbers::Get(Task(12345)));
    EXPECT_EQ(again.size(), 5u);
    EXPECT_THROW(TraceNumber1::UsedBasicNumbers::Get(Task(11)), Platform::ArgumentOutOfRangeException);
}

TEST(UsedJankenTypes, AllThreeHandsComeBeforeARepeatAndTheFourthIsNotTheThird) {
    Platform::Engine engine;
    const std::vector<JankenType> hands{JankenType::GU, JankenType::CHOKI, JankenType::PA};
    std::vector<JankenType> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(SelectColor::UsedJankenTypes::Get(hands));
    EXPECT_EQ(std::set<JankenType>(drawn.begin(), drawn.begin() + 3).size(), 3u);
    EXPECT_NE(drawn[3], drawn[2]);
    EXPECT_EQ(SelectPattern::UsedPatternSpriteGroupIds::Get({}), -1);
    const std::vector<int> groups{0, 4};
    std::set<int> ids{SelectPattern::UsedPatternSpriteGroupIds::Get(groups), SelectPattern::UsedPatternSpriteGroupIds::Get(groups)};
    EXPECT_EQ(ids, (std::set<int>{0, 4})) << "group 0 is a group like any other";
}

TEST(UsedShapeSpriteMasters, TwoCirclesOfOneCallDifferAndEachHasItsType) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::vector<ShapeType> types{ShapeType::CIRCLE, ShapeType::CIRCLE, ShapeType::STAR};
    const auto rows = SelectShape::UsedShapeSpriteMasters::Get(types);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0], rows[1]);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->GetShapeType(), types[i]);
    int circles = 0;
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All()) circles += row.GetShapeType() == ShapeType::CIRCLE;
    const std::vector<ShapeType> tooMany(static_cast<size_t>(circles + 1), ShapeType::CIRCLE);
    EXPECT_THROW(SelectShape::UsedShapeSpriteMasters::Get(tooMany), Platform::InvalidOperationException);
}

TEST(UsedShapeSpriteMasters, DrawsOnlyPlainShapesWhereNamedThingsShareTheShape) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    int plain = 0, named = 0;
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (row.GetShapeType() == ShapeType::TRIANGLE) ++(row.HasName() ? named : plain);
    ASSERT_GT(named, 0) << "no named triangle to keep out";
    const std::vector<ShapeType> all(static_cast<size_t>(plain), ShapeType::TRIANGLE);
    for (const ShapeSpriteMaster* row : SelectShape::UsedShapeSpriteMasters::Get(all)) EXPECT_FALSE(row->HasName()) << row->SpritePath();
    const std::vector<ShapeType> oneMore(static_cast<size_t>(plain + 1), ShapeType::TRIANGLE);
    EXPECT_THROW(SelectShape::UsedShapeSpriteMasters::Get(oneMore), Platform::InvalidOperationException);
}

TEST(ColourTables, StrongColoursAndPaleColumnsAreDrawnWithoutRepeats) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::set<std::tuple<float, float, float, float>> all;
    for (const Platform::Color& c : SelectAnyHiragana::CharacterColors::Get(9)) all.insert(Key(c));
    EXPECT_EQ(all.size(), 9u);
    EXPECT_THROW(SelectAnyHiragana::CharacterColors::Get(10), Platform::ArgumentOutOfRangeException);

    using CharacterTableSelectCore::CharacterTableBackgroundColors;
    const Platform::Color grey = CharacterTableBackgroundColors::Get(5);
    EXPECT_NEAR(grey.r, 0xE7 / 255.0f, 1e-6f);
    EXPECT_NEAR(grey.b, 0xEE / 255.0f, 1e-6f);
    for (int i = 0; i < 20; ++i) {
        const auto five = CharacterTableBackgroundColors::GetColors(5);
        std::set<std::tuple<float, float, float, float>> keys;
        for (const Platform::Color& c : five) keys.insert(Key(c));
        EXPECT_EQ(keys.size(), 5u);
        EXPECT_FALSE(keys.count(Key(grey))) << "pale grey is never drawn";
    }
    EXPECT_THROW(CharacterTableBackgroundColors::GetColors(6), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject

/*
 * Checks the static drawers that choose numbers, hands, sprite groups, shapes and colours for
 * tasks without unwanted repeats. Several of them remember earlier draws between calls, so the
 * order of the calls inside a test is part of what it checks. A new-scene signal makes the number
 * drawer start afresh. The shape tests count the rows of the shipped table at run time and build
 * their limits from those counts, so they don't depend on a fixed number of pictures.
 */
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

// The smallest task the number drawer accepts: its id alone decides the result. In the test below
// 7 gives 7 itself, 12345 draws from 1 to 5, 67890 draws from 6 to 10, and 11 is refused.
struct Task final : IHasTaskId {
    explicit Task(int id) : id(id) {}
    int TaskId() const override { return id; }
    int id;
};

// Turns a colour into a tuple, which has the ordering std::set needs. The channels are compared
// exactly, so colours that differ by the smallest amount count as two.
auto Key(const Platform::Color& c) { return std::make_tuple(c.r, c.g, c.b, c.a); }

TEST(UsedBasicNumbers, ASceneOfFiveDrawsOneToFiveOnceEachAndANewSceneStartsAfresh) {
    Platform::Engine engine;
    std::set<int> drawn;
    // Five draws fill a set of five only if none repeats; a single repeat would leave a number
    // out.
    for (int i = 0; i < 5; ++i) drawn.insert(TraceNumber1::UsedBasicNumbers::Get(Task(12345)));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(TraceNumber1::UsedBasicNumbers::Get(Task(7)), 7);
    std::set<int> high;
    // Only four draws are made because the 7 handed out just before is already taken from the
    // range 6 to 10.
    for (int i = 0; i < 4; ++i) high.insert(TraceNumber1::UsedBasicNumbers::Get(Task(67890)));
    EXPECT_EQ(high, (std::set<int>{6, 8, 9, 10})) << "the 7 given by its own task counts as used";
    // By now 1 to 5 have all been drawn. After the signal five further draws must again be all
    // different.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    std::set<int> again;
    for (int i = 0; i < 5; ++i) again.insert(TraceNumber1::UsedBasicNumbers::Get(Task(12345)));
    EXPECT_EQ(again.size(), 5u);
    EXPECT_THROW(TraceNumber1::UsedBasicNumbers::Get(Task(11)), Platform::ArgumentOutOfRangeException);
}

TEST(UsedJankenTypes, AllThreeHandsComeBeforeARepeatAndTheFourthIsNotTheThird) {
    Platform::Engine engine;
    const std::vector<JankenType> hands{JankenType::GU, JankenType::CHOKI, JankenType::PA};
    // A vector keeps the order of the draws, which is needed to compare the last hand of the first
    // round with the first hand of the next. After GU, PA, CHOKI the fourth may be GU or PA but
    // not CHOKI.
    std::vector<JankenType> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(SelectColor::UsedJankenTypes::Get(hands));
    EXPECT_EQ(std::set<JankenType>(drawn.begin(), drawn.begin() + 3).size(), 3u);
    EXPECT_NE(drawn[3], drawn[2]);
    // No candidates gives -1 and not 0, because 0 is a valid group id, as the next lines show.
    EXPECT_EQ(SelectPattern::UsedPatternSpriteGroupIds::Get({}), -1);
    const std::vector<int> groups{0, 4};
    std::set<int> ids{SelectPattern::UsedPatternSpriteGroupIds::Get(groups), SelectPattern::UsedPatternSpriteGroupIds::Get(groups)};
    EXPECT_EQ(ids, (std::set<int>{0, 4})) << "group 0 is a group like any other";
}

TEST(UsedShapeSpriteMasters, TwoCirclesOfOneCallDifferAndEachHasItsType) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::vector<ShapeType> types{ShapeType::CIRCLE, ShapeType::CIRCLE, ShapeType::STAR};
    // The result matches the request position by position: one row for each type asked for, in the
    // same order.
    const auto rows = SelectShape::UsedShapeSpriteMasters::Get(types);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0], rows[1]);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->GetShapeType(), types[i]);
    int circles = 0;
    // Each comparison adds 1 or 0, which counts the circles in the table.
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All()) circles += row.GetShapeType() == ShapeType::CIRCLE;
    const std::vector<ShapeType> tooMany(static_cast<size_t>(circles + 1), ShapeType::CIRCLE);
    // One call may not hand out the same row twice, so asking for one circle more than the table
    // has must throw instead of filling up with a repeat.
    EXPECT_THROW(SelectShape::UsedShapeSpriteMasters::Get(tooMany), Platform::InvalidOperationException);
}

TEST(UsedShapeSpriteMasters, AThingOfTheShapeComesFirstAndThePlainShapeOnlyWhereNoThingIsLeft) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Counts the rows of one shape, either those with a name, called things here, or the plain
    // ones without.
    const auto count = [](ShapeType type, bool named) {
        int n = 0;
        for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All()) n += row.GetShapeType() == type && row.HasName() == named;
        return n;
    };
    const int things = count(ShapeType::TRIANGLE, true), plain = count(ShapeType::TRIANGLE, false);
    // With a single thing, the loop below could not show that different ones are drawn before a
    // repeat.
    ASSERT_GT(things, 1) << "no triangular things to draw";
    ASSERT_GT(plain, 0);
    // Task after task, the run's memory shows every thing once before any again, and never a plain one.
    std::set<const ShapeSpriteMaster*> seen;
    // As many draws as there are things must show each of them once, so the set ends with exactly
    // that many rows.
    for (int k = 0; k < things; ++k) {
        const ShapeSpriteMaster* row = SelectShape::UsedShapeSpriteMasters::Get(ShapeType::TRIANGLE);
        EXPECT_TRUE(row->HasName()) << row->SpritePath();
        seen.insert(row);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), things);
    // One call asking more triangles than there are things tops up with plain ones, each once.
    const std::vector<ShapeType> more(static_cast<size_t>(things + plain), ShapeType::TRIANGLE);
    const auto rows = SelectShape::UsedShapeSpriteMasters::Get(more);
    // The things have all been shown by the loop above, yet they still come before the plain
    // shapes. With 3 things and 1 plain shape, pictures 0 to 2 would have a name and picture 3
    // would not.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->HasName(), static_cast<int>(i) < things) << "picture " << i;
    EXPECT_EQ(std::set<const ShapeSpriteMaster*>(rows.begin(), rows.end()).size(), rows.size());
    // Things and plain shapes together are all the table offers for this type, so one more cannot
    // be met without a repeat.
    const std::vector<ShapeType> oneMore(static_cast<size_t>(things + plain + 1), ShapeType::TRIANGLE);
    EXPECT_THROW(SelectShape::UsedShapeSpriteMasters::Get(oneMore), Platform::InvalidOperationException);
    // A shape the table has no thing of still gets its plain shape.
    for (const ShapeType type : {ShapeType::CIRCLE, ShapeType::SQUARE, ShapeType::STAR, ShapeType::HEART}) {
        const ShapeSpriteMaster* row = SelectShape::UsedShapeSpriteMasters::Get(type);
        EXPECT_EQ(row->GetShapeType(), type);
        // The expectation is worked out from the table, so the loop holds for shapes with things
        // and for shapes without, whatever the data contains.
        EXPECT_EQ(row->HasName(), count(type, true) > 0) << static_cast<int>(type);
    }
}

TEST(ColourTables, StrongColoursAndPaleColumnsAreDrawnWithoutRepeats) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::set<std::tuple<float, float, float, float>> all;
    for (const Platform::Color& c : SelectAnyHiragana::CharacterColors::Get(9)) all.insert(Key(c));
    // Nine different colours is the most one call can give; the tenth is refused below.
    EXPECT_EQ(all.size(), 9u);
    EXPECT_THROW(SelectAnyHiragana::CharacterColors::Get(10), Platform::ArgumentOutOfRangeException);

    using CharacterTableSelectCore::CharacterTableBackgroundColors;
    // The grey can be fetched by its index, although the random draw leaves it out.
    const Platform::Color grey = CharacterTableBackgroundColors::Get(5);
    // The channels are bytes scaled to 0..1: 0xE7 is 231, and 231 / 255 is about 0.906. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(grey.r, 0xE7 / 255.0f, 1e-6f);
    EXPECT_NEAR(grey.b, 0xEE / 255.0f, 1e-6f);
    // One lucky draw could miss the grey, so the draw is repeated. It also shows that a call does
    // not use up colours for the next.
    for (int i = 0; i < 20; ++i) {
        const auto five = CharacterTableBackgroundColors::GetColors(5);
        std::set<std::tuple<float, float, float, float>> keys;
        for (const Platform::Color& c : five) keys.insert(Key(c));
        EXPECT_EQ(keys.size(), 5u);
        EXPECT_FALSE(keys.count(Key(grey))) << "pale grey is never drawn";
    }
    // Only five pale colours take part in the draw; a sixth would need the grey or a repeat.
    EXPECT_THROW(CharacterTableBackgroundColors::GetColors(6), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject

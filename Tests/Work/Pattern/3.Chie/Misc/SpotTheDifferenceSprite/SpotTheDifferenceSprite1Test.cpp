// The spot-the-difference picture works: the task rows they refuse at load, and what each draws for its
// core: the shared value on the left, the odd picture of the right value at a place that moves.
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/SpotTheDifferenceFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/Scripts/Common/SpotPictures.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/Scripts/SpotTheDifferenceSprite1/SpotTheDifferenceSprite1Controller.h"

namespace MyProject::SpotTheDifferenceSprite {
namespace {

using KanaCoreTest::KanaCoreBoard;

// ValuesByPath and the screen test tell the works apart by comparing these pointers, not the text.
// A work must therefore be passed as one of these constants; the same words in another string need
// not compare equal.
constexpr const char* kShape = "spot_the_difference_shape_sprite_1";
constexpr const char* kColor = "spot_the_difference_color_sprite_1";
constexpr const char* kPattern = "spot_the_difference_pattern_sprite_1";
constexpr const char* kSamePattern = "spot_the_difference_pattern_sprite_2";

// The message a check refuses one task with, or empty.
std::string Refusal(const char* work, const SpotTask& task) {
    // The task is made up but the row is the shipped one, so the kind of value and the table named
    // in a message are those of the real work.
    const TestSupport::ShippedWorkRow row(work);
    try {
        // Only InvalidOperationException counts as a refusal; any other exception leaves this
        // helper and fails the test that called it.
        SpotTheDifferenceSprite1Controller::Check(row.Row(), {task});
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

// A value must have as many pictures as the task has places, and one more when the odd picture
// shares the value. Six pictures of a colour thus fill 6 places with an odd picture of another
// colour, but fall one short when it has the same colour. Every made-up task has the id 7, which
// the message must name.
TEST(SpotTheDifferenceSprite1Check, ATaskWhoseValuesCannotFillItsPlacesAndTheOddPictureIsRefusedNamingIt) {
    // Held for the whole test, as both the count just below and the checks read the master tables.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // A shape has 10 pictures, a colour 6, a pattern group at least 5 (the shared table's count, read
    // here: the pattern works draw several pictures of a pattern); group 10 has none that are not ignored.
    int group1 = 0;
    // The condition adds 1 for each picture of group 1 that is not ignored, and 0 for the others.
    for (const PatternSpriteMaster& p : PatternSpriteMasterTable::All()) group1 += p.GroupId() == 1 && !p.IsIgnore();
    ASSERT_GE(group1, 5);
    // Says whether group 1 has a sixth picture. With exactly five, a task of 5 places and a
    // same-valued odd picture is refused; with six or more it passes. The two cases that depend on
    // it follow the table.
    const bool fiveFill = group1 > 5;
    // A null refusal means the task must pass; otherwise it is a piece of the expected message.
    struct Case { const char* work; SpotTask task; const char* refusal; };
    // Several cases sit right at a limit: nine places and a same-valued odd picture use all 10
    // pictures of a shape, and colour 3 fills five places with its sixth picture left as the odd
    // one. In a list of values a single bad one is enough for refusal, as with 0 after 1 or 10
    // after 1.
    const Case cases[] = {
        {kShape, {7, 9, {1, 2, 3, 4, 5}, true}, nullptr},
        {kShape, {7, 10, {1, 2, 3, 4, 5}, false}, "task 7: 10 pictures, not 2 to 9"},
        {kShape, {7, 1, {1}, false}, "task 7: 1 pictures, not 2 to 9"},
        {kShape, {7, 3, {}, false}, "task 7: shape no value to share"},
        {kShape, {7, 3, {1, 0}, false}, "task 7: shape value 0 has 0 pictures, 3 needed"},
        {kColor, {7, 6, {1, 2}, false}, nullptr},
        {kColor, {7, 6, {1, 2}, true}, "task 7: color value 1 has 6 pictures, 7 needed"},
        {kColor, {7, 5, {3}, true}, nullptr},
        {kPattern, {7, 5, {1}, false}, nullptr},
        {kPattern, {7, 5, {1}, true}, fiveFill ? nullptr : "task 7: pattern value 1 has 5 pictures, 6 needed"},
        {kPattern, {7, 2, {1, 10}, false}, "task 7: pattern value 10 has 0 pictures, 2 needed"},
        {kSamePattern, {7, 4, {1, 18}, true}, nullptr},
        {kSamePattern, {7, 5, {1}, true}, fiveFill ? nullptr : "task 7: pattern_same value 1 has 5 pictures, 6 needed"},
    };
    for (const Case& c : cases) {
        const std::string refusal = Refusal(c.work, c.task);
        const std::string at = std::string(c.work) + " count " + std::to_string(c.task.count) + (c.task.isSame ? " same" : " other");
        if (!c.refusal) {
            EXPECT_EQ(refusal, "") << at;
            // A passing task has no message in which to look for a task or table.
            continue;
        }
        // The message says more than the piece, so it is searched and not compared whole; the
        // table's name is looked for separately.
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << at << ": " << refusal;
        EXPECT_NE(refusal.find("Master/work_" + std::string(c.work)), std::string::npos) << at << ": names the table, " << refusal;
    }
}

TEST(SpotTheDifferenceSprite1Check, EveryShippedTaskPassesItsCheck) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    for (const char* work : {kShape, kColor, kPattern, kSamePattern}) {
        const TestSupport::ShippedWorkRow row(work);
        WorkRowTables tables(row.Row());
        const std::vector<SpotTask> tasks = SpotTheDifferenceSprite1Controller::Tasks(row.Row(), tables);
        // The fixed count keeps the check from passing on an empty or shortened table.
        EXPECT_EQ(tasks.size(), 50u) << work;
        EXPECT_NO_THROW(SpotTheDifferenceSprite1Controller::Check(row.Row(), tasks)) << work;
    }
}

// A pool of three values: 0 with four pictures, 1 with two, 2 with one; the pictures are their indices.
struct Pool {
    // Indices 0 to 3 get value 0, indices 4 and 5 value 1, and index 6 value 2.
    Pool() {
        // Each sprite pointer is just the address of one byte in marks. It serves as an identity
        // to compare and must never be followed, as no sprite stands there.
        for (int i = 0; i < 7; ++i) pictures.push_back({reinterpret_cast<const ILoadableSprite*>(&marks[i]), i < 4 ? 0 : i < 6 ? 1 : 2});
    }
    // Returns -1 for a pointer that is not of this pool, null included, so a foreign picture
    // cannot pass for one of the three values.
    int ValueOf(const ILoadableSprite* sprite) const {
        for (const SpotPicture& p : pictures)
            if (p.sprite == sprite) return p.value;
        return -1;
    }
    // The pictures point into this array, so a copied pool would still refer to the marks of the
    // one it was copied from.
    char marks[7]{};
    std::vector<SpotPicture> pictures;
};

// The draw is random, so each case is repeated 200 times and the places of the difference are
// gathered. Were four places drawn evenly, the chance of missing one in 200 runs would be about 4
// x 0.75^200, which is practically nothing.
TEST(SpotDraw, TheRightSideDiffersFromTheLeftAtOneMovingPlaceByAPictureOfTheAskedValue) {
    const Pool pool;
    // The cases use the pool to its limits: three places and a same-valued odd picture take all
    // four pictures of value 0, four places take them all for the left side, and with only value 2
    // allowed there is a single candidate for the odd one.
    struct Case { int count; bool isSame; std::set<int> oddValues; };
    for (const Case& c : {Case{3, true, {0}}, Case{4, false, {1, 2}}, Case{2, false, {2}}}) {
        std::set<int> places;
        for (int run = 0; run < 200; ++run) {
            // For the same-valued case the set holds the shared value 0 itself, so the rule given
            // to the draw and the check on the drawn value agree.
            const auto isOdd = [&](int value) { return c.oddValues.count(value) > 0; };
            const SpotDraw draw = DrawSpot(pool.pictures, c.count, 0, c.isSame, isOdd);
            // Both sizes are settled before the sides are indexed below.
            ASSERT_EQ(draw.left.size(), static_cast<size_t>(c.count));
            ASSERT_EQ(draw.right.size(), draw.left.size());
            places.insert(draw.correctIndex);
            for (size_t i = 0; i < draw.left.size(); ++i) {
                EXPECT_EQ(pool.ValueOf(draw.left[i]), 0) << "the left side shares the value";
                if (static_cast<int>(i) != draw.correctIndex) {
                    EXPECT_EQ(draw.right[i], draw.left[i]) << "place " << i;
                }
            }
            const ILoadableSprite* odd = draw.right[static_cast<size_t>(draw.correctIndex)];
            // The pictures are compared by identity. In the same-valued case this is what shows
            // that the odd one is the fourth picture of value 0 and not a repeat of one already on
            // the left.
            EXPECT_EQ(std::count(draw.left.begin(), draw.left.end(), odd), 0) << "the odd picture is none of the left's";
            EXPECT_EQ(c.oddValues.count(pool.ValueOf(odd)), 1u) << "count " << c.count << ": value " << pool.ValueOf(odd);
        }
        EXPECT_EQ(places.size(), static_cast<size_t>(c.count)) << "count " << c.count << ": the difference stands at every place";
    }
}

TEST(SpotDraw, TooFewPicturesForThePlacesOrTheOddOneFail) {
    const Pool pool;
    // Refuses value 1 only. The first draw therefore has odd candidates of values 0 and 2 and
    // fails for want of a third shared picture; the second may take value 0 but finds all four on
    // the left.
    const auto any = [](int value) { return value != 1; };
    EXPECT_THROW(DrawSpot(pool.pictures, 3, 1, false, any), Platform::InvalidOperationException) << "value 1 has two pictures";
    EXPECT_THROW(DrawSpot(pool.pictures, 4, 0, true, any), Platform::InvalidOperationException) << "no fifth picture of value 0";
    // Two pictures of value 1 fill the two places, so the rule that accepts no value is the sole
    // cause here.
    EXPECT_THROW(DrawSpot(pool.pictures, 2, 1, false, [](int) { return false; }), Platform::InvalidOperationException) << "nothing odd";
}

// The shipped pictures by their paths: the value each shares (shape, colour or group).
std::map<std::string, int> ValuesByPath(const char* work) {
    // Ignored pattern pictures get no entry, so one that reached the screen would be reported by
    // ValueShown as having no row.
    std::map<std::string, int> values;
    if (work == kShape)
        for (const ShapeSpriteMaster& p : ShapeSpriteMasterTable::All()) values[p.SpritePath()] = static_cast<int>(p.GetShapeType());
    else if (work == kColor)
        for (const ColorSpriteMaster& p : ColorSpriteMasterTable::All()) values[p.SpritePath()] = static_cast<int>(p.ColorType());
    else
        for (const PatternSpriteMaster& p : PatternSpriteMasterTable::All())
            if (!p.IsIgnore()) values[static_cast<const ILoadableSprite&>(p).SpritePath()] = p.GroupId();
    return values;
}

// The path on screen may be longer than the one in the table, so the table's path is matched
// against its end. An empty path matches nothing. Without a match the test is marked as failed and
// -1 returned, which lets the caller go on.
int ValueShown(const std::map<std::string, int>& values, Platform::Node* button) {
    const std::string path = WorkPlayerSupport::ShownPicturePath(button->Find("ScaleBase/Picture"));
    for (const auto& [spritePath, value] : values)
        if (!path.empty() && path.ends_with(spritePath)) return value;
    ADD_FAILURE() << "no picture row for " << path;
    return -1;
}

TEST(SpotTheDifferenceSprite1Screen, EachWorkShowsOneSharedValueAndTheOddPictureOfTheValueItsTaskAsks) {
    // isSame: the task row's flag (pattern_same always); one task of each kind the work's table holds.
    for (const char* work : {kShape, kColor, kPattern, kSamePattern}) {
        const TestSupport::ShippedWorkRow row(work);
        WorkRowTables tables(row.Row());
        const std::vector<SpotTask> tasks = SpotTheDifferenceSprite1Controller::Tasks(row.Row(), tables);
        // The emplace keeps the first task of each kind and passes over the later ones. The map
        // points into tasks, which must stay unchanged while it is used.
        std::map<bool, const SpotTask*> byOdd;
        for (const SpotTask& t : tasks) byOdd.emplace(t.isSame, &t);
        const std::map<std::string, int> values = ValuesByPath(work);
        for (const auto& [isSame, task] : byOdd) {
            // The similar colour is one of the eleven others: enough runs to meet it were it allowed.
            const int runs = work == kColor && !isSame ? 30 : 6;
            for (int run = 0; run < runs; ++run) {
                // A new board and controller for each run, so that each setup draws its pictures
                // again.
                KanaCoreBoard board;
                auto* controller = board.Place<SpotTheDifferenceSprite1Controller>(row.Row().Kind().templatePath);
                ASSERT_TRUE(controller) << work;
                // The screen is read only after the setup has been awaited, since the pictures are
                // put on the buttons by then.
                board.Await(controller->SetupAsync(row.Attach(board.SetupData(task->taskId))));
                const std::string at = std::string(work) + " task " + std::to_string(task->taskId);
                const auto left = SpotTheDifferenceFinders::SideButtons(board.task, "Left");
                ASSERT_EQ(left.size(), static_cast<size_t>(task->count)) << at;
                // The first button on the left sets the value that all the others are held to.
                const int shared = ValueShown(values, left.front());
                for (Platform::Node* button : left) EXPECT_EQ(ValueShown(values, button), shared) << at;
                // Exactly one: the value must be in the task's list, and a list naming it twice
                // fails as well.
                EXPECT_EQ(std::count(task->values.begin(), task->values.end(), shared), 1) << at << ": a value of the task's list";
                Platform::Node* odd = SpotTheDifferenceFinders::Difference(board.task, true);
                ASSERT_TRUE(odd) << at;
                const int oddValue = ValueShown(values, odd);
                if (isSame) {
                    EXPECT_EQ(oddValue, shared) << at;
                } else {
                    EXPECT_NE(oddValue, shared) << at;
                    if (work == kColor) {
                        const auto similar = CommonSpriteColorTypeExtensionMethods::GetSimilarColorType(static_cast<CommonSpriteColorType>(shared));
                        EXPECT_NE(oddValue, static_cast<int>(similar)) << at << ": not the colour easily taken for the shared one";
                    }
                }
                // When the odd picture shares the value, only its path can tell it from those on
                // the left, so the paths are compared for both kinds.
                const std::string oddPath = WorkPlayerSupport::ShownPicturePath(odd->Find("ScaleBase/Picture"));
                for (Platform::Node* button : left)
                    EXPECT_NE(WorkPlayerSupport::ShownPicturePath(button->Find("ScaleBase/Picture")), oddPath) << at << ": the odd picture is new";
            }
        }
        // Without this a table that lacked one kind of task would leave that kind untested
        // unnoticed. The pattern_same work has the one kind only.
        EXPECT_EQ(byOdd.size(), work == kSamePattern ? 1u : 2u) << work << ": tasks of both kinds of odd picture";
    }
}

// The shape work is the yardstick at 0.625; the colour work must come out at 0.625 x 0.9 = 0.5625.
TEST(SpotTheDifferenceSprite1Screen, TheColourWorkDrawsItsButtonsAtNineTenthsOfTheCoresScale) {
    struct Case { const char* work; float scale; };
    for (const Case c : {Case{kColor, 0.625f * 0.9f}, Case{kShape, 0.625f}}) {
        const TestSupport::ShippedWorkRow row(c.work);
        KanaCoreBoard board;
        auto* controller = board.Place<SpotTheDifferenceSprite1Controller>(row.Row().Kind().templatePath);
        board.Await(controller->SetupAsync(row.Attach(board.SetupData(1))));
        const auto left = SpotTheDifferenceFinders::SideButtons(board.task, "Left");
        ASSERT_FALSE(left.empty()) << c.work;
        // The expected scales belong to the table entry for up to four pictures. Should task 1
        // ever hold more, the test stops here with the reason instead of reporting a puzzling
        // scale.
        ASSERT_LE(left.size(), 4u) << c.work << ": task 1 uses the first table entry";
        EXPECT_NEAR(left.front()->Find("ScaleBase")->LocalScale().x, c.scale, 1e-5f) << c.work;
    }
}

}  // namespace
}  // namespace MyProject::SpotTheDifferenceSprite

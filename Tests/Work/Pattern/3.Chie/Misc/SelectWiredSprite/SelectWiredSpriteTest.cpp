// The line-drawing work: the wrong pictures it may show, the rows refused at load, the shipped rows,
// and the screen on its shipped template (drawings turned into pictures one by one, misses, the end
// only after the last drawing's fade).
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/LayoutRule/IHasWiredMaterialParameterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/SpokenVoice.h"
#include "Tests/Work/Common/ShippedTask.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectWiredSprite/SelectWiredSpriteFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWiredSprite/Master/Generated/Scripts/Runtime/WorkSelectWiredSprite1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWiredSprite/Scripts/SelectWiredSprite1/SelectWiredSprite1Controller.h"

namespace MyProject::SelectWiredSprite::SelectWiredSprite1 {
namespace {

namespace Finders = SelectWiredSpriteFinders;
const char* kWork = "select_wired_sprite_1";

// Builds the screen without setting up a task, which is enough for tests that only call Check or
// read the template's fields. The result may be null and is asserted by the callers.
SelectWiredSprite1Controller* MakeScreen(AdditionCoreTest::Board& b, const TestSupport::ShippedWorkRow& shipped) {
    return b.Make<SelectWiredSprite1Controller>(shipped.Row().Kind().templatePath);
}

TEST(SelectWiredSpriteDistractors, NoWrongPictureSharesAGroupWithARightOneComesFromAnExcludedCategoryOrLacksOne) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // いぬ is drawn twice in the catalogue (one group), so its other drawing must never stand as a wrong one.
    const CommonSpriteMaster* dog = CommonSpriteMasterTable::FindByCommonSpriteId("1");
    ASSERT_NE(dog, nullptr);
    const auto& all = CommonSpriteMasterTable::All();
    // Guards the test's own premise: with a single drawing in the group, the rule about shared
    // groups would hold without being tried.
    ASSERT_GT(std::count_if(all.begin(), all.end(), [&](const CommonSpriteMaster& r) { return r.CommonSpriteGroupId() == dog->CommonSpriteGroupId(); }), 1);
    // The ids of the right pictures and the categories kept out. The cases run from one picture
    // with nothing kept out to three pictures with one category and one picture with three.
    struct Case {
        std::vector<std::string> right;
        std::vector<int> excluded;
    };
    for (const Case& c : {Case{{"1"}, {}}, Case{{"1", "101", "130"}, {7}}, Case{{"57"}, {1, 2, 3}}}) {
        const std::vector<const CommonSpriteMaster*> right = CommonSpriteMasterTable::FindAllByCommonSpriteId(c.right);
        const std::vector<const CommonSpriteMaster*> wrong = SelectWiredSprite1Controller::Distractors(right, c.excluded);
        ASSERT_FALSE(wrong.empty());
        std::set<std::string> groups;
        for (const CommonSpriteMaster* w : wrong) {
            SCOPED_TRACE(w->CommonSpriteId());
            EXPECT_FALSE(w->IsIndependent());
            EXPECT_EQ(std::count(c.excluded.begin(), c.excluded.end(), w->SpriteCategoryId()), 0);
            for (const CommonSpriteMaster* r : right) EXPECT_NE(w->CommonSpriteGroupId(), r->CommonSpriteGroupId());
            // The set refuses a group it already holds, so two drawings of one thing among the
            // wrong pictures fail here, even if neither is related to a right one.
            EXPECT_TRUE(groups.insert(w->CommonSpriteGroupId()).second) << "one picture per group";
        }
    }
}

TEST(SelectWiredSpriteRows, ARowTheScreenCouldNotPlayIsRefusedNamingTheTable) {
    // Check is called on a real screen because it also depends on what the screen holds, such as
    // the categories it keeps out, changed at the end of this test.
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped(kWork);
    SelectWiredSprite1Controller* screen = MakeScreen(b, shipped);
    ASSERT_NE(screen, nullptr);
    const Platform::Color black(0, 0, 0, 1);
    // Three valid rows of picture, line colour and threshold: just enough for the accepted case
    // with three drawings, and the base from which the faulty lists are made.
    const std::vector<WorkSelectWiredSprite1SpritePatternMaster> pictures{{"1", black, 0.25f}, {"101", black, 0.25f}, {"130", black, 0.25f}};
    // A task is written as id, buttons, line drawings and drawing scale, so {4, 2, 3, 1.0f} is
    // task 4 with two buttons and three drawings. The letters t and p passed to Check stand in for
    // the table names and come back in the refusals.
    struct Case {
        const char* what;
        WorkSelectWiredSprite1Master task;
        std::vector<WorkSelectWiredSprite1SpritePatternMaster> pictures;
        const char* refusal;  // nullptr: taken
    };
    // The accepted case has eight buttons, so the refusal of nine marks the edge of the grid. The
    // case with five drawings also has too few picture rows, yet expects the layout message, so
    // the layout must be checked before the rows are counted.
    const std::vector<Case> cases{
        {"three drawings among eight", {4, 8, 3, 1.0f}, pictures, nullptr},
        {"no drawing", {4, 3, 0, 1.0f}, pictures, "t task 4: no line drawing"},
        {"more drawings than buttons", {4, 2, 3, 1.0f}, pictures, "t task 4: 3 line drawings and only 2 buttons"},
        {"a drawing of no size", {4, 3, 1, 0.0f}, pictures, "t task 4: a line drawing of scale"},
        {"more buttons than the button grid", {4, 9, 1, 1.0f}, pictures, "t task 4: no layout of 9 buttons"},
        {"more drawings than the drawing grid", {4, 6, 5, 1.0f}, pictures, "t task 4: no layout of 5 line drawings"},
        {"more drawings than picture rows", {4, 6, 3, 1.0f}, {pictures[0], pictures[1]}, "t task 4: 3 line drawings, p holds 2"},
        {"a picture the catalogue lacks", {4, 3, 1, 1.0f}, {pictures[0], {"no such picture", black, 0.25f}}, "p: picture no such picture is not in the catalogue"},
        {"a negative tolerance", {4, 3, 1, 1.0f}, {pictures[0], {"4", black, -0.1f}}, "p: picture 4 has a threshold below 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays empty when Check does not throw, which is how an accepted row is told from a
        // refused one.
        std::string refusal;
        try {
            screen->Check(std::vector<WorkSelectWiredSprite1Master>{c.task}, "t", c.pictures, "p");
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // Only the start of the message is compared, as some refusals go on after it, such as with
        // the scale that was found. The table and task must therefore come first in the text.
        EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << refusal;
    }
    // With every category kept out nothing is left to draw wrong buttons from.
    screen->m_excludeCommonSpriteCategoryIds = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_THROW(screen->Check(std::vector<WorkSelectWiredSprite1Master>{{4, 3, 1, 1.0f}}, "t", pictures, "p"), Platform::InvalidOperationException);
}

TEST(SelectWiredSpriteContent, TheShippedRowsPassTheScreensCheckForEveryTaskAndTheTitleIsSpoken) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped(kWork);
    SelectWiredSprite1Controller* screen = MakeScreen(b, shipped);
    ASSERT_NE(screen, nullptr);
    // Has to stop the test, since the next line reads the shader through this pointer.
    ASSERT_NE(screen->m_materialSource.Get(), nullptr);
    EXPECT_EQ(screen->m_materialSource.Get()->shader().Name(), "MyProject/WiredLines");
    const auto tasks = WorkSelectWiredSprite1Master::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto pictures = WorkSelectWiredSprite1SpritePatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    ASSERT_NO_THROW(screen->Check(tasks->All(), "tasks", pictures->All(), "patterns"));
    std::set<int> ids;
    for (const WorkSelectWiredSprite1Master& task : tasks->All()) ids.insert(task.TaskId());
    // Asks for each id from 1 to 50 by itself, so the failure names the task that is missing.
    for (int task = 1; task <= 50; ++task) EXPECT_EQ(ids.count(task), 1u) << "task " << task;
    for (const std::string& voice : shipped.Title({}).voices) EXPECT_TRUE(TestSupport::Spoken(voice)) << voice;
    // Five tasks of the largest count draw different pictures before any comes again.
    int most = 0;
    // Takes the largest number of drawings of any task. With a largest count of 3, the five tasks
    // of a mission need 15 picture rows to go without a repeat.
    for (const WorkSelectWiredSprite1Master& task : tasks->All()) most = std::max(most, task.AnswerCount());
    EXPECT_GE(pictures->All().size(), static_cast<size_t>(5 * most));
}

float Alpha(Platform::Node* node) { return node->GetComponent<Platform::SpriteRenderer>()->color().a; }

// Task 46: three drawings among eight buttons.
TEST(SelectWiredSpriteScreen, EachFoundPictureTurnsItsDrawingIntoThePictureAndTheLastEndsTheTaskAfterItsFade) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped(kWork);
    SelectWiredSprite1Controller* screen = TestSupport::SetUpShippedTask<SelectWiredSprite1Controller>(b, shipped, 46);
    ASSERT_NE(screen, nullptr);
    // The drawings are collected once and the same nodes are followed through every tap below.
    const std::vector<Platform::Node*> drawings = Finders::Drawings(b.root);
    ASSERT_EQ(drawings.size(), 3u);
    ASSERT_EQ(Finders::Buttons(b.root).size(), 8u);
    EXPECT_EQ(b.host.title.text, shipped.Title({}).text);
    EXPECT_EQ(b.host.title.voiceFileNames, shipped.Title({}).voices);
    // Every drawing in one line colour, its material keyed on its own row's lines.
    std::set<std::string> colours;
    for (size_t i = 0; i < drawings.size(); ++i) {
        auto* lines = drawings[i]->Find("ScaleBase/Hop/Lines")->GetComponent<Platform::SpriteRenderer>();
        const Platform::Color c = lines->color();
        // Only red, green and blue go into the text; alpha is left out because it carries the
        // fade, not the line colour. Equal colours give equal text, so one entry in the set means
        // one colour for all.
        colours.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        // Compares addresses: drawing i must use the material the controller keeps at place i,
        // which ties the order of Materials() to the order of the nodes.
        ASSERT_EQ(lines->material(), screen->Materials()[i].get());
        EXPECT_FLOAT_EQ(lines->material()->GetFloat(IHasWiredMaterialParameterExtensionMethods::THRESHOLD()), 0.25f);
        EXPECT_EQ(Alpha(drawings[i]->Find("ScaleBase/Hop/Picture")), 0.0f) << "the picture shows only once found";
    }
    EXPECT_EQ(colours.size(), 1u);

    // Both lists are read before the first tap, so their members stay the same while the board
    // changes.
    const auto wrong = Finders::Taps(b.root, false);
    const auto right = Finders::Taps(b.root, true);
    ASSERT_EQ(wrong.size(), 1u);
    ASSERT_EQ(right.size(), 3u);
    b.Tap(wrong[0]);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    for (Platform::Node* drawing : drawings) EXPECT_EQ(Alpha(drawing->Find("ScaleBase/Hop/Picture")), 0.0f) << "a miss changes no drawing";

    // Finds the drawing that belongs to a button by the sprite name of its lines. Each right
    // button was chosen by that same match, so there is one to find, and a search by name still
    // works after the lines have faded to alpha 0.
    auto drawingOf = [&](Platform::Node* button) {
        const std::string shown = Finders::Shown(button->Find("ScaleBase/Picture"));
        return *std::find_if(drawings.begin(), drawings.end(), [&](Platform::Node* d) { return Finders::Shown(d->Find("ScaleBase/Hop/Lines")) == shown; });
    };
    // Finds only two of the three, so the task stays open for the checks that follow.
    for (size_t i = 0; i < 2; ++i) {
        b.Tap(right[i]);
        // Slightly longer than the one-second fade, so the picture must be fully in and the lines
        // fully out by the next checks.
        b.Seconds(1.2f);
        EXPECT_TRUE(right[i]->Find("Checkmark")->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(Alpha(drawingOf(right[i])->Find("ScaleBase/Hop/Picture")), 1.0f);
        EXPECT_FLOAT_EQ(Alpha(drawingOf(right[i])->Find("ScaleBase/Hop/Lines")), 0.0f);
    }
    // If repeated taps were counted as finds, this third tap would complete the three and end the
    // task.
    b.Tap(right[0]);
    EXPECT_EQ(b.host.Rights(), 0) << "a found picture counts once";

    // The fade (1 s), then the delay after a right answer (1 s): half way into the delay nothing is answered.
    Platform::UITestInput::Tap(right[2]);
    // One and a half seconds is past the fade but short of the two seconds that fade and delay
    // take together. A delay started at the tap would already have answered after one second and
    // would fail here.
    b.Seconds(1.5f);
    EXPECT_EQ(b.host.Rights(), 0) << "the task waits for the last drawing's fade before the delay";
    // Runs until the answer comes instead of for a set time; the bound keeps a screen that gives
    // no answer from running on for ever.
    b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 200'000);
    // Three finds make one right answer: the host hears of the task as a whole, while the miss was
    // reported when it happened.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    // Found later, drawn above.
    const int first = drawingOf(right[0])->Find("ScaleBase/Hop/Picture")->GetComponent<Platform::SpriteRenderer>()->sortingOrder();
    const int last = drawingOf(right[2])->Find("ScaleBase/Hop/Picture")->GetComponent<Platform::SpriteRenderer>()->sortingOrder();
    EXPECT_LT(first, last);
}

// Mission 3 asks for two drawings: never side by side or one above the other.
TEST(SelectWiredSpriteScreen, TwoDrawingsStandCornerToCorner) {
    const TestSupport::ShippedWorkRow shipped(kWork);
    // Tasks 11 to 15 are the five of mission 3: (11 - 1) / 5 + 1 and (15 - 1) / 5 + 1 both give 3.
    // All are tried, so one lucky placement cannot pass for the rule.
    for (int taskId = 11; taskId <= 15; ++taskId) {
        // A new board for each task, so Drawings finds only the nodes of the screen just set up.
        AdditionCoreTest::Board b;
        SelectWiredSprite1Controller* screen = TestSupport::SetUpShippedTask<SelectWiredSprite1Controller>(b, shipped, taskId);
        ASSERT_NE(screen, nullptr);
        const std::vector<Platform::Node*> drawings = Finders::Drawings(b.root);
        ASSERT_EQ(drawings.size(), 2u);
        // Both differences must equal the spacing, in either direction. With a spacing of 2, an
        // offset of (2, -2) is a diagonal and passes, while (2, 0) is side by side and fails on
        // the second check.
        const glm::vec3 d = drawings[0]->LocalPosition() - drawings[1]->LocalPosition();
        EXPECT_NEAR(std::abs(d.x), screen->m_wiredSpriteLayoutSpacing, 1e-3f) << "task " << taskId;
        EXPECT_NEAR(std::abs(d.y), screen->m_wiredSpriteLayoutSpacing, 1e-3f) << "task " << taskId;
    }
}

}  // namespace
}  // namespace MyProject::SelectWiredSprite::SelectWiredSprite1

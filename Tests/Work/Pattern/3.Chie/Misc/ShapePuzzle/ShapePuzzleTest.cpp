// The shape puzzles: the check of a puzzle template, and both shipped works played on their templates and
// rows: a shape over empty space goes home without a miss, over a shadow of another number it is a miss,
// every fit chimes, the held shape is drawn over the others, and only the last fit answers.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointScreenBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/ShapePuzzle/ShapePuzzleFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ShapePuzzle/Scripts/Common/ShapePuzzleParts.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ShapePuzzle/Scripts/ShapePuzzle/ShapePuzzleController.h"

namespace MyProject::ShapePuzzle {
namespace {

// Runs Check on hand-made number lists, without a template. A refusal has to name both the puzzle
// and the reason, so the cases compare parts of the message and not its whole wording.
TEST(ShapePuzzleCheck, RefusesAPuzzleItCannotPlayNamingIt) {
    struct Case {
        const char* what;
        std::vector<int> sources, panels;
        // A count of -1 stands for a puzzle whose shapes bring their own colours; the third case
        // passes with three shapes and no colour list.
        int colours;
        const char* refusal;  // empty: accepted
    } cases[] = {
        {"two shapes, their shadows, colours to spare", {1, 2}, {2, 1}, 8, ""},
        {"two shapes of one number share either shadow", {1, 1, 2}, {1, 2, 1}, 3, ""},
        {"own colours need none", {1, 2, 3}, {1, 2, 3}, -1, ""},
        {"no shape", {}, {1}, 8, "no shape"},
        {"a shape without its shadow", {1, 3}, {1, 2}, 8, "number 3 has no shadow"},
        {"fewer colours than shapes", {1, 2, 3}, {1, 2, 3}, 2, "3 shapes but 2 colours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string refusal;
        try {
            // Only InvalidOperationException is caught here. An exception of another type is not
            // taken for a refusal and fails the test.
            ShapePuzzle::Check("Puzzle1/004", c.sources, c.panels, c.colours);
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        if (std::string(c.refusal).empty()) {
            // Comparing the text, and not just a flag, prints the unwanted refusal when a good
            // puzzle is turned down.
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("Puzzle1/004"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

// Short ids are padded with zeros, 7 to 007, while 123 already fills the three digits and stays as
// it is.
TEST(ShapePuzzleCheck, NamesThePuzzleTemplateByThreeDigits) {
    EXPECT_EQ(ShapePuzzleController::PuzzlePath("Work/Common/ShapePuzzle/Puzzle2", 7), "Work/Common/ShapePuzzle/Puzzle2/007");
    EXPECT_EQ(ShapePuzzleController::PuzzlePath("P", 123), "P/123");
}

// Walks from each work's row to its task table, and from the ids in the tasks to the templates, so
// a bad id, a missing template or a shape without its shadow shows up under the path it belongs
// to.
TEST(ShapePuzzleContent, EveryShippedTaskDrawsPuzzlesThatLoadAndPassTheirCheck) {
    AdditionCoreTest::Board b;
    for (const char* workId : {"shape_puzzle_1", "shape_puzzle_2"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const std::string tasksPath = shipped.Row().TablePath("tasks");
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(tasksPath);
        EXPECT_NO_THROW(ShapePuzzleController::Validate(*tasks, tasksPath));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(workId, tasks->All());
        auto* screen = b.Make<ShapePuzzleController>(shipped.Row().Kind().templatePath);
        ASSERT_NE(screen, nullptr);
        // The colours come from the screen's own list, so a tinted puzzle with more shapes than
        // that list has entries fails here. An untinted work passes -1, as in the table of the
        // first test.
        const int colours = shipped.Row().Bool("tinted") ? static_cast<int>(screen->m_colors.size()) : -1;
        std::set<int> checked;
        for (const WorkTaskPatternMaster& task : *tasks) {
            // Five tasks of a mission draw five different puzzles.
            EXPECT_GE(task.PatternIds().size(), 5u) << "task " << task.TaskId();
            for (int id : task.PatternIds()) {
                // Tasks may share puzzles, so an id is loaded once per work. The set starts empty
                // for the next work, because the same id then leads to a path built from that
                // work's own folder.
                if (!checked.insert(id).second) continue;
                const std::string path = ShapePuzzleController::PuzzlePath(shipped.Row().String("puzzles"), id);
                SCOPED_TRACE(path);
                auto asset = Platform::Resources::Load<Platform::TemplateAsset>(path);
                ASSERT_TRUE(asset);
                Platform::Node* copy = Platform::Instantiate(*asset);
                const ShapePuzzle* puzzle = copy->GetComponent<ShapePuzzle>();
                ASSERT_NE(puzzle, nullptr);
                std::vector<int> sources, panels;
                // The numbers are gathered from the instantiated copy in the form Check takes
                // them, so the shipped templates go through the same rule as the hand-made lists.
                for (const ShapeCardSource* source : puzzle->ShapeCardSources()) {
                    sources.push_back(source->Number());
                    EXPECT_TRUE(source->SpriteRenderer() && source->SpriteRenderer()->sprite()) << "a shape without its picture";
                }
                for (const ShapePanel* panel : puzzle->ShapePanels()) panels.push_back(panel->Number());
                EXPECT_NO_THROW(ShapePuzzle::Check(path, sources, panels, colours));
                EXPECT_EQ(sources.size(), panels.size()) << "a shadow for every shape";
                EXPECT_FALSE(puzzle->TweenSpriteCorrects().empty()) << "nothing hops once all fit";
                Platform::Destroy(copy);
            }
        }
    }
}

// A shape that has been fitted can no longer be dragged and drops out of this list, so calling it
// again gives the shapes still to be played.
std::vector<ShapeCard*> LiveCards(Platform::Node* root) {
    std::vector<ShapeCard*> out;
    for (ShapeCard* card : root->GetComponentsInChildren<ShapeCard>())
        if (card->GetNode()->ActiveInHierarchy() && card->CanDrag()) out.push_back(card);
    return out;
}

ShapePanel* OpenPanel(Platform::Node* root, int number, bool sameNumber) {
    // The comparison of two truths serves both searches: for number 2, sameNumber true finds the
    // first open shadow numbered 2, and false the first open one with any other number.
    for (ShapePanel* panel : root->GetComponentsInChildren<ShapePanel>())
        if (panel->GetDropComponent()->CanDrop() && (panel->Number() == number) == sameNumber) return panel;
    return nullptr;
}

// The short wait comes before the look at TapBlocker, since a block raised just after the release
// would otherwise be missed and RunUntil would end at once. The last wait lets movement settle
// before positions are compared.
void Drop(AdditionCoreTest::Board& b, Platform::Node* from, Platform::Node* to) {
    Platform::UITestInput::DragTo(from, to, 10);
    b.Seconds(0.2f);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    b.Seconds(0.6f);
}

TEST(ShapePuzzleScreen, EveryShapeFitsItsShadowAndOnlyTheLastFitAnswers) {
    // Task 1 shows the hint and a first puzzle of few shapes; task 46 draws from every puzzle.
    int wrongDrops = 0;
    for (const char* workId : {"shape_puzzle_1", "shape_puzzle_2"})
        for (const int taskId : {1, 46}) {
            SCOPED_TRACE(std::string(workId) + " task " + std::to_string(taskId));
            const TestSupport::ShippedWorkRow shipped(workId);
            AdditionCoreTest::Board b;
            // The puzzle drawn decides whether a shadow lies clear of the dragged shape's own: one seed,
            // the same every run, draws some that do.
            Sorvel::EngineRandom::InitState(7);
            Sorvel::EnumerableExtensionMethods::Random().SetSeed(7);
            // The shape counts its own miss, on the host running in the engine.
            WorkMiss::Enter(b.host);
            ASSERT_NE(DrawPoint::ScreenBoard::SetUpTask<ShapePuzzleController>(b, shipped, shipped.Row().Id(), taskId), nullptr);
            EXPECT_EQ(b.host.title.text, shipped.Row().Title().text);
            std::vector<ShapeCard*> cards = LiveCards(b.root);
            ASSERT_GE(cards.size(), 2u);
            // Counted before any fit, because LiveCards shrinks with each one and the loop below
            // must know which fit is the last.
            const size_t shapeCount = cards.size();
            // Tinted: a colour of its own per shape; else every card is white over its picture's own colours.
            std::vector<Platform::Color> colours;
            for (ShapeCard* card : cards) colours.push_back(card->m_spriteRenderer.Get()->GetColor());
            // Each pair is compared once, three shapes giving three pairs. Tinted shapes must all
            // differ, untinted ones must all match.
            for (size_t i = 0; i < colours.size(); ++i)
                for (size_t j = i + 1; j < colours.size(); ++j)
                    EXPECT_EQ(colours[i] == colours[j], !shipped.Row().Bool("tinted")) << i << " and " << j;
            for (ShapePanel* panel : b.root->GetComponentsInChildren<ShapePanel>()) {
                EXPECT_FALSE(panel->m_spriteRenderer.Get()->Enabled()) << "the marking picture is off";
            }

            // Over nothing: home again, no miss.
            ShapeCard* first = cards.front();
            const glm::vec3 home = first->localPosition();
            Platform::UITestInput::Drag(first->GetNode(), {0, 0}, {0, -260}, 10);
            b.Seconds(0.8f);
            EXPECT_TRUE(b.host.answers.empty());
            EXPECT_LT(glm::distance(first->localPosition(), home), 1e-4f);

            // Over a shadow of another number, clear of its own: a miss, and home again.
            const ShapePuzzleFinders::WrongDrop far = ShapePuzzleFinders::FarthestWrongDrop(b.root);
            // Stricter than the finder, which accepts a gap above zero: a pair with a gap of 0.9
            // is skipped here. When no pair is clear enough, this round goes on without a wrong
            // drop.
            if (ShapeCard* card = far.gap > 1.2f ? far.card : nullptr) {
                ShapePanel* other = far.panel;
                ++wrongDrops;
                const glm::vec3 from = card->localPosition();
                Drop(b, card->GetNode(), other->GetNode());
                // Exactly one miss in the whole list also shows that the earlier drop over nothing
                // added none.
                EXPECT_EQ(b.host.answers, std::vector<bool>{false});
                EXPECT_LT(glm::distance(card->localPosition(), from), 1e-4f);
                EXPECT_TRUE(card->CanDrag());
                EXPECT_TRUE(other->GetDropComponent()->CanDrop());
                EXPECT_EQ(card->SortingOrder(), 6) << "the held shape was drawn over the others";
                for (ShapeCard* rest : cards) {
                    if (rest != card) {
                        EXPECT_EQ(rest->SortingOrder(), 5);
                    }
                }
            }
            // Zero or one, depending on whether the wrong drop was played. The fits below are
            // measured against this number, so both courses share one check.
            const size_t misses = b.host.answers.size();

            // The live shapes and the open shadow are looked up anew in each round, since the fit
            // before has used up one of both. Shapes that share a number may take either shadow.
            for (size_t fitted = 1; fitted <= shapeCount; ++fitted) {
                std::vector<ShapeCard*> live = LiveCards(b.root);
                ASSERT_FALSE(live.empty());
                ShapeCard* card = live.front();
                ShapePanel* panel = OpenPanel(b.root, card->Number(), true);
                ASSERT_NE(panel, nullptr);
                Drop(b, card->GetNode(), panel->GetNode());
                EXPECT_FALSE(card->CanDrag()) << "a fit is final";
                EXPECT_FALSE(panel->GetDropComponent()->CanDrop()) << "the shadow takes one shape";
                if (fitted < shapeCount) {
                    EXPECT_EQ(b.host.answers.size(), misses) << "no answer before the last shape, " << fitted << " of " << shapeCount;
                } else {
                    // The answer comes some time after the last fit, so this waits beyond what
                    // Drop already did before counting it.
                    b.Seconds(1.8f);
                    EXPECT_EQ(b.host.Rights(), 1);
                    EXPECT_TRUE(b.host.blockedAtRightAnswer);
                }
            }
            EXPECT_GE(b.host.title.stops, 1) << "a fit stops the title voice";
            // Pairs with Enter above, and has to come before the board, which owns the host, goes
            // out of scope at the end of the round.
            WorkMiss::Leave(b.host);
        }
    // Without this the test could pass with the wrong drop skipped in all four rounds and the miss
    // never tried.
    EXPECT_GT(wrongDrops, 0) << "no puzzle had a shadow clear of the dragged shape's own";
}

}  // namespace
}  // namespace MyProject::ShapePuzzle

// The two choice works on a picture pair, on their shipped templates: rows refused at load, the
// shipped rows, what a task shows, and a wrong and a right answer.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Material.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/SamplePictureMaze/SamplePictureWorkFinders.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePicture1/SamplePicture1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePicture2/SamplePicture2Controller.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Pattern = WorkSamplePictureMaze1PatternMaster;
using Task = WorkTaskPatternMaster;

Pattern Pair(int id, const char* second, float u, float scale) {
    return Pattern(id, "shape_sprite", "circle_red", second, u, 0.25f, scale, DifferentType::COLOR);
}
// The good pair: two different pictures and a window from 0.25 to 0.75 on both axes.
// ExpectPairWindow repeats these numbers, so the two must be changed together.
Pattern Pair(int id) { return Pair(id, "circle_blue", 0.25f, 0.5f); }

TEST(SamplePictureChoice, ATaskThatCouldNotBeShownIsRefusedNamingIt) {
    // Pattern 1 is good and the rest break one rule apiece: 2 repeats circle_red, 3 reaches 0.7 +
    // 0.5 = 1.2 and so runs past the edge at 1, and 4 has scale 0, a window with no area. Id 7 is
    // left out on purpose, for the case of an unknown pair.
    const SamplePictureChoice::PatternTable patterns({Pair(1), Pair(2, "circle_red", 0.25f, 0.5f), Pair(3, "circle_blue", 0.7f, 0.5f),
                                                      Pair(4, "circle_blue", 0.0f, 0.0f)});
    struct Case { Task bad; const char* message; };
    // Tasks 4 and 5 list the good pattern 1 first, so a check that stopped at a task's first
    // pattern would let them through.
    for (const Case& c : {Case{Task(3, {}), "rows task 3: no pattern"}, Case{Task(4, {1, 7}), "rows task 4: no picture pair 7"},
                          Case{Task(5, {1, 2}), "rows task 5: pattern 2: the same picture twice"},
                          Case{Task(6, {3}), "rows task 6: pattern 3: a window outside the picture"},
                          Case{Task(7, {4}), "rows task 7: pattern 4: a window outside the picture"}}) {
        try {
            // The good task 1 stands before the bad one, so the message has to name the task at
            // fault and not simply the first row.
            SamplePictureChoice::Validate(SamplePictureChoice::Table({Task(1, {1}), c.bad}), "rows", patterns);
            // Reached when Validate lets the bad task pass. ADD_FAILURE does not leave the test,
            // so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            // The whole text is compared, table name included, so rewording a message in Validate
            // means changing it here too.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SamplePictureChoiceContent, EveryShippedTaskPassesItsChecksAndBothWorksPlayTenMissionsOfFive) {
    KanaCoreBoard board;
    const auto tasks = Task::LoadTableObject("Master/work_sample_picture_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_sample_picture_maze_1_pattern");
    EXPECT_NO_THROW(SamplePictureChoice::Validate(*tasks, "work_sample_picture_1", *patterns));
    // Both works are held against the rows of one task table, so a task added or removed there has
    // to suit the missions of both.
    for (const char* work : {"sample_picture_1", "sample_picture_2"}) KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, tasks->All());
}

// Both pictures of a pair are shown only through the window, so the difference must lie inside it:
// otherwise "same" looks right on a different pair and the pick has two right-looking buttons.
TEST(SamplePictureChoiceContent, EveryShippedPairDiffersInsideItsWindow) {
    const auto patterns = Pattern::LoadTableObject("Master/work_sample_picture_maze_1_pattern");
    // With no rows the loop below would pass without having compared a single picture.
    ASSERT_FALSE(patterns->All().empty());
    const std::string root = Platform::Resources::DefaultGeneratedRoot() + "/";
    for (const Pattern& row : patterns->All()) {
        SCOPED_TRACE(row.ToString());
        // An assertion that ends the test, because the next lines read entries 0 and 1.
        ASSERT_EQ(row.SpritePaths().size(), 2u);
        const Platform::Image first = Platform::Image::Load(root + row.SpritePaths()[0]);
        const Platform::Image second = Platform::Image::Load(root + row.SpritePaths()[1]);
        // The pixel rectangle is worked out from the first image and read from both, so a second
        // image of another size would be compared at the wrong places or read outside its rows.
        ASSERT_EQ(first.width, second.width);
        ASSERT_EQ(first.height, second.height);
        // Texture coordinates count from the bottom row, as the image's rows do.
        const int x0 = static_cast<int>(row.OffsetU() * first.width), x1 = static_cast<int>((row.OffsetU() + row.UvScale()) * first.width);
        // The casts drop the fraction and the end is left out of the loops: in an image 200 pixels
        // high, offset 0.25 and scale 0.5 give rows 50 to 149.
        const int y0 = static_cast<int>(row.OffsetV() * first.height), y1 = static_cast<int>((row.OffsetV() + row.UvScale()) * first.height);
        int differing = 0, total = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x, ++total) {
                const Platform::Color32 a = first.GetPixel(x, y), b = second.GetPixel(x, y);
                // The channel differences are added up, alpha included, so a shape that ends in
                // transparency counts as well as a change of colour. Red, green and blue each off
                // by 33 make 99 and count; each off by 32 they make 96 and do not, which keeps
                // faint differences out.
                const int distance = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
                if (distance > 96) ++differing;
            }
        }
        // A twentieth of the window is a patch a child sees at once.
        EXPECT_GE(differing * 20, total) << differing << " of " << total << " pixels differ";
    }
}

// A board that sets up either choice work on one task with one known pair, so the tests can say
// which window to expect and leave just the draw of the pictures open. Setup may be called again
// on the same board for a further task.
struct ChoiceBoard : KanaCoreBoard {
    template <class Controller>
    Controller* Setup(const char* name) {
        auto* work = Place<Controller>(std::string("Work/Common/PictureMaze/") + name);
        // Handed over before SetupAsync, so that the task is built from this single pair.
        work->SetMasterTables(std::make_shared<const SamplePictureChoice::Table>(std::vector<Task>{Task(1, {1})}),
                              std::make_shared<const SamplePictureChoice::PatternTable>(std::vector<Pattern>{Pair(1)}));
        // A name other than SamplePicture1 gets the second work's row. The std::string around the
        // literal makes this a comparison of text, where two bare char pointers would compare
        // addresses. Emplacing replaces the row of an earlier Setup, and keeping it in a member
        // lets it outlive this call.
        row.emplace(std::string(name == std::string("SamplePicture1") ? "sample_picture_1_1" : "sample_picture_2_1"));
        Await(work->SetupAsync(row->Attach(SetupData(1))));
        return work;
    }
    // The path is taken from the task's root and must exist, since the found node is used without
    // a check.
    const Platform::SpriteRenderer* Renderer(const char* path) const { return task->Find(path)->GetComponent<Platform::SpriteRenderer>(); }
    std::optional<TestSupport::ShippedWorkRow> row;  // the work's shipped row: its title
};

void ExpectPairWindow(const Platform::Material* material) {
    // Ends this helper alone; the calling test goes on after a null material.
    ASSERT_NE(material, nullptr);
    // Exact comparison works here because 0.25 and 0.5 have exact binary forms; a value such as
    // 0.1 passed through other arithmetic might not match.
    EXPECT_EQ(material->GetVector(SamplePictureUtils::UV_OFFSET()).x, 0.25f);
    EXPECT_EQ(material->GetVector(SamplePictureUtils::UV_SCALE()).x, 0.5f);
}

// Which button is right is drawn per task: over many tasks both sides come up.
TEST(SamplePicture1, TheSampleMatchesOneOfTwoButtonsAllThroughOneWindowAndEitherSideCanBeRight) {
    ChoiceBoard board;
    int rightOnTheLeft = 0;
    const int tasks = 40;
    for (int n = 0; n < tasks; ++n) {
        // Each round places a new controller, so the renderers and buttons are looked up afresh
        // below and not kept from the round before.
        board.Setup<SamplePicture1Controller>("SamplePicture1");
        const Platform::SpriteRenderer* sample = board.Renderer("Sample/Picture");
        std::vector<SpriteButtonWithCheckmark*> buttons = board.task->GetComponentsInChildren<SpriteButtonWithCheckmark>();
        ASSERT_EQ(buttons.size(), 2u);
        const Platform::SpriteRenderer* left = buttons[0]->SpriteRenderer();
        const Platform::SpriteRenderer* right = buttons[1]->SpriteRenderer();
        // Two missing sprites would compare as equal, so this has to come before the comparisons
        // of sprites.
        ASSERT_TRUE(sample->sprite() && left->sprite() && right->sprite());
        EXPECT_NE(left->sprite(), right->sprite()) << "the buttons show the two pictures";
        // Unequal truth values mean exactly one button matches: both matching or neither matching
        // fails.
        EXPECT_NE(left->sprite() == sample->sprite(), right->sprite() == sample->sprite()) << "one button is the sample's";
        ExpectPairWindow(sample->material());
        // The pointers are compared, so the buttons must share the sample's very material; an
        // equal copy would fail.
        EXPECT_EQ(left->material(), sample->material());
        EXPECT_EQ(right->material(), sample->material());
        // The list order is taken as left to right from here on, and the count below would mean
        // nothing if the first button stood on the right.
        EXPECT_LT(buttons[0]->GetNode()->Position().x, buttons[1]->GetNode()->Position().x);
        if (left->sprite() == sample->sprite()) ++rightOnTheLeft;
    }
    // From 10 to 30 of the 40 tasks may have the right button on the left. An even draw falls
    // outside that less than once in a thousand runs, while a side that is fixed gives 0 or 40 and
    // fails.
    EXPECT_GE(rightOnTheLeft, tasks / 4);
    EXPECT_LE(rightOnTheLeft, tasks - tasks / 4);
}

TEST(SamplePicture1, AWrongTapIsOneMissAndTheSameTaskCanThenBeAnsweredRight) {
    ChoiceBoard board;
    board.Setup<SamplePicture1Controller>("SamplePicture1");
    const auto finder = SamplePictureWorkFinders::SameAsSample();
    board.TapNode(finder.wrong(board.task));
    // The second tap waits until the board takes input again; made during the reaction to the miss
    // it could be lost.
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // The finder reads the screen again, so this also needs the sample and the buttons to be still
    // showing after the miss.
    board.TapNode(finder.right(board.task));
    ASSERT_TRUE(board.UntilAnswers(2));
    // The host's list runs on, so the earlier miss stays in front of the right answer.
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

// "Same" is right exactly when both sides show one picture; after a wrong "same" the task stays open
// and "different" is right.
TEST(SamplePicture2, TheSameButtonIsRightExactlyWhenBothSidesShowOnePicture) {
    ChoiceBoard board;
    int same = 0;
    const int tasks = 30;
    for (int n = 0; n < tasks; ++n) {
        board.Setup<SamplePicture2Controller>("SamplePicture2");
        // The host is the same in each round. With old answers left in the list, the wait for one
        // answer would be over at once and the comparison would see the earlier rounds.
        board.host->answers.clear();
        const Platform::SpriteRenderer* left = board.Renderer("Left/Picture");
        const Platform::SpriteRenderer* right = board.Renderer("Right/Picture");
        ASSERT_TRUE(left->sprite() && right->sprite());
        ExpectPairWindow(left->material());
        EXPECT_EQ(right->material(), left->material());
        // One picture means one sprite object, so comparing the pointers is enough.
        const bool isSame = left->sprite() == right->sprite();
        same += isSame;
        // "Same" is tapped whatever is shown, so the answer recorded must equal isSame: a hit on
        // equal pictures, a miss on different ones.
        board.TapNode(board.task->Find("Answers/Same"));
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_EQ(board.host->answers, std::vector<bool>{isSame});
        // A right "same" has finished the task, so there is no second answer to give.
        if (isSame) continue;
        ASSERT_TRUE(board.UntilFree());
        board.TapNode(board.task->Find("Answers/Different"));
        ASSERT_TRUE(board.UntilAnswers(2));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
    // The division drops the remainder: 30 / 4 is 7, so 7 to 23 equal pairs are accepted.
    EXPECT_GE(same, tasks / 4);
    EXPECT_LE(same, tasks - tasks / 4);
}

// The first task of each work as the player opens it (written to $MYPROJECT_WORK_SHOTS): the shipped
// templates show the pair's window on every picture, and the player finds a right answer on screen.
TEST(SamplePictureChoiceScreen, TheShippedTemplatesShowThePairThroughOneWindowWithARightAnswer) {
    // A null second path marks a work with no further picture to hold against the first one here.
    struct Case { const char* work; const char* first; const char* second; WorkPlayerSupport::AnswerFinder finder; };
    for (const Case& c : {Case{"sample_picture_1", "Sample/Picture", nullptr, SamplePictureWorkFinders::SameAsSample()},
                          Case{"sample_picture_2", "Left/Picture", "Right/Picture", SamplePictureWorkFinders::SameOrDifferent()}}) {
        FrameTestRows::FrameTaskShot shot;
        Platform::Node* task = shot.Open(c.work, 1, std::string(c.work) + ".png");
        ASSERT_NE(task, nullptr) << c.work;
        const auto* first = task->Find(c.first)->GetComponent<Platform::SpriteRenderer>();
        ASSERT_TRUE(first->sprite()) << c.work;
        ASSERT_NE(first->material(), nullptr) << c.work;
        // The rows are the shipped ones, so no exact scale is expected, just one below the full
        // width of 1.
        EXPECT_LT(first->material()->GetVector(SamplePictureUtils::UV_SCALE()).x, 1.0f) << c.work << ": only a part of the picture";
        if (c.second) {
            EXPECT_EQ(task->Find(c.second)->GetComponent<Platform::SpriteRenderer>()->material(), first->material()) << c.work;
        }
        // The finders give null when they cannot read the pictures, so these two lines also guard
        // the node paths that the finders look up.
        EXPECT_NE(c.finder.right(task), nullptr) << c.work;
        EXPECT_NE(c.finder.wrong(task), nullptr) << c.work;
    }
}

}  // namespace
}  // namespace MyProject

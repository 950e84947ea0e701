// The sample-picture works on their shipped templates: a pair that could not be told apart refused
// before the first task, what a task shows, the line and card works' hints, and wrong and right answers.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSamePicture/Scripts/SelectSamePicture1/SelectSamePicture1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSamePicture/Scripts/SelectSamePicture2/SelectSamePicture2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSamePicture/Scripts/SelectSamePicture3/SelectSamePicture3Controller.h"

namespace MyProject {
namespace {

using SelectSamePicture::SelectSamePicture1::SelectSamePicture1Controller;

// Holds the button work on its shipped template. The work's name is a parameter because the
// refusal test builds this board with each of the three works' rows. That test places its
// controller itself and never calls Open, so the board member stays null there.
struct PictureBoard : KanaCoreTest::KanaCoreBoard {
    explicit PictureBoard(const char* work) : row(work) {}
    // Places a new controller for each call and waits until its setup is done, so the accessors
    // below can be read straight after. They follow the controller placed last; a node kept from
    // an earlier Open belongs to the earlier task.
    SelectSamePicture1Controller* Open(int taskId) {
        board = Place<SelectSamePicture1Controller>("Work/Common/SelectSame/SelectSamePicture1");
        Await(board->SetupAsync(row.Attach(SetupData(taskId))));
        return board;
    }
    Platform::Node* Button(int i) const { return board->ChoiceButtons().at(static_cast<size_t>(i))->GetNode(); }
    Platform::SpriteRenderer* Picture(int i) const { return Button(i)->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>(); }
    Platform::SpriteRenderer* Sample() const { return task->Find("Sample/Picture")->GetComponent<Platform::SpriteRenderer>(); }
    Platform::SpriteRenderer* Same() const { return Picture(board->CorrectIndex()); }
    // With two choices, 1 - index flips between them: a correct index of 0 gives 1, and 1 gives 0.
    // A third choice would break this, here and in the tests that use the same sum.
    Platform::SpriteRenderer* Other() const { return Picture(1 - board->CorrectIndex()); }
    int SameAt() const { return board->CorrectIndex(); }
    TestSupport::ShippedWorkRow row;
    SelectSamePicture1Controller* board = nullptr;
};

TEST(SelectSamePictureRows, APairThatCouldNotBeToldApartIsRefusedBeforeTheFirstTaskOfEitherWorkNamingTaskAndPattern) {
    struct Case {
        const char* label;
        const char* task;  // task 7, after a good task 6
        // The words the refusal must contain, matched as a substring, so the text around them may
        // change freely.
        const char* fault;
    };
    // Pattern 1 a pair of two pictures, 2 the same picture twice; with the paths and window the content build derives.
    const char* window = R"("e": 0.25, "f": 0.25, "g": 0.5, "h": 1, "a2": {"x": 0.25, "y": 0.25}, "a3": {"x": 0.5, "y": 0.5})";
    // The window text ends inside a pattern object, so each pattern adds its own closing brace
    // after it. The comma after the first makes the two ready to stand inside the m_all array
    // written below.
    const std::string patterns =
        std::string(R"({"a": 1, "b": "shape_sprite", "c": "circle_red", "d": "circle_blue", "a1": ["Sprites/shape_sprite/circle_red.png", )"
                    R"("Sprites/shape_sprite/circle_blue.png"], )") + window + "}, " +
        R"({"a": 2, "b": "shape_sprite", "c": "circle_red", "d": "circle_red", "a1": ["Sprites/shape_sprite/circle_red.png", )"
        R"("Sprites/shape_sprite/circle_red.png"], )" + window + "}";
    // The second case lists the good pattern 1 before the missing 9, so a check that looked only
    // at a task's first pattern would let it through. In the third case pattern 2 is found in the
    // table and is refused for its content: both its names are circle_red.
    const Case cases[] = {
        {"no pattern", R"({"a": 7, "b": []})", "task 7: no pattern"},
        {"a pattern the table lacks", R"({"a": 7, "b": [1, 9]})", "task 7: no picture pair 9"},
        {"the same picture twice", R"({"a": 7, "b": [2]})", "task 7: pattern 2: the same picture twice"},
    };
    // Both works draw their pair through the same check; each names its own table.
    for (auto [work, templatePath] : {std::pair{"select_same_picture_1", "Work/Common/SelectSame/SelectSamePicture1"},
                                      std::pair{"select_same_picture_2", "Work/Common/SelectSame/SelectSamePicture2"},
                                      std::pair{"select_same_picture_3", "Work/Common/SelectSame/SelectSamePicture3"}})
    for (const Case& c : cases) {
        SCOPED_TRACE(work);
        // A new board and a new folder for each of the nine runs, three works by three cases, so
        // no run sees the tables or the controller of the one before.
        PictureBoard b(work);
        TestSupport::TempFolder folder;
        // Neither copy_file nor ofstream creates a missing folder, so this has to come before the
        // files are written.
        std::filesystem::create_directories(folder.Path() / "Master");
        // The missions say which tasks are the work's own.
        std::filesystem::copy_file(std::filesystem::path(MasterTest::ShippedRoot()) / "Master" / "work_mission.gz",
                                   folder.Path() / "Master" / "work_mission.gz");
        // Kept in a variable because it serves twice: as the path of the fixture file, and as the
        // table name that the refusal must mention.
        const std::string tasks = b.row.Row().TablePath("tasks");
        // The stream is a temporary, destroyed at the end of the statement, so the file is flushed
        // and closed before the setup reads it.
        std::ofstream(folder.Path() / (tasks + ".json")) << R"({"m_all": [{"a": 6, "b": [1]}, )" << c.task << "]}";
        std::ofstream(folder.Path() / (b.row.Row().TablePath("patterns") + ".json")) << R"({"m_all": [)" << patterns << "]}";
        auto* board = b.Place<SamplePictureChoice>(templatePath);
        ASSERT_NE(board, nullptr);
        // The row's tables are read at the first task, from the fixture folder.
        MasterTest::RootScope masters{folder.Path().string()};
        // The task opened is 6, which is good; the fault sits in task 7. A refusal here therefore
        // shows that the whole table is checked before the first task, and not each task when its
        // turn comes.
        const std::string message = b.Refusal(board->SetupAsync(b.row.Attach(b.SetupData(6))));
        EXPECT_NE(message.find(tasks), std::string::npos) << c.label << ": " << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << c.label << ": " << message;
    }
}

TEST(SelectSamePicture, TheOtherPictureIsOneMissEachTimeAndTheMatchingOneAnswers) {
    PictureBoard b("select_same_picture_1");
    b.Open(12);
    const int right = b.board->CorrectIndex();
    // The same wrong button is tapped twice, which shows that a miss does not use the button up
    // and that a repeat counts again. Waiting for the board to be free keeps the second tap from
    // coming while the first is still being handled.
    for (int miss = 0; miss < 2; ++miss) {
        b.TapNode(b.Button(1 - right));
        ASSERT_TRUE(b.UntilFree());
    }
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(b.Button(1 - right)->Find("Checkmark")->ActiveSelf());
    b.TapNode(b.Button(right));
    // The count waited for includes the two misses, since this work reports them to the host as
    // false answers: two false and one true make three.
    ASSERT_TRUE(b.UntilAnswers(3, 2000));
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(b.Button(right)->Find("Checkmark")->ActiveSelf());
}

// --- the line work ----------------------------------------------------------------------------------------

using SelectSamePicture::SelectSamePicture2::SelectSamePicture2Controller;

// Works out the matching panel from the pictures on screen instead of asking the controller for an
// index, so the line goes where a player who looks at the pictures would draw it.
struct LineBoard : KanaCoreTest::KanaCoreBoard {
    LineBoard() : row("select_same_picture_2") {}
    void Open(int taskId) {
        board = Place<SelectSamePicture2Controller>("Work/Common/SelectSame/SelectSamePicture2");
        Await(board->SetupAsync(row.Attach(SetupData(taskId))));
    }
    Platform::SpriteRenderer* Picture(const char* panel) const { return task->Find(std::string(panel) + "/Picture")->GetComponent<Platform::SpriteRenderer>(); }
    // The right panel that shows the sample's picture, and the other.
    const char* SamePanel() const { return Picture("Right1")->sprite() == Picture("Left")->sprite() ? "Right1" : "Right2"; }
    // SamePanel returns a plain char pointer. Wrapping it in std::string compares the letters; a
    // bare == would compare addresses.
    const char* OtherPanel() const { return std::string(SamePanel()) == "Right1" ? "Right2" : "Right1"; }
    Platform::SpriteRenderer* Sample() const { return Picture("Left"); }
    // SamePanel falls back to Right2 when Right1 does not match, without checking Right2. The
    // shared test's comparison of this picture with the sample is what catches a task where
    // neither panel matches.
    Platform::SpriteRenderer* Same() const { return Picture(SamePanel()); }
    Platform::SpriteRenderer* Other() const { return Picture(OtherPanel()); }
    // Turns the panel into 0 or 1, the scale CorrectIndex has on the other two boards, so the
    // shared test can collect places from the three alike.
    int SameAt() const { return std::string(SamePanel()) == "Right1" ? 0 : 1; }
    // One stroke from the sample's dot to the dot of the named panel. Both positions are looked up
    // at the time of the call.
    void Line(const char* to) { Stroke(At(task->Find("Left/Dot")), {At(task->Find(std::string(to) + "/Dot"))}); }
    TestSupport::ShippedWorkRow row;
    SelectSamePicture2Controller* board = nullptr;
};

TEST(SelectSamePictureLine, ALineToTheOtherPictureIsOneMissEachTimeAndTheLineToTheSameOneAnswers) {
    LineBoard b;
    b.Open(12);
    for (int miss = 0; miss < 2; ++miss) {
        b.Line(b.OtherPanel());
        ASSERT_TRUE(b.UntilFree());
    }
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false}));
    b.Line(b.SamePanel());
    ASSERT_TRUE(b.UntilAnswers(3, 2000));
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false, true}));
}

// --- the card work ----------------------------------------------------------------------------------------

using SelectPattern3::SelectSamePicture3Controller;

// The correct index comes from the controller, as on the button board, but wrong drops are read
// from the misses recorder and not from the host's answers.
struct CardBoard : KanaCoreTest::KanaCoreBoard {
    CardBoard() : row("select_same_picture_3") {}
    void Open(int taskId) {
        board = Place<SelectSamePicture3Controller>("Work/Common/SelectSame/SelectSamePicture3");
        Await(board->SetupAsync(row.Attach(SetupData(taskId))));
    }
    Platform::Node* Card(int i) const { return board->SpriteCards().at(static_cast<size_t>(i))->GetNode(); }
    Platform::SpriteRenderer* Picture(int i) const { return Card(i)->Find("Plate/Picture")->GetComponent<Platform::SpriteRenderer>(); }
    Platform::SpriteRenderer* Sample() const { return task->Find("Sample/Picture")->GetComponent<Platform::SpriteRenderer>(); }
    Platform::SpriteRenderer* Same() const { return Picture(board->CorrectIndex()); }
    Platform::SpriteRenderer* Other() const { return Picture(1 - board->CorrectIndex()); }
    int SameAt() const { return board->CorrectIndex(); }
    // Drags card i to the world point and lets go; the card's glide home is waited out.
    void DragCard(int i, glm::vec2 to) {
        // The drag starts where the plate is now, so a card that had not come home would be picked
        // up from its actual place.
        DragTo(At(Card(i)->Find("Plate")), to);
        engine.Step(DragTest::FramesOf(0.5f) + 2);
    }
    TestSupport::ShippedWorkRow row;
    // A wrong drop is counted by the card itself, as the host hears it.
    TestSupport::MissRecorder misses;
    SelectSamePicture3Controller* board = nullptr;
};

TEST(SelectSamePictureCard, TheOtherCardOnTheSampleIsOneMissAndGoesHomeACardLetGoElsewhereIsNoneAndTheSameOneAnswers) {
    CardBoard b;
    b.Open(12);
    const int right = b.board->CorrectIndex();
    // Taken before the first drag, so both returns are measured against the starting place and a
    // small drift on each drag could not add up unseen.
    const glm::vec2 home = KanaCoreTest::KanaCoreBoard::At(b.Card(1 - right)->Find("Plate"));
    const glm::vec2 sample = KanaCoreTest::KanaCoreBoard::At(b.task->Find("Sample"));
    for (int miss = 0; miss < 2; ++miss) {
        b.DragCard(1 - right, sample);
        ASSERT_TRUE(b.UntilFree());
        const glm::vec2 back = KanaCoreTest::KanaCoreBoard::At(b.Card(1 - right)->Find("Plate"));
        EXPECT_NEAR(back.x, home.x, 0.05f) << "the wrong card goes home and may be dragged again";
        EXPECT_NEAR(back.y, home.y, 0.05f);
    }
    EXPECT_EQ(b.misses.count, 2);
    // Let go over no drop target: no miss.
    b.DragCard(right, {sample.x + 6.0f, sample.y});
    // It is the right card that is let go here, six units beside the sample. The count staying at
    // 2 shows it is no miss, and the empty answers below show that the right card alone, away from
    // the sample, does not answer either.
    EXPECT_EQ(b.misses.count, 2);
    EXPECT_TRUE(b.host->answers.empty());
    b.DragCard(right, sample);
    // One answer is enough here, unlike the three in the button and line tests: the two wrong
    // drops went to the recorder and left the host's list empty.
    ASSERT_TRUE(b.UntilAnswers(1, 2000));
    EXPECT_EQ(b.host->answers, std::vector<bool>{true});
    EXPECT_EQ(b.misses.count, 2);
    EXPECT_TRUE(b.task->Find("Checkmark")->ActiveSelf()) << "the checkmark under the screen's own node";
}

// --- what the three show ----------------------------------------------------------------------------------

// Over thirty tasks: the sample shows one picture of the pair, the matching choice the same and the
// other choice the pair's other picture, all through one window; the matching one stands at either place.
template <class Board>
void ExpectTheSampleAndThePairThroughOneWindow(Board& b) {
    // Gathers the places where the matching choice stood. A set drops repeats, so thirty tasks end
    // as {0, 1} if both places occur, and as one element if the place never changes.
    std::set<int> places;
    for (int taskId = 1; taskId <= 30; ++taskId) {
        SCOPED_TRACE(taskId);
        b.Open(taskId);
        places.insert(b.SameAt());
        // Must come before the comparisons, because two null sprites would count as equal. A
        // failed ASSERT returns from this helper only, skipping the remaining tasks and the checks
        // after the loop.
        ASSERT_NE(b.Sample()->sprite(), nullptr);
        EXPECT_EQ(b.Same()->sprite(), b.Sample()->sprite());
        EXPECT_NE(b.Other()->sprite(), b.Sample()->sprite()) << "the pair's other picture";
        // The check above would also pass for an empty choice, since null differs from the sample,
        // so the other picture has to be tested for null on its own.
        EXPECT_NE(b.Other()->sprite(), nullptr);
        const auto* window = b.Sample()->material();
        ASSERT_NE(window, nullptr);
        // Compares pointers: the choices must use the very material object of the sample, and a
        // second one with equal values would fail.
        EXPECT_EQ(b.Same()->material(), window);
        EXPECT_EQ(b.Other()->material(), window);
    }
    EXPECT_EQ(places, (std::set<int>{0, 1})) << "the matching one stands at either place";
    EXPECT_EQ(b.host->title.text, b.row.Title({}).text);
    EXPECT_EQ(b.host->title.voiceFileNames, b.row.Title({}).voices);
}

// Each board lives in its own block, so it is destroyed before the next is built. The trace in
// each block tells which work a failure inside the shared helper belongs to.
TEST(SelectSamePictureWorks, EachShowsTheSampleAsOnePictureOfThePairTheSameAndTheOtherAtEitherPlaceThroughOneWindow) {
    {
        SCOPED_TRACE("buttons");
        PictureBoard b("select_same_picture_1");
        ExpectTheSampleAndThePairThroughOneWindow(b);
    }
    {
        SCOPED_TRACE("lines");
        LineBoard b;
        ExpectTheSampleAndThePairThroughOneWindow(b);
    }
    {
        SCOPED_TRACE("cards");
        CardBoard b;
        ExpectTheSampleAndThePairThroughOneWindow(b);
    }
}

// The line work shows its hand in the sixth task of each fifty, the card work in the eleventh.
TEST(SelectSamePictureWorks, TheHandShowsTheLineInTheSixthTaskOfFiftyAndTheDragInTheEleventh) {
    // The board's type is a template parameter here, so the word template is needed before
    // GetComponent for the angle brackets to be read as template arguments.
    const auto playing = [](auto& b, int taskId) {
        b.Open(taskId);
        return b.task->Find("DragTutorial")->template GetComponent<DragTutorial>()->IsPlaying();
    };
    // One board (and its engine) at a time.
    for (int taskId : {1, 6, 11, 16}) {
        {
            LineBoard line;
            // Tasks 6 and 11 are tried on both works, so a hand shown in the other work's task
            // fails. Tasks 1 and 16 expect none on either, which rules out a hand that comes back
            // every five tasks.
            EXPECT_EQ(playing(line, taskId), taskId == 6) << "lines, task " << taskId;
        }
        CardBoard card;
        EXPECT_EQ(playing(card, taskId), taskId == 11) << "cards, task " << taskId;
    }
}

}  // namespace
}  // namespace MyProject

/*
 * Runs the two square-colouring controllers of one shipped template with a simulated finger and
 * checks colouring, answering, the hint and the drag hand. SquareBoard builds the scene, and its
 * host records the answers the tests read back. Controller 1 is set up through Grid or directly;
 * controller 2 takes a pattern string, and its squares are then read from controller 1 on the same
 * root. A slide looks its squares up there, so a setup must come first. The tests pass time by
 * stepping the engine, counting 60 steps to the second.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/CharacterDrawSquareCore2Controller.h"

namespace MyProject {
namespace {

namespace Input = Platform::UITestInput;
using CharacterDrawSquareCore::CharacterDrawSquareCore1::CharacterDrawSquareCore1Controller;
using CharacterDrawSquareCore::CharacterDrawSquareCore2::CharacterDrawSquareCore2Controller;

const Platform::Color kPaint(0.3f, 0.6f, 0.95f, 1);

// The shipped core template on a device-like screen, with a host that records its answers.
struct SquareBoard : DragTest::DragBoard {
    SquareBoard() : host(camera) {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        // Seven parents up from this source file is the repository root; moving the file to
        // another depth breaks the lookup.
        const auto repo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
        auto library = Platform::TemplateLibrary::FromFolder((repo / "Resources" / "Work").string());
        root = Platform::Instantiate(*library->GetTemplate("Common/DrawSquare/CharacterDrawSquareCore"));
        core1 = root->GetComponent<CharacterDrawSquareCore1Controller>();
        core2 = root->GetComponent<CharacterDrawSquareCore2Controller>();
        host.answerGate.TrySetResult();
    }
    // The scene goes while the host is still alive, since members are destroyed only after this
    // body and the controllers were given a pointer to the host.
    ~SquareBoard() { DestroyScene(); }
    WorkMixPatternSetupData Setup() { return WorkMixPatternSetupData(&host, WorkId("draw_square"), MissionNumber(1), 0, 1, false, true); }
    // All squares get the same text, one for each entry of shape, so column * row must equal the
    // shape's size. The entered list is held by pointer and must outlive the slides.
    void Grid(int column, int row, std::vector<bool> shape, std::vector<int>* entered = nullptr) {
        std::vector<std::string> texts(shape.size(), "あ");
        std::function<void(int)> onEnter;
        if (entered) onEnter = [entered](int i) { entered->push_back(i); };
        core1->SetupAsync(Setup(), column, row, texts, shape, kPaint, kPaint, 8, onEnter).GetResult();
        engine.Step();
    }
    glm::vec2 ScreenOf(int i) const { return Screen(At(core1->Squares()[static_cast<size_t>(i)]->GetNode())); }
    // One finger down on the first square, sliding over the others in turn, then up.
    void Slide(const std::vector<int>& squares) {
        // The list must not be empty. A single square makes a plain tap, as the loop below is
        // skipped.
        Input::Press(ScreenOf(squares.front()));
        engine.Step(2);
        for (size_t k = 1; k < squares.size(); ++k) {
            const glm::vec2 from = ScreenOf(squares[k - 1]), to = ScreenOf(squares[k]);
            // Six small moves with a frame after each, the last exactly on the target, so the
            // finger passes over the way between instead of jumping. The line is straight, so the
            // tests go from neighbour to neighbour to cross no other square.
            for (int s = 1; s <= 6; ++s) {
                Input::MoveTo(from + (to - from) * (static_cast<float>(s) / 6.0f));
                engine.Step();
            }
        }
        Input::Release(ScreenOf(squares.back()));
        engine.Step(3);
    }
    std::vector<bool> Coloured() const { return core1->SelectedList(); }

    MazeTest::MazeTestHost host;
    Platform::Node* root = nullptr;
    CharacterDrawSquareCore1Controller* core1 = nullptr;
    CharacterDrawSquareCore2Controller* core2 = nullptr;
};

// All eight squares belong to the shape and neither slide fills them, so no answer may come.
TEST(CharacterDrawSquareCore1, TheFirstSquareOfASlideDecidesBetweenColouringAndErasing) {
    SquareBoard board;
    std::vector<int> entered;
    board.Grid(4, 2, {true, true, true, true, true, true, true, true}, &entered);
    board.Slide({0, 1, 2, 3});
    EXPECT_EQ(board.Coloured(), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(entered, (std::vector<int>{0, 1, 2, 3}));
    // Square 1 is coloured, so 1 and 2 lose their colour, while 5 and 6 were empty and stay so.
    // Squares 0 and 3 are not on the path.
    board.Slide({1, 5, 6, 2});
    EXPECT_EQ(board.Coloured(), (std::vector<bool>{true, false, false, true, false, false, false, false}))
        << "a slide that starts on a coloured square erases, and leaves empty ones empty";
    EXPECT_TRUE(board.core1->Squares()[0]->IsOn());
    EXPECT_FALSE(board.core1->Squares()[1]->IsOn());
    EXPECT_TRUE(board.host.answers.empty());
}

TEST(CharacterDrawSquareCore1, ExactlyTheShapeAnswersAndAnExtraSquareDoesNot) {
    SquareBoard board;
    board.Grid(3, 2, {true, true, false, false, false, false});
    board.Slide({2, 1, 0});
    // Longer than the 70 steps allowed for the right answer below, so an answer that is merely
    // slow would show here.
    board.engine.Step(80);
    EXPECT_TRUE(board.host.answers.empty()) << "one square too many";
    // Square 2 is coloured by now, so this tap erases it and leaves 0 and 1, exactly the shape.
    board.Slide({2});
    EXPECT_TRUE(TapBlocker::IsBlock()) << "the answer is running";
    board.engine.Step(70);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_TRUE(board.root->Find("Checkmark")->ActiveSelf());
    board.engine.Step();
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST(CharacterDrawSquareCore1, TheHintWaitsFourSecondsAndMarksOnlyTheFirstWrongSquare) {
    SquareBoard board;
    board.Grid(3, 2, {false, true, true, false, false, false});
    auto* hint = board.root->Find("Grid/Hint")->GetComponent<WisdomDrawSquare1::HintSquare>();
    board.Slide({0});
    board.engine.Step(60 * 3);
    EXPECT_FALSE(hint->IsBlinking()) << "three seconds";
    // 180 + 70 = 250 steps, a little over four seconds.
    board.engine.Step(70);
    ASSERT_TRUE(hint->IsBlinking());
    const glm::vec3 at = hint->GetNode()->LocalPosition();
    // Squares 0 and 1 stand in different columns, so x alone tells which of them is marked.
    EXPECT_NEAR(at.x, board.core1->Squares()[0]->GetNode()->LocalPosition().x, 1e-4f) << "square 0 is coloured but should not be";
    // Erasing 0 leaves 1 and 2 still to colour, so the next mark belongs on 1.
    board.Slide({0});
    EXPECT_FALSE(hint->IsBlinking()) << "an entry hides it and the wait starts again";
    board.engine.Step(60 * 4 + 10);
    ASSERT_TRUE(hint->IsBlinking());
    EXPECT_NEAR(hint->GetNode()->LocalPosition().x, board.core1->Squares()[1]->GetNode()->LocalPosition().x, 1e-4f) << "now the first missing one";
}

TEST(CharacterDrawSquareCore1, TheGridScaleFollowsTheRowCount) {
    SquareBoard board;
    board.Grid(3, 3, std::vector<bool>(9, false));
    EXPECT_FLOAT_EQ(board.root->Find("Grid")->LocalScale().x, 1.2f) << "entry 1 of the template's scales";
    SquareBoard other;
    // A 2 x 2 grid needs four texts and four shape entries; three of each are refused.
    EXPECT_THROW(other.core1->SetupAsync(other.Setup(), 2, 2, {"a", "b", "c"}, {true, false, true}, kPaint, kPaint, 8).GetResult(),
                 Platform::ArgumentException);
    // Here the sizes agree, nine of each for 1 x 9, so it is the grid itself that is refused, with
    // another exception type.
    EXPECT_THROW(other.core1->SetupAsync(other.Setup(), 1, 9, std::vector<std::string>(9), std::vector<bool>(9), kPaint, kPaint, 8).GetResult(),
                 Platform::InvalidOperationException);
}

TEST(CharacterDrawSquareCore2, TheShapeShowsTheCorrectCharacterAndTheRestWrongOnes) {
    SquareBoard board;
    // The two-character line ends and the one after the last row must add no squares: three rows
    // of three stay nine.
    board.core2->SetupAsync(board.Setup(), "ア", {"イ", "ウ"}, "010\r\n111\r\n010\r\n", false, false, kPaint, 8).GetResult();
    const auto& squares = board.core1->Squares();
    ASSERT_EQ(squares.size(), 9u);
    const std::vector<bool> shape{false, true, false, true, true, true, false, true, false};
    for (size_t i = 0; i < 9; ++i) {
        const std::string text = squares[i]->Text()->text();
        if (shape[i]) {
            EXPECT_EQ(text, "ア") << i;
        } else {
            // Which of the wrong characters a square gets is left open, so either passes.
            EXPECT_TRUE(text == "イ" || text == "ウ") << i << ": " << text;
        }
    }
    SquareBoard empty;
    // Square 1 is the 0 in the first row "10", so it lies outside the shape.
    empty.core2->SetupAsync(empty.Setup(), "1", {}, "10\n01", false, false, kPaint, 8).GetResult();
    EXPECT_EQ(empty.core1->Squares()[1]->Text()->text(), "") << "no wrong characters: blank";
    SquareBoard bad;
    // The 2 is neither in nor out of the shape, and the pattern is refused.
    EXPECT_THROW(bad.core2->SetupAsync(bad.Setup(), "1", {}, "12\n01", false, false, kPaint, 8).GetResult(), Platform::ArgumentOutOfRangeException);
}

TEST(CharacterDrawSquareCore2, TheHandSlidesFromTheSecondSquareToTheEighthUntilASquareIsTouched) {
    SquareBoard board;
    // The shape is the middle column, squares 1, 4 and 7 counted from 0, so the second and the
    // eighth square are its ends. The flag before the colour is true only in this test.
    board.core2->SetupAsync(board.Setup(), "ア", {"イ"}, "010\n010\n010", false, true, kPaint, 8).GetResult();
    auto* hand = board.root->Find("DragTutorial")->GetComponent<DragTutorial>();
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    board.engine.Step(40);
    ASSERT_TRUE(hand->IsPlaying());
    // Square 4 is neither end of the hand's way, so a touch in between is enough to stop it.
    board.Slide({4});
    board.engine.Step(30);
    EXPECT_FALSE(hand->IsPlaying());
}

}  // namespace
}  // namespace MyProject

// The choose-the-kana-for-the-circle core on its shipped template: the circled name, the taps made
// through the event system and what the host hears.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/FillCharacterCore/FillCharacterCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Sets the core up on the picture of しまうま, taps its nodes as a finger would, and reads the outcome
// from the name's text mesh and from what the host collected. Board adds the core and a few
// shorthands to KanaCoreBoard. Setup has to run first, since it fills the task and core pointers
// that Name and Tap read. Time moves by hand: a tap runs two frames, and the tests then step on
// until taps are free or the answers have come.
constexpr const char* kZebra = "29";  // しまうま: ま second and fourth

// The mesh hands back its text with the colour markup in it, so the expected circle must carry the
// same tag; a bare ○ would not match.
std::string Circle() { return ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○"); }

struct Board : KanaCoreBoard {
    void Setup(const char* correct, bool isKatakana, std::vector<std::string> choices) {
        core = Place<FillCharacterCoreController>("Work/Common/FillCharacterCore/FillCharacterCore");
        // Await also plays the host's part after setup and runs 60 frames, so the buttons have
        // grown to full size before a test taps them.
        Await(core->SetupAsync(SetupData(), correct, isKatakana, std::move(choices), Picture(kZebra)));
    }
    std::string Name() const { return task->Find("Name")->GetComponent<Platform::TextMesh>()->text(); }
    void Tap(int index) { TapNode(core->CharacterButtons()[static_cast<size_t>(index)]->GetNode()); }
    FillCharacterCoreController* core = nullptr;
};

TEST(FillCharacterCore, TheFirstOccurrenceIsTheCircleAndTheScriptPicksNameAndTitle) {
    struct Case { const char* correct; bool isKatakana; std::string shown; const char* title; const char* voice; };
    // The name holds the kana at its second and fourth places; the circle takes the second and the
    // fourth stays readable, giving し○うま.
    for (const Case& c : {Case{"ま", false, "し" + Circle() + "うま", "○ に  <style=em>はいる</style>  ひらがなを  えらんでね", "work_header_2/281_work_header_2.ogg"},
                          Case{"マ", true, "シ" + Circle() + "ウマ", "○ に  <style=em>はいる</style>  カタカナを  えらんでね", "work_header_2/280_work_header_2.ogg"}}) {
        Board board;
        board.Setup(c.correct, c.isKatakana, {"さ", c.correct, "ほ"});
        EXPECT_EQ(board.Name(), c.shown);
        EXPECT_EQ(board.core->CharacterButtons()[1]->Text()->text(), c.correct) << "choices in the given order";
        EXPECT_EQ(board.host->title.text, c.title);
        EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{c.voice});
    }
}

TEST(FillCharacterCore, AWrongKanaIsOneMissAndTheRightOneFillsTheCircleBeforeTheAnswer) {
    Board board;
    board.Setup("ま", false, {"さ", "ま", "ほ"});
    board.Tap(0);
    // Taps are blocked while the answer to a miss plays, so the next tap has to wait for the block
    // to end or it would be lost.
    ASSERT_TRUE(board.UntilFree());
    board.Tap(2);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(board.Name(), "し" + Circle() + "うま") << "a miss leaves the circle";

    board.Tap(1);
    EXPECT_EQ(board.Name(), "しまうま");
    EXPECT_GT(board.core->CharacterButtons()[1]->Text()->color().r, 0.8f) << "the right kana turns red";
    EXPECT_TRUE(board.core->CharacterButtons()[1]->Checkmark()->GetNode()->ActiveSelf());
    // With the two frames the tap itself ran, this stops eight frames short of FramesOf(1.0f),
    // where the third answer must still be outstanding.
    board.engine.Step(DragTest::FramesOf(1.0f) - 10);
    EXPECT_EQ(board.host->answers.size(), 2u) << "the correct delay and the name's voice come first";
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers.back(), true);
}

TEST(FillCharacterCore, TwoEqualChoicesAreBothRight) {
    // A right answer finishes the task, so the second of the equal buttons is tried on a new
    // board.
    for (int tapped : {0, 1}) {
        Board board;
        board.Setup("ま", false, {"ま", "ま"});
        board.Tap(tapped);
        ASSERT_TRUE(board.UntilAnswers(1)) << tapped;
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    }
}

TEST(FillCharacterCore, ThePictureSpeaksAndPopsTheWholeNameAndTheNameOnlySpeaks) {
    Board board;
    board.Setup("ま", false, {"さ", "ま"});
    Platform::Node* hint = board.task->Find("Hint");
    EXPECT_EQ(board.task->Find("Hint")->GetComponent<Platform::TextMesh>()->text(), "しまうま");
    EXPECT_EQ(hint->LocalScale().x, 0.0f) << "hidden until the picture is tapped";

    // The count of stops keeps growing over the board's life, so speech shows as a rise from a
    // reading taken just before the tap.
    int before = board.host->stops;
    board.TapNode(board.task->Find("Picture"));
    board.engine.Step(15);
    EXPECT_GT(board.host->stops, before) << "the picture speaks";
    EXPECT_GT(hint->LocalScale().x, 0.0f) << "and pops the whole name";

    // The pop from the picture must be over by now, or the zero scale checked after the name's tap
    // would see the earlier pop.
    board.engine.Step(240);
    before = board.host->stops;
    board.TapNode(board.task->Find("Name"));
    EXPECT_GT(board.host->stops, before) << "the name speaks";
    board.engine.Step(15);
    EXPECT_EQ(hint->LocalScale().x, 0.0f) << "without the pop";
    EXPECT_TRUE(board.host->answers.empty());
}

}  // namespace
}  // namespace MyProject

// The picture-to-name core on its shipped template: what the screen shows, the lines the child
// draws through the event system, and what the host hears.
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"

namespace MyProject {
namespace {

using DragConnectCharacterCore::SpritePanelData;
using KanaCoreTest::KanaCoreBoard;

constexpr const char* kTemplate = "Work/Common/DragConnectCharacterCore/DragConnectCharacterCore";
constexpr const char* kZebra = "29";  // しまうま
constexpr const char* kRight = "しまうま";
constexpr const char* kWrong = "きりん";

// Holds the core with one picture and two words. The nullptr in Setup stands where a wrong picture
// could be given; without one the second picture panel stays hidden.
struct Board : KanaCoreBoard {
    void Setup() {
        core = Place<DragConnectCharacterCoreController>(kTemplate);
        Await(core->SetupAsync(SetupData(), Picture(kZebra), nullptr, kRight, kWrong));
    }
    // Reads the word from the screen's text, because the core may put either word on either panel.
    std::string Word(const char* panel) const { return task->Find(std::string(panel) + "/Body/Text")->GetComponent<Platform::TextMesh>()->text(); }
    // The dot of the picture, of the word panel showing `word`, or of the other word panel.
    glm::vec2 PictureDot() const { return At(task->Find("SpritePanel1/Dot")); }
    // The words change places from setup to setup, so the dot is looked up by the text shown now.
    // If TextPanel1 shows しまうま, きりん gives TextPanel2/Dot. The word has to be one of the two, as
    // anything not on the first panel is taken to be on the second.
    glm::vec2 WordDot(const std::string& word) const {
        return At(task->Find(Word("TextPanel1") == word ? "TextPanel1/Dot" : "TextPanel2/Dot"));
    }
    int LiveLines() const {
        int n = 0;
        // The search takes in inactive lines as well, so the count rests on each line's own active
        // flag.
        for (auto* line : task->GetComponentsInChildren<DragConnectComponentLine>(true)) n += line->GetNode()->ActiveSelf();
        return n;
    }
    DragConnectCharacterCoreController* core = nullptr;
};

// Sets the core up 24 times on one board and collects the word on the first panel. Each run checks
// the pair as a set, free of order, and the two words seen over all the runs show the shuffle.
TEST(DragConnectCharacterCore, WithoutAWrongPictureThePictureStaysFirstAndOnlyTheWordsChangePlaces) {
    Board board;
    std::set<std::string> firstWords;
    for (int run = 0; run < 24; ++run) {
        board.Setup();
        EXPECT_TRUE(board.task->Find("SpritePanel1")->ActiveSelf());
        EXPECT_FALSE(board.task->Find("SpritePanel2")->ActiveSelf()) << "no second picture was given";
        EXPECT_NE(board.task->Find("SpritePanel1/Sprite")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
        const std::set<std::string> words{board.Word("TextPanel1"), board.Word("TextPanel2")};
        EXPECT_EQ(words, (std::set<std::string>{kRight, kWrong}));
        firstWords.insert(board.Word("TextPanel1"));
    }
    EXPECT_EQ(firstWords.size(), 2u) << "the words are shuffled from task to task";
    // The expected title is looked up by the core's name instead of being written out here. The
    // check that it is not empty keeps two empty titles from passing as equal.
    const WorkTitle title = WorkKindTitle::Of("DragConnectCharacterCore");
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    EXPECT_FALSE(title.text.empty());
}

// Tries wrong lines from the picture and between the words in both directions, then the right line
// from either end: it may start at the picture or at the name.
TEST(DragConnectCharacterCore, OnlyThePictureJoinedToItsNameAnswersAndEveryOtherLineIsOneMiss) {
    // from, to: "picture", or the word on that panel.
    struct Case { const char* from; const char* to; bool isCorrect; };
    for (const Case c : {Case{"picture", kWrong, false}, Case{kRight, kWrong, false}, Case{kWrong, kRight, false}, Case{"picture", kRight, true},
                         Case{kRight, "picture", true}}) {
        Board board;
        board.Setup();
        // Takes a std::string so that the ends are compared by their text; comparing two const
        // char pointers would compare addresses.
        auto dot = [&](const std::string& end) { return end == "picture" ? board.PictureDot() : board.WordDot(end); };
        board.DragTo(dot(c.from), dot(c.to));
        if (!c.isCorrect) {
            ASSERT_TRUE(board.UntilFree()) << c.from << " to " << c.to;
            EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << c.from << " to " << c.to << ": one miss, the task stays";
            // Read only once the miss is over, when the wrong line has been taken away.
            EXPECT_EQ(board.LiveLines(), 0) << "a wrong line goes with the lift";
            continue;
        }
        // A short way into the correct delay: long enough for the line to be judged, too short for
        // the answer.
        board.engine.Step(40);
        EXPECT_TRUE(board.host->answers.empty()) << "the answer waits for the correct delay";
        EXPECT_TRUE(TapBlocker::IsBlock()) << "no second line while the right one is played";
        ASSERT_TRUE(board.UntilAnswers(1)) << c.from << " to " << c.to;
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
        EXPECT_EQ(board.LiveLines(), 1) << "the right line stays";
        // The right word may be on either panel, so its text is found by what it says before its
        // colour is read.
        const char* rightPanel = board.Word("TextPanel1") == kRight ? "TextPanel1/Body/Text" : "TextPanel2/Body/Text";
        const Platform::Color red = board.task->Find(rightPanel)->GetComponent<Platform::TextMesh>()->color();
        EXPECT_GT(red.r, 0.8f) << "the right word is marked";
        EXPECT_LT(red.g, 0.3f);
    }
}

// The same dot of the picture is used twice, so a miss must not use it up. The second line brings
// the list to two answers, the miss first.
TEST(DragConnectCharacterCore, AMissLeavesTheRightLineOpen) {
    Board board;
    board.Setup();
    board.DragTo(board.PictureDot(), board.WordDot(kWrong));
    ASSERT_TRUE(board.UntilFree());
    board.DragTo(board.PictureDot(), board.WordDot(kRight));
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

// Counts stops of the title as a sign that a voice was played, and compares each step with the
// count noted just before it.
TEST(DragConnectCharacterCore, ThePictureSpeaksWhenTappedOrWhenALineStartsOnItAndAWordSpeaksNothing) {
    Board board;
    board.Setup();
    // Every voice of the core's player stops the title first.
    int before = board.host->stops;
    board.TapNode(board.task->Find("SpritePanel1/Sprite"));
    EXPECT_GT(board.host->stops, before) << "the picture speaks when tapped";

    // A line that ends on empty space judges nothing: only its start speaks.
    before = board.host->stops;
    // The stroke from the word comes first. As it must leave the count unchanged, the same before
    // still serves for the stroke from the picture.
    board.Stroke(board.WordDot(kRight), {{0, 0}, {0, -3.5f}});
    EXPECT_EQ(board.host->stops, before) << "a word panel has no voice";
    board.Stroke(board.PictureDot(), {{0, 0}, {0, -3.5f}});
    EXPECT_GT(board.host->stops, before) << "a line from the picture speaks it";
    EXPECT_TRUE(board.host->answers.empty());
}

// Places the core without running its setup, so that the panels hold only what the test gives
// them.
TEST(DragConnectCharacterCore, PanelsFilledDirectlyShowOnlyAValidPictureAndTakeTheirScale) {
    Board board;
    board.core = board.Place<DragConnectCharacterCoreController>(kTemplate);
    auto* panel = board.core->SpritePanels()[0].Get();
    Platform::Node* picture = board.task->Find("SpritePanel1/Sprite");
    // Noted before any Setup, as the scale the hidden panel has to keep and as the source of z
    // later.
    const glm::vec3 authored = picture->LocalScale();

    panel->Setup(nullptr, {});
    EXPECT_FALSE(panel->GetNode()->ActiveSelf()) << "no datum";
    // The first argument marks the datum as invalid. The later valid one has no sprite either, so
    // it is this flag, not the missing sprite, that hides the panel.
    SpritePanelData invalid(false, nullptr, "あ", "");
    panel->Setup(&invalid, {});
    EXPECT_FALSE(panel->GetNode()->ActiveSelf()) << "an invalid datum";
    EXPECT_EQ(picture->LocalScale(), authored) << "a hidden panel gets nothing";

    SpritePanelData scaled(true, nullptr, "あ", "");
    scaled.Scale = 0.5f;
    int clicks = 0;
    panel->Setup(&scaled, [&] { ++clicks; });
    EXPECT_TRUE(panel->GetNode()->ActiveSelf());
    // Scale replaces x and y, here with 0.5, and leaves z as the template has it.
    EXPECT_EQ(picture->LocalScale(), glm::vec3(0.5f, 0.5f, authored.z));
    // The callback given to Setup must run once for one tap. Showing the panel alone must not have
    // run it.
    board.TapNode(picture);
    EXPECT_EQ(clicks, 1);

    auto* word = board.core->TextPanels()[0].Get();
    word->Setup(TextPanelData("<color=#ff0000>う</color>し"), {});
    // The colour tags stay in the text as they were given, so a word can carry its own markup
    // through the panel.
    EXPECT_EQ(board.Word("TextPanel1"), "<color=#ff0000>う</color>し") << "shown as written";
}

}  // namespace
}  // namespace MyProject

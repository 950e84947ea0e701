// The fill-the-gap core on its shipped template: the name with its gap, the two cards, the hint, and
// drops made through the event system.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

constexpr const char* kZebra = "29";  // しまうま / シマウマ

// Holds the core with しまうま and the gap at index 1. Setup has to run before the helpers, which read
// the cards and slots from core.
struct Board : KanaCoreBoard {

    // The default taskId is 2 because the hand hint runs on task 1; tests that do not ask for it
    // get a board without the hint. The 1 passed to SetupAsync is the gap's index, and Gap below
    // relies on it.
    void Setup(const char* correct = "ま", const char* incorrect = "さ", int taskId = 2) {
        core = Place<DragCharacterCoreController>("Work/Common/DragCharacterCore/DragCharacterCore");
        Await(core->SetupAsync(SetupData(taskId), Picture(kZebra), 1, correct, incorrect));
    }
    // The two cards carry different kana, so the first match is the only one and nothing has to be
    // remembered about cards already dropped.
    DraggableTextCard* Card(const std::string& kana) const {
        for (DraggableTextCard* card : core->Cards())
            if (card->CharacterText()->text() == kana) return card;
        ADD_FAILURE() << "no card " << kana;
        return nullptr;
    }
    glm::vec2 Gap() const { return At(core->Slots()[1]->GetNode()); }
    void Drop(const std::string& kana, glm::vec2 to) {
        DragTo(At(Card(kana)->GetNode()), to);
        // Gives the card half a second to settle or go back, so positions can be read right after
        // a drop.
        engine.Step(DragTest::FramesOf(0.5f));
    }

    DragCharacterCoreController* core = nullptr;
    int missCount = 0;
    // Stands after missCount because its callback writes to it: the counter is there before the
    // recorder and goes after it.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

// The picture is the same in both cases. ま or マ as the right kana decides the script of the whole
// name, the title and its voice.
TEST(DragCharacterCore, TheNameShowsItsGapAndTheScriptOfTheRightKanaPicksNameAndTitle) {
    struct Case { const char* correct; const char* incorrect; std::vector<std::string> shown; const char* title; const char* voice; };
    for (const Case& c : {Case{"ま", "さ", {"し", "", "う", "ま"}, "なまえに  あう  ひらがなを  <style=em>うごかしてね</style>", "work_header/212_work_header.ogg"},
                          Case{"マ", "サ", {"シ", "", "ウ", "マ"}, "なまえに  あう  カタカナを  <style=em>うごかしてね</style>", "work_header/235_work_header.ogg"}}) {
        Board board;
        board.Setup(c.correct, c.incorrect);
        const auto& slots = board.core->Slots();
        ASSERT_EQ(slots.size(), c.shown.size()) << c.correct;
        for (size_t i = 0; i < slots.size(); ++i) {
            const bool isGap = i == 1;
            EXPECT_EQ(slots[i]->GetNode()->Find("Blank")->ActiveSelf(), isGap) << c.correct << " slot " << i;
            // The gap is checked by its Blank alone; its entry in shown only keeps the indexes in
            // step.
            if (!isGap) {
                EXPECT_EQ(slots[i]->CharacterText()->text(), c.shown[i]) << c.correct << " slot " << i;
            }
        }
        // Compared as a set, since the two cards may lie in either order.
        std::set<std::string> cards;
        for (DraggableTextCard* card : board.core->Cards()) cards.insert(card->CharacterText()->text());
        EXPECT_EQ(cards, (std::set<std::string>{c.correct, c.incorrect}));
        EXPECT_EQ(board.host->title.text, c.title);
        EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{c.voice});
    }
}

// Takes the first task, the one right after it and a later one, so a hint that ran on would show.
TEST(DragCharacterCore, TheHandHintRunsOnTheFirstTaskOnly) {
    for (int taskId : {1, 2, 5}) {
        Board board;
        board.Setup("ま", "さ", taskId);
        EXPECT_EQ(board.core->m_dragTutorial->IsPlaying(), taskId == 1) << "task " << taskId;
    }
}

// Three drops on one board, with the count carried on: the first makes it 1, and the other two
// must leave it there.
TEST(DragCharacterCore, AWrongCardIsOneMissAndGoesHomeAndACardDroppedNowhereIsNoMiss) {
    Board board;
    board.Setup();
    DraggableTextCard* wrong = board.Card("さ");
    const glm::vec2 home = KanaCoreBoard::At(wrong->GetNode());
    // Both homes are noted before the first drag, while the cards still lie where the core put
    // them.
    const glm::vec2 rightHome = KanaCoreBoard::At(board.Card("ま")->GetNode());

    board.Drop("さ", board.Gap());
    EXPECT_EQ(board.missCount, 1);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(wrong->GetNode()), home), 1e-3f) << "the wrong card goes back";

    board.Drop("ま", {-7.5f, -3.0f});
    EXPECT_EQ(board.missCount, 1) << "away from every slot is no answer";
    EXPECT_LT(glm::distance(KanaCoreBoard::At(board.Card("ま")->GetNode()), rightHome), 1e-3f) << "and the card goes back";

    // Slot 3 shows ま and the card is ま, so the kana match; the drop is turned down because the
    // slot is not a gap.
    board.Drop("ま", KanaCoreBoard::At(board.core->Slots()[3]->GetNode()));
    EXPECT_EQ(board.missCount, 1) << "a filled slot takes no card, not even its own kana";
    EXPECT_TRUE(board.host->answers.empty());
}

// Reads the moments between the drop and the answer: the card already lies in the gap, the host
// has heard nothing and taps are blocked.
TEST(DragCharacterCore, TheRightCardSettlesInTheGapAndTheTaskIsAnsweredAfterTheNameIsRead) {
    Board board;
    board.Setup();
    DraggableTextCard* right = board.Card("ま");
    board.DragTo(KanaCoreBoard::At(right->GetNode()), board.Gap());
    board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_EQ(board.missCount, 0);
    const glm::vec2 settled = KanaCoreBoard::At(right->GetNode());
    EXPECT_NEAR(settled.x, board.Gap().x, 1e-3f);
    EXPECT_NEAR(settled.y, board.Gap().y, 1e-3f);
    EXPECT_TRUE(board.host->answers.empty()) << "the correct delay comes first";
    // These checks have to come before UntilAnswers, which runs the engine on past this state.
    EXPECT_TRUE(TapBlocker::IsBlock());

    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    // The block is asked of TapBlocker itself, not of the board, so the test also sees it lifted
    // again after the answer.
    EXPECT_TRUE(board.UntilFree());
}

// Listens through the host's count of stops. Only a rise is asked for, so the test does not depend
// on how many stops one voice makes.
TEST(DragCharacterCore, TappingThePictureSpeaksItsName) {
    Board board;
    board.Setup();
    const int before = board.host->stops;
    board.TapNode(board.task->Find("Picture"));
    EXPECT_GT(board.host->stops, before) << "the core's voice stops the title first";
    EXPECT_TRUE(board.host->answers.empty());
}

}  // namespace
}  // namespace MyProject

// The pattern tap and drag cores on their shipped templates, driven as the pattern works drive them:
// a caller puts the right row into its list once or several times, and the core judges every tap or
// drop up to the host's answer.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/SelectPattern2CoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/SelectPattern3CoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectPattern2Core::SelectPattern2CoreController;
using SelectPattern3Core::SelectPattern3CoreController;

// A second row of the same picture: another instance, so never a right answer.
struct SamePicture final : ILoadableSprite {
    // Equality of rows is by address in these tests, so an object with an equal path still counts
    // as a different row.
    explicit SamePicture(std::string path) : path(std::move(path)) {}
    const std::string& SpritePath() const override { return path; }
    std::string path;
};

// Keeps the order of the ids, which the tests rely on when they insert the right row at a known
// index.
std::vector<const ILoadableSprite*> Rows(const std::vector<const char*>& ids) {
    std::vector<const ILoadableSprite*> out;
    for (const char* id : ids) out.push_back(KanaCoreBoard::Picture(id));
    return out;
}

// Compares addresses, not paths, and returns the indices in ascending order, the same form in
// which ToFind() is checked.
std::vector<int> PlacesOf(const std::vector<const ILoadableSprite*>& rows, const ILoadableSprite* row) {
    std::vector<int> out;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == row) out.push_back(static_cast<int>(i));
    return out;
}

struct TapBoard : KanaCoreBoard {
    // Hands the setup task back without waiting, so a test can either await it or finish it and
    // look at its failure.
    Platform::Task<> Start(const ILoadableSprite* right, std::vector<const ILoadableSprite*> rows) {
        core = Place<SelectPattern2CoreController>("Work/Common/SelectPatternCore/SelectPattern2Core");
        return core->SetupAsync(SetupData(), right, std::move(rows));
    }
    // at() throws on a bad index, so a wrong number in a test fails there instead of reading past
    // the list.
    void Tap(int index) { TapNode(core->SpriteButtons().at(static_cast<size_t>(index))->GetNode()); }
    bool Checked(int index) const { return core->SpriteButtons().at(static_cast<size_t>(index))->GetNode()->Find("Checkmark")->ActiveSelf(); }
    // Set by Start; the helpers above need it and refer to the board placed last.
    SelectPattern2CoreController* core = nullptr;
};

TEST(SelectPattern2Core, TheBoardKeepsTheCallersOrderAndTheSampleShowsTheRightPicture) {
    TapBoard board;
    const ILoadableSprite* dog = KanaCoreBoard::Picture("1");
    const SamePicture lookAlike(dog->SpritePath());
    std::vector<const ILoadableSprite*> rows = Rows({"2", "1", "3", "1"});
    // Puts the right row itself at 1 and 3. With the look-alike added at the end the list is 2,
    // dog, 3, dog, look-alike.
    rows[1] = dog;
    rows[3] = dog;
    rows.push_back(&lookAlike);
    board.Await(board.Start(dog, rows));
    // Compares the row addresses place by place, so even a swap of equal pictures would show.
    EXPECT_EQ(board.core->SpriteMasters(), rows) << "the core does not shuffle";
    ASSERT_EQ(board.core->SpriteButtons().size(), rows.size());
    // Index 4 has the same picture but is absent here: what counts is the row, not its image.
    EXPECT_EQ(board.core->ToFind(), (std::vector<int>{1, 3})) << "a row of the same picture but another instance is not right";
    auto* sample = board.task->Find("Sample/Picture")->GetComponent<Platform::SpriteRenderer>();
    auto* second = board.core->SpriteButtons()[1]->GetNode()->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>();
    // Two empty sprites would also be equal, so the comparison below means something only after
    // this check.
    ASSERT_NE(sample->sprite(), nullptr);
    EXPECT_EQ(sample->sprite(), second->sprite()) << "the sample shows the right row's picture";
    EXPECT_TRUE(board.host->title.text.empty()) << "the caller sets the title";
}

TEST(SelectPattern2Core, EveryCopyMustBeFoundWrongTapsAreOneMissEachAndTheLastCopyAnswersOnce) {
    TapBoard board;
    const ILoadableSprite* dog = KanaCoreBoard::Picture("1");
    std::vector<const ILoadableSprite*> rows = Rows({"2", "3", "4"});
    // From 2, 3, 4 the three insertions give 2, dog, 3, dog, 4, dog. The second index already
    // counts the first copy, and the copies end up at 1, 3 and 5.
    rows.insert(rows.begin() + 1, dog);
    rows.insert(rows.begin() + 3, dog);
    rows.push_back(dog);
    board.Await(board.Start(dog, rows));
    const std::vector<int> copies = PlacesOf(rows, dog);
    ASSERT_EQ(copies.size(), 3u);

    // The sample shows the right picture, so a tap on it must be shown to count neither as a find
    // nor as a miss.
    board.TapNode(board.task->Find("Sample"));
    ASSERT_TRUE(board.UntilFree());
    EXPECT_TRUE(board.host->answers.empty()) << "the sample is no button";

    board.Tap(copies[0]);
    ASSERT_TRUE(board.UntilFree());
    // Index 0 holds row 2, a wrong one. This tap is the single false in the answers below.
    board.Tap(0);
    ASSERT_TRUE(board.UntilFree());
    // The same copy again. It is no longer among those to find, and must not be judged as a miss
    // either.
    board.Tap(copies[0]);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_TRUE(board.Checked(copies[0]));
    EXPECT_EQ(board.core->ToFind(), (std::vector<int>{copies[1], copies[2]})) << "a found copy tapped again removes nothing";
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one miss, and no answer yet";

    board.Tap(copies[1]);
    ASSERT_TRUE(board.UntilFree());
    // The one entry is still the earlier miss; a find that leaves copies open adds nothing.
    EXPECT_EQ(board.host->answers.size(), 1u) << "two of three copies do not answer";
    board.Tap(copies[2]);
    ASSERT_TRUE(board.UntilAnswers(2, 2000));
    // Runs on after the answer so that a second one, if it came late, would be caught by the exact
    // comparison.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(board.core->ToFind().empty());
}

TEST(SelectPattern2Core, AListWithoutTheRightRowIsRefusedAndAMissingPictureFailsTheSetup) {
    TapBoard board;
    const ILoadableSprite* dog = KanaCoreBoard::Picture("1");
    // Neither row is the right one, so the task could not be solved. The setup has to fail instead
    // of showing such a board.
    auto lacking = board.Start(dog, Rows({"2", "3"}));
    ASSERT_TRUE(board.Finish(lacking));
    EXPECT_THROW(lacking.GetResult(), Platform::ArgumentException);
    // Here the right row is in the list, so the failure comes from its picture and not from the
    // check on the list. The type of the exception is left open.
    const SamePicture missing("common_sprite/no_such_picture.png");
    auto broken = board.Start(&missing, {&missing, dog});
    ASSERT_TRUE(board.Finish(broken));
    EXPECT_ANY_THROW(broken.GetResult());
}

struct DragCoreBoard : KanaCoreBoard {
    // The default task 2 is not the eleventh of its fifty, so the hand does not show in tests that
    // are not about it.
    void Setup(const ILoadableSprite* right, std::vector<const ILoadableSprite*> rows, int taskId = 2) {
        core = Place<SelectPattern3CoreController>("Work/Common/SelectPatternCore/SelectPattern3Core");
        Await(core->SetupAsync(SetupData(taskId), right, std::move(rows)));
    }
    Platform::Node* Target() const { return task->Find("Target/Place"); }
    // Picks the card up where it stands now, so the same card can be dropped again after it has
    // moved. The half second afterwards gives the drop time to be handled.
    void Drop(DraggableSpriteCard* card, glm::vec2 to) {
        DragTo(At(card->GetNode()), to);
        engine.Step(DragTest::FramesOf(0.5f));
    }
    bool Hint() const { return task->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(); }
    SelectPattern3CoreController* core = nullptr;
    // Wrong cards are counted here while the host's answers stay empty; a test has to look at
    // both. It is a member, so each board starts from its own recorder.
    TestSupport::MissRecorder misses;
};

TEST(SelectPattern3Core, AWrongCardIsOneMissAndGoesBackAMissedDropIsNoneAndTheRightCardEndsTheTask) {
    DragCoreBoard board;
    const ILoadableSprite* dog = KanaCoreBoard::Picture("1");
    std::vector<const ILoadableSprite*> rows = Rows({"2", "3"});
    // The list becomes 2, dog, 3, so cards[1] is the right card and cards[0] a wrong one.
    rows.insert(rows.begin() + 1, dog);
    board.Setup(dog, rows);
    const auto& cards = board.core->Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(board.task->Find("Target/Sample/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(),
              cards[1]->GetNode()->Find("Sprite")->GetComponent<Platform::SpriteRenderer>()->sprite());

    // Remembered before the first drag, as the card itself moves.
    const glm::vec2 home = DragTest::DragBoard::At(cards[0]->GetNode());
    board.Drop(cards[0], DragTest::DragBoard::At(board.Target()));
    board.engine.Step(60);
    EXPECT_EQ(board.misses.count, 1) << "a wrong card on the target";
    EXPECT_TRUE(board.host->answers.empty());
    // A small tolerance, because the card travels back and need not land on the exact same floats.
    EXPECT_NEAR(glm::distance(DragTest::DragBoard::At(cards[0]->GetNode()), home), 0.0f, 0.05f) << "it went back";

    // The right card is used on purpose: letting go off the target must neither end the task nor
    // count as a miss.
    board.Drop(cards[1], {-8.0f, 3.5f});
    board.engine.Step(60);
    EXPECT_EQ(board.misses.count, 1) << "the right card let go away from the target is no miss";
    EXPECT_TRUE(board.host->answers.empty());
    // A card can only be picked up through its collider, so one left disabled after a drag would
    // be stuck.
    for (auto* card : cards) EXPECT_TRUE(card->GetNode()->Find("Sprite")->GetComponent<Platform::BoxCollider2D>()->Enabled()) << "every card can still be dragged";

    // The same card that was dropped elsewhere before, which also shows that the failed attempt
    // does not spoil it.
    board.Drop(cards[1], DragTest::DragBoard::At(board.Target()));
    ASSERT_TRUE(board.UntilAnswers(1, 2000));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.misses.count, 1);
}

TEST(SelectPattern3Core, TheHandShowsTheDragOnTheEleventhTaskOfEachFiftyOnly) {
    // 11 and 61 are both eleventh in their run of fifty (61 = 50 + 11). 1, 12 and 50 cover the
    // first, the following and the last task of a run.
    struct Case { int taskId; bool isShown; };
    for (const Case c : {Case{11, true}, Case{61, true}, Case{1, false}, Case{12, false}, Case{50, false}}) {
        // A new board for each task number, so a hand started by one case cannot be seen in the
        // next.
        DragCoreBoard board;
        const ILoadableSprite* dog = KanaCoreBoard::Picture("1");
        std::vector<const ILoadableSprite*> rows = Rows({"2"});
        rows.push_back(dog);
        board.Setup(dog, rows, c.taskId);
        // Gives the hand time to start, and gives a wrongly started one time to show in the cases
        // that expect none.
        board.engine.Step(60);
        EXPECT_EQ(board.Hint(), c.isShown) << "task " << c.taskId;
    }
}

}  // namespace
}  // namespace MyProject

// The money kanji connect screen on its shipped template and row: two moneys of the task, pictures on
// one side and names on the other; a line to the other name is one miss, two right lines end the task.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMoneyFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin5/KanjiMoneyCoin5Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMoneyCoin::KanjiMoneyCoin5::KanjiMoneyCoin5Controller;

// Plays the connect screen, where pictures on the left are joined by lines to names on the right.
// Setup places the template and awaits the controller, Pictured turns a left panel's sprite back
// into its money, and Line drags between two nodes and waits until input is free. The lines
// themselves come from a shared finder that sorts them into right and wrong. Each wrong line
// reaches the host as a false, and a single true follows when both pairs are joined.
struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(int taskId) {
        work = Place<KanjiMoneyCoin5Controller>("Work/KanjiMoneyCoin5");
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
    }
    // The money a left panel pictures.
    const MoneyMaster* Pictured(Platform::Node* panel) const {
        // Works backwards from the sprite: each money of the table is asked for its shared sprite
        // until one equals the panel's. The result is null when none does, which the first test
        // checks before using it.
        const auto* sprite = panel->Find("Sprite")->GetComponent<Platform::SpriteRenderer>();
        for (const MoneyMaster& money : MoneyMasterTable::All())
            if (work->m_moneySpriteSetting.SharedSprite(money.GetMoneyType()) == sprite->sprite()) return &money;
        return nullptr;
    }
    void Line(const std::pair<Platform::Node*, Platform::Node*>& line) {
        DragTo(At(line.first), At(line.second));
        // The result of the wait is not passed on, so a test sees the effect of a line in the
        // host's answers.
        UntilFree();
    }

    TestSupport::ShippedWorkRow shipped{"kanji_money_coin_5_1"};
    KanjiMoneyCoin5Controller* work = nullptr;
};

TEST(KanjiMoneyCoin5, EveryTaskPicturesTwoDifferentMoneysOfItsRowAndNamesTheSameTwo) {
    for (int taskId = 1; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        Board board;
        board.Setup(taskId);
        std::set<const MoneyMaster*> pictured;
        for (int i = 0; i < 2; ++i) {
            // The panel is the child of a slot node. The coin or note scale sits on the slot,
            // which is why the check below reads the parent.
            Platform::Node* panel = board.task->Find("Left")->GetChild(i)->GetChild(0);
            const MoneyMaster* money = board.Pictured(panel);
            ASSERT_NE(money, nullptr);
            pictured.insert(money);
            EXPECT_FLOAT_EQ(panel->Parent()->LocalScale().x, money->IsBill() ? board.work->m_billScale : board.work->m_coinScale);
        }
        // Pointers to the same money fall together in the set, so 2 means two different moneys.
        EXPECT_EQ(pictured.size(), 2u);
        std::set<const MoneyMaster*> named;
        // Looks for the pictured moneys only. If a name on the right belonged to some third money,
        // one pictured money would stay unnamed and the two sets would differ.
        for (int i = 0; i < 2; ++i)
            for (const MoneyMaster* money : pictured)
                if (KanjiMoneyFinders::Shows(board.task->Find("Right")->GetChild(i)->GetComponentsInChildren<Platform::TextMesh>(), *money)) named.insert(money);
        EXPECT_EQ(named, pictured);
        EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
    }
}

TEST(KanjiMoneyCoin5, ALineToTheOtherNameIsOneMissAndTwoRightLinesEndTheTask) {
    Board board;
    board.Setup(8);
    // Both lists are taken before the first drag, while no pair is joined yet. The finder gives
    // one wrong line and two right ones, and the sizes are asserted because the lines are indexed
    // below.
    const WorkPlayerSupport::Moves wrong = KanjiMoneyFinders::PictureNameLines(board.task, false);
    const WorkPlayerSupport::Moves right = KanjiMoneyFinders::PictureNameLines(board.task, true);
    ASSERT_EQ(wrong.size(), 1u);
    ASSERT_EQ(right.size(), 2u);
    board.Line(wrong[0]);
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    board.Line(right[0]);
    // One joined pair of two must not end the task, so an early true is given 120 steps to show
    // itself.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one pair is still open";
    // The earlier wrong line must not have counted, so the round stands at 1 after one wrong and
    // one right line.
    EXPECT_EQ(board.work->Round().CorrectCount(), 1);
    board.Line(right[1]);
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(KanjiMoneyCoin5, TappingAPanelNeverJudges) {
    Board board;
    board.Setup(1);
    // A tap on each side, a picture and then a name: neither is a line, so no false may reach the
    // host.
    board.TapNode(board.task->Find("Left")->GetChild(0)->GetChild(0));
    board.TapNode(board.task->Find("Right")->GetChild(1));
    board.engine.Step(60);
    EXPECT_TRUE(board.host->answers.empty());
}

}  // namespace
}  // namespace MyProject

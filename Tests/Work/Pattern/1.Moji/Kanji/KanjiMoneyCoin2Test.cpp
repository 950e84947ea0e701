// The money kanji name choice on its shipped template and row: one of three name buttons shows the
// pictured money; a wrong one is a miss that leaves the task open, the right one ends it.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMoneyFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin2/KanjiMoneyCoin2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMoneyCoin::KanjiMoneyCoin2::KanjiMoneyCoin2Controller;

// Plays the choice among three money names as shipped. Setup places the template, awaits the
// controller and gathers the active choice buttons, and the helpers then sort these into right and
// wrong by comparing their text with the pictured money. Setup adds to the button list without
// emptying it, so each Board is set up once. The tests check what is dealt, then the taps: misses
// that leave the task open, the one right answer, and the picture, which answers nothing.
struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(int taskId) {
        work = Place<KanjiMoneyCoin2Controller>("Work/KanjiMoneyCoin2");
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
        // Inactive children of Choices are passed over, so the count of three below means buttons
        // the player can see.
        for (int i = 0; i < task->Find("Choices")->ChildCount(); ++i)
            if (Platform::Node* child = task->Find("Choices")->GetChild(i); child->ActiveSelf()) buttons.push_back(child->GetComponent<KanjiRubyButton>());
    }
    const MoneyMaster* Pictured() const { return KanjiMoneyFinders::PicturedMoney(task, work->m_moneySpriteSetting); }
    // Gives the first button that fits, so false yields one of the two wrong names, the same one
    // on each call. It is null when none fits, and it needs a pictured money because it follows
    // Pictured without a check.
    KanjiRubyButton* ButtonOf(bool right) const {
        for (KanjiRubyButton* button : buttons)
            if (KanjiMoneyFinders::Shows(*button, *Pictured()) == right) return button;
        return nullptr;
    }
    bool Checked(const KanjiRubyButton* button) const { return button->GetNode()->Find("Checkmark")->ActiveSelf(); }

    TestSupport::ShippedWorkRow shipped{"kanji_money_coin_2_1"};
    KanjiMoneyCoin2Controller* work = nullptr;
    std::vector<KanjiRubyButton*> buttons;
};

TEST(KanjiMoneyCoin2, EveryTaskShowsThePicturedMoneysNameOnExactlyOneOfThreeStackedButtons) {
    for (int taskId = 1; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        // Each task's wrong moneys include every money, the asked one too.
        Board board;
        board.Setup(taskId);
        ASSERT_NE(board.Pictured(), nullptr);
        ASSERT_EQ(board.buttons.size(), 3u);
        // The wrong moneys may include the asked one, so a deal that failed to leave it out would
        // show its name twice and give 2 here.
        EXPECT_EQ(std::count_if(board.buttons.begin(), board.buttons.end(), [&](auto* b) { return KanjiMoneyFinders::Shows(*b, *board.Pictured()); }), 1);
        // Collects the moneys that the buttons match, by their address in the master table. Two
        // buttons with the same name would leave 2, and a button that matched a second money, such
        // as 十円玉 inside 五十円玉, could bring the count to 4.
        std::set<const MoneyMaster*> shown;
        for (KanjiRubyButton* button : board.buttons)
            for (const MoneyMaster& money : MoneyMasterTable::All())
                if (KanjiMoneyFinders::Shows(*button, money)) shown.insert(&money);
        EXPECT_EQ(shown.size(), 3u) << "three different names";
        // Equal heights fall together in the set, so three entries mean that no two buttons share
        // a row.
        std::set<float> rows;
        for (KanjiRubyButton* button : board.buttons) {
            EXPECT_FLOAT_EQ(button->GetNode()->Position().x, board.buttons[0]->GetNode()->Position().x) << "one column";
            rows.insert(button->GetNode()->Position().y);
        }
        EXPECT_EQ(rows.size(), 3u);
        EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Title({}).voices);
    }
}

TEST(KanjiMoneyCoin2, EachWrongNameIsOneMissAndLeavesTheTaskOpenUntilTheRightOneEndsIt) {
    Board board;
    board.Setup(1);
    KanjiRubyButton* wrong = board.ButtonOf(false);
    KanjiRubyButton* right = board.ButtonOf(true);
    ASSERT_TRUE(wrong && right);
    // The same wrong button is tapped twice. The host must hold one false after the first round
    // and two after the second, which shows that a missed button can be tapped again and counts
    // again.
    for (int miss = 1; miss <= 2; ++miss) {
        board.TapNode(wrong->GetNode());
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>(static_cast<size_t>(miss), false)) << "one miss a wrong name, the task open";
        EXPECT_FALSE(board.Checked(wrong));
    }
    board.TapNode(right->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait through the name's voice and the delay";
    // Made on purpose while taps are blocked. If it got through, a third false would appear among
    // the answers.
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true})) << "a tap during the feedback is no answer";
    EXPECT_TRUE(board.Checked(right));
    // Leaves time for a late second answer to arrive before the count is read again.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 3u);
}

TEST(KanjiMoneyCoin2, TappingThePictureNeverJudges) {
    Board board;
    board.Setup(1);
    board.TapNode(board.task->Find("Picture"));
    // An answer could come with a delay, so the emptiness is checked after 60 steps and not right
    // after the tap.
    board.engine.Step(60);
    EXPECT_TRUE(board.host->answers.empty());
}

}  // namespace
}  // namespace MyProject

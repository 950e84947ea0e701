// Dragging the money's name onto it, on the shipped template and row: the coin or note panel that
// fits the money, two cards of different moneys; the wrong card is the card's miss and goes home, the
// right one stays on the money in red and ends the task.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMoneyFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin4/KanjiMoneyCoin4Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMoneyCoin::KanjiMoneyCoin4::KanjiMoneyCoin4Controller;

// Plays the work in which a name card is dragged onto the pictured money. Setup places the
// template and awaits the controller; after that Panel finds the coin or note panel in use,
// Pictured reads the money from it, and Drop carries a card there and waits for it to settle.
// Misses and answers travel separately: a wrong card raises missCount through the recorder and
// leaves the host's answers empty, while the right card brings the host's single true.
struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(int taskId) {
        work = Place<KanjiMoneyCoin4Controller>("Work/KanjiMoneyCoin4");
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
    }
    // Asks about the coin panel alone and takes the note panel otherwise. That exactly one of them
    // is active is checked by the first test.
    Platform::Node* Panel() const { return task->Find(task->Find("CoinPanel")->ActiveSelf() ? "CoinPanel" : "NotePanel"); }
    // The path starts with the shown panel's name, for example NotePanel/Picture, so the picture
    // of the inactive panel is not read by mistake.
    const MoneyMaster* Pictured() const { return KanjiMoneyFinders::PicturedMoney(task, work->m_moneySpriteSetting, Panel()->Name() + "/Picture"); }
    static std::vector<Platform::TextMesh*> Texts(Platform::Node* card) { return card->GetComponentsInChildren<Platform::TextMesh>(); }
    // Drags the card onto the shown panel and lets it settle.
    void Drop(Platform::Node* card) {
        DragTo(At(card), At(Panel()));
        // The card still moves after it is let go, home or onto the money, so positions are
        // compared after these steps.
        engine.Step(40);
    }

    TestSupport::ShippedWorkRow shipped{"kanji_money_coin_4_1"};
    KanjiMoneyCoin4Controller* work = nullptr;
    int missCount = 0;
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(KanjiMoneyCoin4, EveryTaskShowsItsMoneyOnThePanelOfItsKindWithItsNameAndAnothersOnTwoCards) {
    for (int taskId = 1; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        Board board;
        board.Setup(taskId);
        const bool note = board.task->Find("NotePanel")->ActiveSelf();
        // Two flags that differ mean exactly one active panel; both on or both off would fail.
        EXPECT_NE(board.task->Find("CoinPanel")->ActiveSelf(), note) << "one panel";
        const MoneyMaster* pictured = board.Pictured();
        ASSERT_NE(pictured, nullptr);
        EXPECT_EQ(pictured->IsBill(), note);
        std::vector<const MoneyMaster*> named;
        // The dealt cards are children 1 and 2 of Cards, and child 0 is left out.
        for (Platform::Node* card : {board.task->Find("Cards")->GetChild(1), board.task->Find("Cards")->GetChild(2)})
            for (const MoneyMaster& money : MoneyMasterTable::All())
                if (KanjiMoneyFinders::Shows(Board::Texts(card), money)) named.push_back(&money);
        // Two matches over two cards, which together with the check for different moneys below
        // rules out a pair of equal cards.
        ASSERT_EQ(named.size(), 2u);
        EXPECT_NE(named[0], named[1]) << "never the same money twice";
        EXPECT_TRUE(named[0] == pictured || named[1] == pictured);
        EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
    }
}

TEST(KanjiMoneyCoin4, TheOtherCardIsAMissAndGoesHomeTheMoneysOwnStaysOnItInRedAndAnswers) {
    Board board;
    board.Setup(8);
    Platform::Node* cards[2] = {board.task->Find("Cards")->GetChild(1), board.task->Find("Cards")->GetChild(2)};
    // One card is known to carry the pictured name, so testing the first card settles the role of
    // both.
    const bool firstIsRight = KanjiMoneyFinders::Shows(Board::Texts(cards[0]), *board.Pictured());
    Platform::Node* right = cards[firstIsRight ? 0 : 1];
    Platform::Node* wrong = cards[firstIsRight ? 1 : 0];
    // Position is copied before the drag, as the node itself will have moved by the time of the
    // comparison.
    const glm::vec3 home = wrong->Position();

    // The wrong card goes first because the right one ends the task.
    board.Drop(wrong);
    EXPECT_EQ(board.missCount, 1);
    EXPECT_TRUE(board.host->answers.empty());
    EXPECT_NEAR(wrong->Position().x, home.x, 0.01f) << "back home";

    board.Drop(right);
    EXPECT_NEAR(right->Position().x, board.Panel()->Position().x, 0.05f) << "onto the money";
    EXPECT_EQ(Board::Texts(right).front()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.missCount, 1);
    // Tries to drag the card that is already placed. A card that still reacted could answer a
    // second time within the following steps.
    board.Drop(right);
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 1u) << "a placed card is no longer dragged";
}

}  // namespace
}  // namespace MyProject

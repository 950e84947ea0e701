// The correctly written money name on its shipped template and row: the name and the name with two
// characters exchanged; a wrong pick is a miss, the right one turns red and ends the task.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMoneyFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin7/KanjiMoneyCoin7Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMoneyCoin::KanjiMoneyCoin7::KanjiMoneyCoin7Controller;

// Setup fills the board in a fixed order: the controller is placed, its set-up is awaited, and the
// buttons are gathered last. Gathered before the wait ends, the list could lack buttons or hold
// texts that set-up has yet to write.
struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(int taskId) {
        work = Place<KanjiMoneyCoin7Controller>("Work/KanjiMoneyCoin7");
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
        for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>()) buttons.push_back(button);
    }
    TestSupport::ShippedWorkRow shipped{"kanji_money_coin_7_1"};
    KanjiMoneyCoin7Controller* work = nullptr;
    std::vector<ClickableCharacterText*> buttons;
};

TEST(KanjiMoneyCoin7, TheWrongNameExchangesTheCharactersAtTheTwoPlaces) {
    struct Case {
        const char* name;
        int first, second;
        const char* exchanged;
    };
    // The places count characters from zero, not bytes, since each of these characters takes three
    // bytes in UTF-8. In "五百円玉" places 1 and 2 hold 百 and 円, so the result is "五円百玉"; the second
    // case shows that the two places need not be neighbours.
    for (const Case& c : {Case{"五百円玉", 1, 2, "五円百玉"}, Case{"十円玉", 0, 2, "玉円十"}, Case{"千円さつ", 0, 1, "円千さつ"}})
        EXPECT_EQ(KanjiMoneyCoin7Controller::Exchanged(c.name, c.first, c.second), c.exchanged) << c.name;
    // "十円玉" has the places 0 to 2, so 3 is the first place past the end and must throw even though
    // place 1 is valid.
    EXPECT_THROW(KanjiMoneyCoin7Controller::Exchanged("十円玉", 1, 3), Platform::ArgumentException);
}

TEST(KanjiMoneyCoin7, EveryTaskOffersThePicturedMoneysNameAndADifferentMisspellingOfIt) {
    for (int taskId = 1; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        Board board;
        board.Setup(taskId);
        // The finder returns a button whose text equals the pictured money's name for right and
        // one whose text differs for wrong. With both found and two buttons in all, exactly one is
        // correct.
        Platform::Node* right = KanjiMoneyFinders::WrittenNameFinder().right(board.task);
        Platform::Node* wrong = KanjiMoneyFinders::WrittenNameFinder().wrong(board.task);
        ASSERT_TRUE(right && wrong) << "one button the name, the other not";
        ASSERT_EQ(board.buttons.size(), 2u);
        const std::string name = right->GetComponent<ClickableCharacterText>()->Text()->text();
        const std::string other = wrong->GetComponent<ClickableCharacterText>()->Text()->text();
        // A multiset ignores the order but keeps repeats, so a name with a doubled character still
        // has to match in number. "十円玉" and "玉円十" give equal sets.
        auto sorted = [](const std::string& s) {
            std::vector<std::string> c = Sorvel::StringExtensionMethods::SplitByOneCharacter(s);
            return std::multiset<std::string>(c.begin(), c.end());
        };
        // Needed beside the next check: exchanging two equal characters would keep the same set
        // and yet leave the name unchanged.
        EXPECT_NE(name, other);
        EXPECT_EQ(sorted(name), sorted(other)) << "the same characters";
        EXPECT_FLOAT_EQ(board.buttons[0]->GetNode()->Position().y, board.buttons[1]->GetNode()->Position().y) << "side by side";
        EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
    }
}

TEST(KanjiMoneyCoin7, AWrongPickIsOneMissTheRightOneTurnsRedAndEndsTheTask) {
    Board board;
    board.Setup(4);
    Platform::Node* right = KanjiMoneyFinders::WrittenNameFinder().right(board.task);
    Platform::Node* wrong = KanjiMoneyFinders::WrittenNameFinder().wrong(board.task);
    ASSERT_TRUE(right && wrong);
    // The wait stands between the two taps so that the right pick is not made while the miss is
    // still being handled.
    board.TapNode(wrong);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_FALSE(wrong->Find("Checkmark")->ActiveSelf());

    board.TapNode(right);
    // Read before the wait for the second answer: the block, the tick and the colour must already
    // be there at that point.
    EXPECT_TRUE(TapBlocker::IsBlock());
    EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf());
    EXPECT_EQ(right->GetComponent<ClickableCharacterText>()->Text()->color(),
              CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // The extra steps give a late or doubled report time to arrive; the count has to stay at two.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 2u);
}

}  // namespace
}  // namespace MyProject

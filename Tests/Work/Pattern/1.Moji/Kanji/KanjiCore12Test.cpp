// Kanji core 12 on its shipped template: a sample kanji and five kanji buttons, of which the child taps
// every one the driver counts right for the sample.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore12/KanjiCore12Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore12::KanjiCore12Controller;

// Plays a placed core with real taps and compares its buttons, its round and the host's answers
// with the lists handed in. Setup places the controller and waits out its asynchronous setup, and
// it must run before ButtonsOf or Sample, which read through core. ButtonsOf finds buttons by
// their text because a kanji's place on the screen is not fixed by the test. Tap waits until taps
// are free again, while TapNode leaves the board in the middle of what the tap started. The
// refusal test goes round Setup, since it needs the unfinished task itself.
struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(const std::string& sample, const std::vector<std::string>& correct, const std::vector<std::string>& incorrect) {
        core = Place<KanjiCore12Controller>("Work/Common/KanjiCore12/KanjiCore12");
        Await(core->SetupAsync(SetupData(), sample, correct, incorrect));
    }
    // Goes by the text shown, so a right kanji listed twice gives two buttons and a kanji that was
    // not drawn gives an empty list. Callers that index the result rely on the kanji being on the
    // screen.
    std::vector<ClickableCharacterText*> ButtonsOf(const std::string& kanji) const {
        std::vector<ClickableCharacterText*> found;
        for (ClickableCharacterText* b : core->Buttons())
            if (b->Text()->text() == kanji) found.push_back(b);
        return found;
    }
    // Waiting for the block to lift lets the next tap count. A test that wants to see the blocked
    // time after the last right kanji must call TapNode instead.
    void Tap(ClickableCharacterText* button) {
        TapNode(button->GetNode());
        EXPECT_TRUE(UntilFree());
    }
    ClickableCharacterText& Sample() const { return *core->m_sampleKanjiButton.Get(); }
    KanjiCore12Controller* core = nullptr;
};

bool IsRed(const ClickableCharacterText& button) { return KanjiCircleTest::IsRed(button.Text()); }

TEST(KanjiCore12, EveryRightKanjiHasAButtonAndTheOthersAreWrongKanjiOtherThanTheSample) {
    struct Case {
        const char* sample;
        std::vector<std::string> correct;
        std::vector<std::string> incorrect;
    };
    // Both cases come to five buttons. In the first, two right kanji leave three places, and the
    // pool of six offers four usable kanji once 木 and 林 are out. In the second, two buttons of 日
    // leave three places for exactly three wrong kanji.
    const std::vector<Case> cases{
        // The pool lists the sample and a right kanji: neither is drawn as a wrong one.
        {"木", {"林", "森"}, {"木", "林", "川", "山", "田", "石"}},
        // A right kanji listed twice gets two buttons.
        {"日", {"日", "日"}, {"月", "目", "白"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        Board board;
        board.Setup(c.sample, c.correct, c.incorrect);
        EXPECT_EQ(board.Sample().Text()->text(), c.sample);
        ASSERT_EQ(board.core->Buttons().size(), 5u);
        // The expected number is how often the kanji stands in the right list, so 日 listed twice
        // must have two buttons. The loop then checks 日 twice with the same outcome.
        for (const std::string& right : c.correct)
            EXPECT_EQ(board.ButtonsOf(right).size(), static_cast<size_t>(std::count(c.correct.begin(), c.correct.end(), right))) << right;
        for (ClickableCharacterText* b : board.core->Buttons()) {
            const std::string kanji = b->Text()->text();
            // Right buttons are skipped before the sample is compared. In the second case the
            // right kanji is the sample itself, so the check below would fail on a button that
            // belongs there.
            if (std::find(c.correct.begin(), c.correct.end(), kanji) != c.correct.end()) continue;
            EXPECT_NE(kanji, c.sample);
            EXPECT_NE(std::find(c.incorrect.begin(), c.incorrect.end(), kanji), c.incorrect.end()) << kanji;
        }
        // The round counts buttons and not distinct kanji: two entries of 日 leave two to find.
        EXPECT_EQ(board.core->Round().Remaining().size(), c.correct.size());
        EXPECT_TRUE(board.host->title.text.empty()) << "the driver sets the title";
    }
}

TEST(KanjiCore12, NoLayoutTheTasksDrawLetsTwoButtonsCoverEachOther) {
    Board board;
    // The layouts are dealt from one deck: a dozen tasks go through every layout of five buttons.
    for (int task = 0; task < 12; ++task) {
        // One right and four wrong kanji fill the five buttons with nothing left over. Setup runs
        // again on the same board and points core at the newly placed controller, so the buttons
        // checked are those of the current task.
        board.Setup("木", {"林"}, {"川", "山", "田", "石"});
        KanjiCircleTest::ExpectApart(board.core->Buttons());
    }
}

TEST(KanjiCore12, EachRightKanjiIsMarkedTheSampleTurnsRedWithTheLastAndAWrongOneIsOneMiss) {
    Board board;
    // With two right buttons among five, all three wrong kanji must be on the screen. That is why
    // 月 can be fetched below without asking whether it was drawn.
    board.Setup("日", {"日", "日"}, {"月", "目", "白"});
    const std::vector<ClickableCharacterText*> rights = board.ButtonsOf("日");
    ClickableCharacterText* wrong = board.ButtonsOf("月").at(0);

    // Taken after the setup, so that only stops caused by the tap make the count grow.
    const int stops = board.host->stops;
    board.Tap(wrong);
    EXPECT_GT(board.host->stops, stops) << "a tap stops the voices";
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_FALSE(IsRed(*wrong));

    board.Tap(rights[0]);
    // The second tap on the same button must change nothing. Were it counted as the second right
    // kanji, the sample would already be red and a right answer would follow the miss.
    board.Tap(rights[0]);
    EXPECT_TRUE(IsRed(*rights[0]));
    EXPECT_TRUE(rights[0]->Checkmark()->GetNode()->ActiveSelf());
    EXPECT_FALSE(IsRed(board.Sample())) << "one right kanji is still to find";
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "a button found twice is still one";

    // TapNode does not wait for taps to be free. Tap would run on past the moment checked here,
    // when the sample is already red and taps are still blocked.
    board.TapNode(rights[1]->GetNode());
    EXPECT_TRUE(IsRed(board.Sample()));
    EXPECT_TRUE(TapBlocker::IsBlock());
    // Two answers are awaited because the miss from the wrong tap is the first of them. The two
    // right kanji together add a single true.
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(KanjiCore12, NoRightKanjiTooManyOrTooFewWrongOnesAreRefusedNamingTheCore) {
    struct Case {
        std::vector<std::string> correct;
        std::vector<std::string> incorrect;
        const char* named;
    };
    // The limit on right kanji counts list entries, so six times 日 is 6 although it is one kanji.
    // In the last case one right kanji leaves 5 - 1 = 4 buttons, and the pool of five without 木
    // and 林 has only 3 kanji for them.
    const std::vector<Case> cases{
        {{}, {"月", "目", "白", "百", "田"}, "0 right kanji, not 1 to 5"},
        {{"日", "日", "日", "日", "日", "日"}, {"月"}, "6 right kanji, not 1 to 5"},
        // The sample and the right kanji in the pool do not count.
        {{"林"}, {"木", "林", "川", "山", "田"}, "3 wrong kanji for 4 buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Board board;
        // The core is placed here without Board::Setup, which would await the task itself.
        // ExpectRefused needs the task to look at its failure, and the board's own core stays
        // null.
        auto* core = board.Place<KanjiCore12Controller>("Work/Common/KanjiCore12/KanjiCore12");
        KanjiCircleTest::ExpectRefused(board, core->SetupAsync(board.SetupData(), "木", c.correct, c.incorrect), {"kanji core 12: sample 木", c.named});
    }
}

}  // namespace
}  // namespace MyProject

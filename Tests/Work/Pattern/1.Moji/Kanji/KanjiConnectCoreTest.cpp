// The kanji connect core on its two shipped screens: the words in both columns, the lines the child
// draws through the event system, and what the host hears; the words the core refuses at set-up.
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiConnectCoreController;
using Kanji::KanjiCore::KanjiConnectPartner;

// Runs each test once per shipped template by handing a ConnectScreen to the parameterised suite.
// A test builds a Board, which places the core, and sets it up with rows fetched through Word.
// Lines are drawn between dots looked up by word rather than by position, because the columns are
// shuffled; WordOf turns a reading back into its word, so one test body serves both screens. Lines
// are played over several frames, so checks wait with UntilFree or UntilAnswers. The host's answer
// list is the result: a miss adds false, the completed task adds true.
const KanjiWordMaster* Word(const char* kanjiWord) {
    const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(kanjiWord);
    EXPECT_NE(row, nullptr) << kanjiWord;
    return row;
}

// A screen of the core: its template, the partner the template gives and the case of the title.
struct ConnectScreen {
    const char* templatePath;
    KanjiConnectPartner partner;
    // Serves both as the case in the title lookup and as the suffix of the test name, so it has to
    // keep to characters GoogleTest accepts in names and differ between screens.
    const char* titleCase;
};
const ConnectScreen kReading{"Work/Common/KanjiConnect/KanjiConnectReading", KanjiConnectPartner::Reading, "Reading"};
const ConnectScreen kPicture{"Work/Common/KanjiConnect/KanjiConnectPicture", KanjiConnectPartner::Picture, "Picture"};

// One board for both screens: readings on the right, or pictures on the left.
struct Board : KanaCoreTest::KanaCoreBoard {
    // The outer `screen` is the member and the inner one the parameter, which is copied.
    explicit Board(const ConnectScreen& screen) : screen(screen) {}
    bool Readings() const { return screen.partner == KanjiConnectPartner::Reading; }

    // Kept apart from Setup so that the refusal test can start the set-up itself and hold on to
    // its task.
    KanjiConnectCoreController* PlaceCore() {
        core = Place<KanjiConnectCoreController>(screen.templatePath);
        // Readings() relies on this match: with another partner in the template, WordOf would
        // decode the right column wrongly.
        EXPECT_EQ(core->m_partner, screen.partner) << "the template names its partner";
        return core;
    }
    // May be called repeatedly on one board. Each call places a core anew and moves `core` to it,
    // so panels fetched earlier should not be used afterwards.
    void Setup(std::vector<const KanjiWordMaster*> words) {
        PlaceCore();
        Await(core->SetupAsync(SetupData(), std::move(words)));
    }
    // The reference returned is to the panel itself, not to the list that LeftPanels() hands over.
    const Particle3::PanelBase& Panel(bool left, int i) const {
        if (left) return *core->LeftPanels().at(static_cast<size_t>(i));
        return *core->m_rightPanels[static_cast<size_t>(i)].Get();
    }
    // The word a panel stands for, by the text it carries (the readings are matched back).
    std::string WordOf(bool left, int i) const {
        const Particle3::PanelBase& panel = Panel(left, i);
        // Only the right column of the reading screen carries something other than the kanji word.
        if (!Readings() || left) return panel.Text();
        // These are the words the tests deal out. A test with another word must add it here, or
        // its reading finds no match.
        for (const char* w : {"花火", "右手", "山"})
            if (Word(w)->HiraganaWord() == panel.Text()) return w;
        return "";
    }
    glm::vec2 Dot(bool left, int i) const { return At(Panel(left, i).DragConnectDot()->GetNode()); }
    // The dot of the panel on that side that stands for the word.
    glm::vec2 DotOf(bool left, const std::string& word) const { return Dot(left, WordOf(left, 0) == word ? 0 : 1); }

    ConnectScreen screen;
    KanjiConnectCoreController* core = nullptr;
};

// Holds no state; each test makes its own Board from GetParam().
class KanjiConnectCore : public ::testing::TestWithParam<ConnectScreen> {};
INSTANTIATE_TEST_SUITE_P(Screens, KanjiConnectCore, ::testing::Values(kReading, kPicture),
                         [](const ::testing::TestParamInfo<ConnectScreen>& info) { return std::string(info.param.titleCase); });

TEST_P(KanjiConnectCore, BothColumnsShowTheSameWordsEachInItsOwnOrderUnderTheCoresTitle) {
    Board board(GetParam());
    std::set<bool> sameOrder;
    // With two words and fair, independent shuffles the columns agree in half the runs. Seeing
    // only one outcome in 24 runs has a chance of 2 in 2^24, about one in eight million.
    for (int run = 0; run < 24; ++run) {
        board.Setup({Word("花火"), Word("右手")});
        // Sets ignore the order and shrink on a repeat, so a column showing one word twice would
        // give one element and fail.
        const std::set<std::string> left{board.WordOf(true, 0), board.WordOf(true, 1)};
        const std::set<std::string> right{board.WordOf(false, 0), board.WordOf(false, 1)};
        EXPECT_EQ(left, (std::set<std::string>{"花火", "右手"}));
        EXPECT_EQ(right, left);
        sameOrder.insert(board.WordOf(true, 0) == board.WordOf(false, 0));
    }
    EXPECT_EQ(sameOrder.size(), 2u) << "the columns are shuffled independently";
    // WordOf checks only the text a panel carries, so the picture itself needs a check of its own.
    // The panels are those of the last run.
    if (!board.Readings()) {
        for (const auto& panel : board.core->m_picturePanels)
            EXPECT_NE(panel->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()->sprite(), nullptr);
    }
    const WorkTitle title = WorkKindTitle::Of("KanjiConnectCore", GetParam().titleCase);
    // Without this, two empty titles would compare as equal.
    EXPECT_FALSE(title.text.empty());
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    EXPECT_TRUE(board.host->answers.empty());
}

TEST_P(KanjiConnectCore, ALineIsRightOnlyBetweenTheTwoPanelsOfOneWordFromEitherSide) {
    // from and to: side (true = left) and word.
    struct Case {
        bool fromLeft;
        const char* from;
        bool toLeft;
        const char* to;
        bool isCorrect;
    };
    // Right pairs and wrong pairs are each drawn from both sides; the last case joins two panels
    // of the same column, which also counts as a miss.
    for (const Case c : {Case{true, "花火", false, "花火", true}, Case{false, "右手", true, "右手", true}, Case{true, "花火", false, "右手", false},
                         Case{false, "花火", true, "右手", false}, Case{true, "花火", true, "右手", false}}) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        Board board(GetParam());
        board.Setup({Word("花火"), Word("右手")});
        // Taken after the set-up, so only stops caused by the line are counted.
        const int stops = board.host->stops;
        board.DragTo(board.DotOf(c.fromLeft, c.from), board.DotOf(c.toLeft, c.to));
        ASSERT_TRUE(board.UntilFree());
        EXPECT_GT(board.host->stops, stops) << "the end panel speaks";
        // Two words need two right lines, so the first alone brings no answer.
        if (c.isCorrect) EXPECT_TRUE(board.host->answers.empty()) << "one right line leaves the task open";
        else EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one miss";
    }
}

TEST_P(KanjiConnectCore, AMissChangesNothingAndTheSecondRightLineAnswersAfterTheDelay) {
    Board board(GetParam());
    board.Setup({Word("花火"), Word("右手")});
    board.DragTo(board.DotOf(true, "花火"), board.DotOf(false, "右手"));
    ASSERT_TRUE(board.UntilFree());
    board.DragTo(board.DotOf(true, "花火"), board.DotOf(false, "右手"));
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "the same wrong pair is one miss again";
    board.DragTo(board.DotOf(true, "花火"), board.DotOf(false, "花火"));
    ASSERT_TRUE(board.UntilFree());
    // The two misses before it have not moved the count.
    EXPECT_EQ(board.core->Round().CorrectCount(), 1);
    board.DragTo(board.DotOf(true, "右手"), board.DotOf(false, "右手"));
    // A fixed number of steps instead of UntilFree, because the checks below look at the time
    // while the last line is still being played.
    board.engine.Step(30);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "no line while the last one is played";
    EXPECT_EQ(board.host->answers.size(), 2u) << "the answer waits for the delay";
    // Two misses plus the final answer make three.
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(board.UntilFree());
}

TEST_P(KanjiConnectCore, WordsThatCannotFillBothColumnsFairlyFailTheSetupNamingTheCore) {
    struct Case {
        const char* what;
        std::vector<const KanjiWordMaster*> words;
    };
    // Each column has two panels. The null case passes two entries, so a check of the list's
    // length alone would accept it; the repeated word would give a panel two equal partners.
    for (const Case& c : {Case{"fewer words than panels", {Word("花火")}}, Case{"a missing row", {Word("花火"), nullptr}},
                          Case{"the same word twice", {Word("花火"), Word("花火")}}}) {
        SCOPED_TRACE(c.what);
        Board board(GetParam());
        auto* core = board.PlaceCore();
        auto setup = core->SetupAsync(board.SetupData(), c.words);
        // Finish only runs the task to its end; the exception comes out at GetResult.
        ASSERT_TRUE(board.Finish(setup));
        try {
            setup.GetResult();
            ADD_FAILURE() << "taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("kanji connect core"), std::string::npos) << e.what();
        }
    }
}

TEST_P(KanjiConnectCore, OfMoreWordsThanPanelsBothColumnsShowTheSamePair) {
    Board board(GetParam());
    // Had each column picked its own two of the three words, the pairs would agree one time in
    // three; twelve agreements in a row would then happen once in 531441.
    for (int run = 0; run < 12; ++run) {
        board.Setup({Word("花火"), Word("右手"), Word("山")});
        const std::set<std::string> left{board.WordOf(true, 0), board.WordOf(true, 1)};
        const std::set<std::string> right{board.WordOf(false, 0), board.WordOf(false, 1)};
        EXPECT_EQ(left, right) << "every panel has its partner";
    }
}

}  // namespace
}  // namespace MyProject

// Kanji cores 30 (the kanji for the circle) and 27 (the red kanji's reading) run as work rows of their
// kinds: a word of the task row under its picture and up to three buttons in one column, each in the
// colour of its place. What they share is tested on both; each core's own question after.
#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore27/KanjiCore27Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore30/KanjiCore30Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceRound.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore27::KanjiCore27Controller;
using Kanji::KanjiCore::KanjiCore30::KanjiCore30Controller;
using KanjiCircleTest::IsRed;
using KanjiCircleTest::PlateColor;
using KanjiCircleTest::KanjiRowFixture;

// Each core's task table: task 1 asks about 火 in three words, its pool listing the right answer among
// the wrong ones; task 2 has one word and a pool of one wrong answer (`wrong`, beside `right`).
struct Core30 {
    using Core = KanjiCore30Controller;
    static constexpr const char* kKind = "KanjiCore30";
    static constexpr const char* kName = "kanji core 30";
    // Rows only, without the enclosing brackets. In task 1 the pool of four holds the answer 火;
    // without it three wrong kanji are left, enough for two beside the answer.
    static constexpr const char* kTasks = R"({"a": 1, "b": ["火"], "c": ["花火", "火山", "火よう日"], "d": ["水", "火", "木", "土"], "e": []},
                                            {"a": 2, "b": ["日"], "c": ["日よう日"], "d": ["月"], "e": []})";
    // Both stand for task 2, whose single word and single wrong answer leave nothing to chance, so
    // a test can look its buttons up by text.
    static constexpr const char* kRight = "日";
    static constexpr const char* kWrong = "月";
};
struct Core27 {
    using Core = KanjiCore27Controller;
    static constexpr const char* kKind = "KanjiCore27";
    static constexpr const char* kName = "kanji core 27";
    // Here the answer depends on the word drawn: 火 reads び in 花火 but か in 火山 and 火よう日. The pool
    // lists both, so for each word the right reading is among the wrong ones and has to be left
    // out.
    static constexpr const char* kTasks = R"({"a": 1, "b": ["火"], "c": ["花火", "火山", "火よう日"], "d": ["ひ", "び", "か", "ほ"], "e": []},
                                            {"a": 2, "b": ["山"], "c": ["火山"], "d": ["やま"], "e": []})";
    // The reading 山 has inside 火山; the wrong one is a reading the same kanji has when it stands
    // alone.
    static constexpr const char* kRight = "ざん";
    static constexpr const char* kWrong = "やま";
};

// Places the core's own template, whose folder and file both carry the kind's name: Core30 gives
// Work/Common/KanjiCore30/KanjiCore30.
template <class C>
struct Board : KanjiCircleTest::RowCoreBoard<typename C::Core> {
    explicit Board(const KanjiRowFixture& fixture)
        : KanjiCircleTest::RowCoreBoard<typename C::Core>(fixture, "fixture", std::string("Work/Common/") + C::kKind + "/" + C::kKind) {}
    // The base depends on C, so core is found only through this->.
    ClickableCharacterText* ButtonOf(const std::string& text) const { return KanjiCircleTest::ButtonOf(this->core->Buttons(), text); }
};

// Holds nothing itself: each TYPED_TEST below runs once with Core30 and once with Core27 as
// TypeParam, and takes the kind, tasks and answers from there.
template <class C>
class KanjiWordChoiceCore : public testing::Test {};
using Cores = testing::Types<Core30, Core27>;
TYPED_TEST_SUITE(KanjiWordChoiceCore, Cores);

TYPED_TEST(KanjiWordChoiceCore, ATaskRowGivesAWordNotDrawnBeforeAndAColumnOfColouredButtonsUnderTheKindsTitle) {
    const std::unique_ptr<KanjiRowFixture> fixture = KanjiCircleTest::FixtureOfKind(TypeParam::kKind, TypeParam::kTasks);
    Board<TypeParam> board(*fixture);
    std::set<std::string> words;
    // Task 1 is set up three times on one board because its row has three words: three draws
    // without a repeat must bring them all. A core that forgot its earlier draws could show 花火
    // twice and leave the set at two.
    for (int task = 0; task < 3; ++task) {
        board.Setup(1);
        std::string word;
        // The pieces may carry readings beside the characters, so the joined text serves only to
        // tell one word from another.
        for (const Platform::TextMesh* piece : board.core->m_kanjiRubyWordText->Texts()) word += piece->text();
        words.insert(word);

        const std::vector<ClickableCharacterText*>& buttons = board.core->Buttons();
        ASSERT_EQ(buttons.size(), 3u);
        int answers = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Counts the buttons that show the answer, a match adding 1; the sum has to be exactly
            // 1, neither a missing answer nor a double.
            answers += buttons[i]->Text()->text() == board.core->Round().Answer();
            EXPECT_EQ(PlateColor(buttons[i]), CommonSpriteColorTypeExtensionMethods::GetColor(board.core->m_colorTypes[i])) << "colours go by place";
            if (i > 0) {
                EXPECT_LT(buttons[i]->GetNode()->Position().y, buttons[i - 1]->GetNode()->Position().y) << "button 0 is the top one";
                EXPECT_FLOAT_EQ(buttons[i]->GetNode()->Position().x, buttons[0]->GetNode()->Position().x);
            }
        }
        EXPECT_EQ(answers, 1) << "the answer listed among the wrong ones is not offered twice";
        // The column grows upwards from here: with three buttons the last has local height 0 and
        // the other two stand above it.
        EXPECT_FLOAT_EQ(buttons.back()->GetNode()->LocalPosition().y, 0.0f) << "the last button stands at the model's place";
    }
    EXPECT_EQ(words.size(), 3u) << "no word of the row comes twice before all have come";
    const WorkTitle title = WorkKindTitle::Of(TypeParam::kKind);
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
}

TYPED_TEST(KanjiWordChoiceCore, AWrongButtonIsOneMissAndTheRightOneAnswersWithACheckmarkKeepingItsColour) {
    const std::unique_ptr<KanjiRowFixture> fixture = KanjiCircleTest::FixtureOfKind(TypeParam::kKind, TypeParam::kTasks);
    Board<TypeParam> board(*fixture);
    board.Setup(2);
    ASSERT_EQ(board.core->Buttons().size(), 2u) << "a pool of one gives two buttons";
    ClickableCharacterText* wrong = board.ButtonOf(TypeParam::kWrong);
    ClickableCharacterText* right = board.ButtonOf(TypeParam::kRight);
    // Setup may already have stopped the voice, so the count is compared with its value just
    // before the tap.
    const int stops = board.host->stops;
    board.TapNode(wrong->GetNode());
    EXPECT_GT(board.host->stops, stops) << "a tap stops what speaks";
    // Taps are blocked while the miss plays; the right button could not be tapped before the block
    // lifts.
    EXPECT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_FALSE(wrong->Checkmark()->GetNode()->ActiveSelf());

    const Platform::Color plate = PlateColor(right);
    board.TapNode(right->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(right->Checkmark()->GetNode()->ActiveSelf());
    // Tapped on purpose under the block. If it counted, a second false would stand among the
    // answers.
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true})) << "a tap while the answer runs does nothing";
    EXPECT_EQ(PlateColor(right), plate) << "the button keeps its own colour";
    EXPECT_FALSE(IsRed(right->Text()));
}

// The rows go straight to the two-argument SetupAsync, past the task table and its check at load,
// so the core itself has to refuse them. The message must hold the core's name as well as the
// case's text.
TYPED_TEST(KanjiWordChoiceCore, ARowWithoutKanjiOrWordsOrAWordWithoutARowOrTheKanjiFailsTheSetupNamingCoreAndTask) {
    struct Case {
        WorkKanjiMissionMaster row;
        const char* named;
    };
    const std::vector<Case> cases{
        {WorkKanjiMissionMaster(4, {}, {"花火"}, {"水", "木"}, {}), "task 4: no kanji"},
        {WorkKanjiMissionMaster(5, {"火"}, {}, {"水", "木"}, {}), "task 5: no word"},
        {WorkKanjiMissionMaster(6, {"火"}, {"ひばな"}, {"水", "木"}, {}), "ひばな has no row in kanji_word"},
        // Kanji and word are drawn apart, so a row may offer a word without its kanji.
        {WorkKanjiMissionMaster(7, {"火"}, {"日よう日"}, {"水", "木"}, {}), "does not hold 火"},
    };
    const std::unique_ptr<KanjiRowFixture> fixture = KanjiCircleTest::FixtureOfKind(TypeParam::kKind, TypeParam::kTasks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Board<TypeParam> board(*fixture);
        auto* core = board.template Place<typename TypeParam::Core>(board.path);
        KanjiCircleTest::ExpectRefused(board, core->SetupAsync(board.SetupData(), c.row), {TypeParam::kName, c.named});
    }
}

TYPED_TEST(KanjiWordChoiceCore, ATaskTableThatCouldGiveAWordWithoutItsKanjiIsRefusedAtLoadNamingTaskAndWord) {
    // The common check pairs kanji and words by place; these cores draw them apart, so every word counts.
    const std::unique_ptr<KanjiRowFixture> fixture = KanjiCircleTest::FixtureOfKind(
        TypeParam::kKind, R"({"a": 1, "b": ["火"], "c": ["花火", "日よう日"], "d": ["水", "木"], "e": []})");
    Board<TypeParam> board(*fixture);
    auto* core = board.template Place<typename TypeParam::Core>(board.path);
    // Started through the interface so that the row comes from the task table. Matching by place
    // would test 火 against 花火 alone, while a separate draw could also bring 日よう日.
    IWorkMixPatternBase& asHostSeesIt = *core;
    auto setup = asHostSeesIt.SetupAsync(board.Data(1));
    ASSERT_TRUE(board.Finish(setup));
    try {
        setup.GetResult();
        ADD_FAILURE() << "the table is taken";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("task 1: word 日よう日 does not hold 火"), std::string::npos) << e.what();
    }
    // The refusal has to come before any button is made, or half a screen would be left standing.
    EXPECT_TRUE(core->Buttons().empty()) << "nothing is built";
}

// Task 2 asks for 日 in 日よう日, which begins and ends with it. Only the first is replaced by the
// circle, so the hidden piece must be the front one.
TEST(KanjiCore30, TheFirstOfAKanjiTwiceInTheWordHidesAndTheRightOneFillsTheCircleInRed) {
    const std::unique_ptr<KanjiRowFixture> fixture = KanjiCircleTest::FixtureOfKind(Core30::kKind, Core30::kTasks);
    Board<Core30> board(*fixture);
    board.Setup(2);
    const KanjiRubyWordText& word = *board.core->m_kanjiRubyWordText.Get();
    EXPECT_EQ(word.HideText(), word.Texts().front());
    EXPECT_NE(word.Texts().back()->text().find("日"), std::string::npos);
    EXPECT_TRUE(word.Texts().back()->Enabled()) << "the second stays in sight";
    board.TapNode(board.ButtonOf(Core30::kWrong)->GetNode());
    EXPECT_TRUE(board.UntilFree());
    EXPECT_TRUE(word.CircleText()->GetNode()->ActiveSelf()) << "a wrong kanji leaves the circle";

    board.TapNode(board.ButtonOf(Core30::kRight)->GetNode());
    // Checked straight after the tap with no frames stepped: the kanji takes the circle's place in
    // the tap itself, ahead of the answer.
    EXPECT_FALSE(word.CircleText()->GetNode()->ActiveSelf());
    EXPECT_TRUE(word.HideText()->Enabled());
    EXPECT_TRUE(IsRed(word.HideText()));
}

// Task 2 splits 火山 into two pieces. 山 is asked, so the question index is 1 and ざん must stay out of
// its text, while 火 at index 0 shows か.
TEST(KanjiCore27, EveryReadingButTheRedKanjisShowsUntilTheRightOneIsGiven) {
    const std::unique_ptr<KanjiRowFixture> fixture = KanjiCircleTest::FixtureOfKind(Core27::kKind, Core27::kTasks);
    Board<Core27> board(*fixture);
    board.Setup(2);
    const std::vector<Platform::TextMesh*>& pieces = board.core->m_kanjiRubyWordText->Texts();
    ASSERT_EQ(pieces.size(), 2u);
    // at() throws on an index outside the pieces, and a negative one becomes a huge size_t, so a
    // bad index fails here instead of reading past the end.
    Platform::TextMesh* red = pieces.at(static_cast<size_t>(board.core->Round().QuestionIndex()));
    EXPECT_EQ(red, pieces[1]);
    EXPECT_TRUE(IsRed(red));
    EXPECT_FALSE(IsRed(pieces[0]));
    EXPECT_NE(pieces[0]->text().find("か"), std::string::npos) << "the other kanji keeps its reading";
    EXPECT_EQ(red->text().find(Core27::kRight), std::string::npos) << "the answer is not shown before it is given";
    board.TapNode(board.ButtonOf(Core27::kWrong)->GetNode());
    EXPECT_TRUE(board.UntilFree());
    // A miss must not give the reading away, as the same question is still open.
    EXPECT_EQ(red->text().find(Core27::kRight), std::string::npos);

    board.TapNode(board.ButtonOf(Core27::kRight)->GetNode());
    EXPECT_NE(red->text().find(Core27::kRight), std::string::npos) << "the reading shows at once";
    EXPECT_TRUE(IsRed(red)) << "the red kanji stays red";
}

// よ does occur in 火よう日, so the check that the word holds the kanji passes. As kana it has no
// reading above it, which leaves no right answer to offer, and the setup must fail for that
// reason.
TEST(KanjiCore27, APieceWithoutAReadingCannotBeAskedAndFailsTheSetup) {
    const std::unique_ptr<KanjiRowFixture> fixture = KanjiCircleTest::FixtureOfKind(Core27::kKind, Core27::kTasks);
    Board<Core27> board(*fixture);
    auto* core = board.Place<KanjiCore27Controller>(board.path);
    KanjiCircleTest::ExpectRefused(board, core->SetupAsync(board.SetupData(), WorkKanjiMissionMaster(8, {"よ"}, {"火よう日"}, {"ひ", "か"}, {})),
                                   {"kanji core 27: task 8", "火よう日 gives よ no reading"});
}

}  // namespace
}  // namespace MyProject

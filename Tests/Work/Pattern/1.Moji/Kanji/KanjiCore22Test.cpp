// Kanji core 22 on its shipped template: the word's picture, the word with its hidden kanji behind the
// circle, the sample line, and the kanji written by hand through the canvas to the host's answer.
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWriteBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore22/KanjiCore22Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWrite/KanjiWriteRound.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore22::KanjiCore22Controller;

// Sets the core up from given values or from a task row, writes on its canvas and watches the
// hidden kanji come back before the host gets its answer. Core places a controller and remembers
// it, and Word and Samples read through the one placed last. Setup awaits the overload with
// explicit values, while tests of the row overloads and of refusals call Core and run the task
// themselves. The tests stop at chosen moments, because the reveal, the blocked taps and the
// answer follow one another over frames.
struct Board : KanjiWriteTest::KanjiWriteBoard {
    KanjiCore22Controller* Core() { return core = Place<KanjiCore22Controller>("Work/Common/KanjiCore22/KanjiCore22"); }
    // The one list goes in for both list parameters, so tests that use this helper do not tell the
    // two apart.
    void Setup(const std::string& kanji, const std::string& word, const std::vector<std::string>& samples) {
        Await(Core()->SetupAsync(SetupData(), kanji, word, samples, samples));
    }
    const KanjiRubyWordText& Word() const { return *core->m_kanjiRubyWordText.Get(); }
    std::string Samples() const { return core->m_sampleText->text(); }

    KanjiCore22Controller* core = nullptr;
};

TEST(KanjiCore22, TheWordsFirstOccurrenceIsHiddenTheSamplesKeepTheirOrderAndTheTitleIsTheKinds) {
    struct Case {
        const char* kanji;
        const char* word;
        int hideIndex;
        const char* reading;
        std::vector<std::string> samples;
    };
    // In 日よう日 the kanji stands twice and the piece at index 0 must be hidden, with にち in the
    // circle. In 花火 it is index 1 with び. The asked kanji is second in one sample list and first
    // in the other, so its place in the list is tested too.
    for (const Case& c : {Case{"日", "日よう日", 0, "にち", {"月", "日", "火"}}, Case{"火", "花火", 1, "び", {"火", "水", "木", "金"}}}) {
        SCOPED_TRACE(c.word);
        Board board;
        board.Setup(c.kanji, c.word, c.samples);
        const KanjiRubyWordText& word = board.Word();
        // Compares the text objects and not their strings: both 日 of 日よう日 have the same text, and
        // only the object tells which one is hidden.
        ASSERT_EQ(word.HideText(), word.Texts().at(static_cast<size_t>(c.hideIndex)));
        EXPECT_FALSE(word.HideText()->Enabled());
        EXPECT_NE(word.CircleText()->text().find(c.reading), std::string::npos);
        // The samples are joined with nothing between them, so the first case expects 月日火. A
        // sorted or shuffled line would not match.
        std::string samples;
        for (const std::string& s : c.samples) samples += s;
        EXPECT_EQ(board.Samples(), samples) << "as the row has them";
        EXPECT_EQ(DrawCharacterWorks::AskedCharacter(board.task), c.kanji);
        const WorkTitle title = WorkKindTitle::Of("KanjiCore22");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        EXPECT_TRUE(board.host->answers.empty());
    }
}

// The kanji is a candidate whether the samples hold it or not, and is told apart from a look-alike.
TEST(KanjiCore22, ASampleIsOneMoreTryAndTheHiddenKanjiShowsInRedBeforeTheOneRightAnswer) {
    // The first list holds the asked 林 and the second leaves it out. 木 is in both, so the wrong
    // kanji written below is a sample either way.
    for (const std::vector<std::string>& samples : {std::vector<std::string>{"木", "林", "森"}, std::vector<std::string>{"木", "森"}}) {
        SCOPED_TRACE(samples.size());
        Board board;
        board.Setup("林", "森林", samples);
        const KanjiRubyWordText& word = board.Word();
        board.Write("木");
        ASSERT_TRUE(board.UntilRetry()) << "one more try";
        // A wrong kanji must not give the solution away: the circle stays over the gap, and the
        // host hears of no miss.
        EXPECT_TRUE(word.CircleText()->GetNode()->ActiveSelf());
        EXPECT_TRUE(board.host->answers.empty());

        board.Write("林");
        // Stops as soon as the circle is gone, with 600 as the limit. Running on further would
        // pass the moment when the kanji is already red, taps are blocked and no answer has been
        // given.
        ASSERT_TRUE(board.engine.RunUntil([&] { return !word.CircleText()->GetNode()->ActiveSelf(); }, 600));
        EXPECT_TRUE(word.HideText()->Enabled());
        EXPECT_EQ(word.HideText()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
        EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
        EXPECT_TRUE(board.host->answers.empty()) << "the word is read first";
        board.ExpectAnsweredRightOnce();
    }
}

TEST(KanjiCore22, TappingThePictureReadsTheWordAndDoesNotAnswer) {
    Board board;
    board.Setup("火", "花火", {"火", "水"});
    // The setup may leave its own stops in the count, so only growth after this point says
    // something about the tap.
    const int before = board.host->stops;
    board.TapNode(board.task->Find("Picture"));
    EXPECT_GT(board.host->stops, before) << "the word's voice stops the title first";
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty());
}

// Word first draws each word of the row once before any again; kanji first each kanji; the kanji and
// the word always go together.
TEST(KanjiCore22, TheRowOverloadsDrawWithoutRepeatsInTheWorkScene) {
    // Three kanji share five words: 月 and 火 are in two each, 水 in one. Word first therefore makes
    // five draws without a repeat and kanji first three, and the loop asks for exactly that many.
    const WorkKanjiMissionMaster row(4, {"月", "火", "水"}, {"月よう日", "火よう日", "水よう日", "月見", "花火"}, {"月", "火", "水"}, {});
    for (const bool isKanjiFirst : {false, true}) {
        SCOPED_TRACE(isKanjiFirst ? "kanji first" : "word first");
        Board board;
        std::set<std::string> drawn;
        const size_t count = isKanjiFirst ? row.Kanjis().size() : row.KanjiWords().size();
        for (size_t i = 0; i < count; ++i) {
            // A core is placed for each task while the board stays the same, so the rule of no
            // repeats has to hold from one setup to the next.
            KanjiCore22Controller* core = board.Core();
            board.Await(isKanjiFirst ? core->SetupAsync2(board.SetupData(), row) : core->SetupAsync(board.SetupData(), row));
            const std::string kanji = core->Round().Kanji();
            const std::string word = core->Round().Words().at(0)->KanjiWord();
            EXPECT_NE(word.find(kanji), std::string::npos) << word << " " << kanji;
            // The insert reports false when the entry is already in the set, which means a draw
            // came up again before the others were used.
            EXPECT_TRUE(drawn.insert(isKanjiFirst ? kanji : word).second) << "drawn again: " << (isKanjiFirst ? kanji : word);
        }
    }
}

TEST(KanjiCore22, AWordWithoutARowOrWithoutItsKanjiIsRefusedNamingIt) {
    struct Case {
        const char* name;
        // The cases go through different overloads of the setup, so each one carries its call as a
        // function and the loop below can treat them alike.
        std::function<Platform::Task<>(KanjiCore22Controller&, const WorkMixPatternSetupData&)> setup;
        const char* named;
    };
    // The row has a kanji and a word that is in the table, but 花火 does not hold 月. No pair can be
    // made whichever of the two is drawn first, so both orders must fail and name task 5.
    const WorkKanjiMissionMaster noWord(5, {"月"}, {"花火"}, {}, {});
    const std::vector<Case> cases{
        {"no row", [](KanjiCore22Controller& c, const WorkMixPatternSetupData& d) { return c.SetupAsync(d, "火", "ひばな", {}, {}); }, "ひばな"},
        {"not held", [](KanjiCore22Controller& c, const WorkMixPatternSetupData& d) { return c.SetupAsync(d, "水", "花火", {}, {}); }, "花火"},
        {"word first", [&](KanjiCore22Controller& c, const WorkMixPatternSetupData& d) { return c.SetupAsync(d, noWord); }, "task 5"},
        {"kanji first", [&](KanjiCore22Controller& c, const WorkMixPatternSetupData& d) { return c.SetupAsync2(d, noWord); }, "task 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        // Starting the setup throws nothing that this test catches. The task is run to its end
        // first, and its exception is then taken from GetResult.
        auto setup = c.setup(*board.Core(), board.SetupData());
        ASSERT_TRUE(board.Finish(setup));
        try {
            setup.GetResult();
            ADD_FAILURE() << "taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject

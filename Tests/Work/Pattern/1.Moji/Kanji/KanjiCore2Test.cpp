// Kanji core 2 on its shipped template: the word's picture, the word with its hidden kanji behind the
// circle, and the kanji traced stroke by stroke with the finger through to the host's answer.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiTracedWordChecks.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore2/KanjiCore2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore2::KanjiCore2Controller;

// The tests set the core up with one kanji and one word, check the hidden kanji and the strokes to
// trace, and leave the tracing and picture taps to checks kept in KanjiTracedWordChecks. Those
// checks work on the board, its spline renderer and its word, which Board reaches through the
// core's members. Setup therefore has to run before Renderer or Word is used. Misses are counted
// by a recorder that lives as long as the board.
struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(const std::string& kanji, const std::string& word) {
        core = Place<KanjiCore2Controller>("Work/Common/KanjiCore2/KanjiCore2");
        Await(core->SetupAsync(SetupData(), kanji, word));
    }
    SplineGroup::SplineGroupRenderer& Renderer() const { return *core->m_traceComponent->m_splineGroupRenderer.Get(); }
    const KanjiRubyWordText& Word() const { return *core->m_kanjiRubyWordText.Get(); }

    KanjiCore2Controller* core = nullptr;
    int missCount = 0;
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(KanjiCore2, TheWordsFirstOccurrenceOfTheKanjiIsHiddenBehindItsReadingAndIsTheOneToTrace) {
    struct Case {
        const char* kanji;
        const char* word;
        int hideIndex;
        const char* reading;
    };
    // 花火 has its kanji in second place, 右手 in first, and 日よう日 has it twice, where the first one,
    // read にち, must be chosen.
    for (const Case& c : {Case{"火", "花火", 1, "び"}, Case{"右", "右手", 0, "みぎ"}, Case{"日", "日よう日", 0, "にち"}}) {
        SCOPED_TRACE(c.word);
        Board board;
        board.Setup(c.kanji, c.word);
        const KanjiRubyWordText& word = board.Word();
        ASSERT_EQ(word.HideText(), word.Texts().at(static_cast<size_t>(c.hideIndex)));
        // Only the drawing of the text is switched off. It still has a position, which the circle
        // must share for the reading to stand exactly where the kanji is missing.
        EXPECT_FALSE(word.HideText()->Enabled());
        EXPECT_NE(word.CircleText()->text().find(c.reading), std::string::npos);
        EXPECT_EQ(word.CircleText()->GetNode()->Position(), word.HideText()->GetNode()->Position());
        // This is an assertion that ends the test, as the next line goes through the same pointer.
        ASSERT_NE(board.Renderer().GetSplineGroup(), nullptr) << "the field is ready when the setup ends";
        EXPECT_GT(board.Renderer().GetSplineGroup()->NumberOfSplines(), 0);
        EXPECT_TRUE(board.host->answers.empty());
        // When the setup ends, the child can begin at once: no answer has been given and taps are
        // not blocked.
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

TEST(KanjiCore2, TracingTheKanjiRevealsItInRedReadsTheWordAndAnswersRightOnce) {
    Board board;
    board.Setup("火", "花火");
    KanjiTracedWordChecks::TracingRevealsTheKanjiAndAnswersRightOnce(board, board.Renderer(), board.Word(), board.missCount);
}

TEST(KanjiCore2, TappingThePictureBeforeTheTracingReadsTheWordAndDoesNotAnswer) {
    Board board;
    board.Setup("火", "花火");
    KanjiTracedWordChecks::TappingThePictureReadsAndPopsTheLabelOnly(board, board.missCount);
}

TEST(KanjiCore2, AWordWithoutARowOrWithoutTheKanjiFailsTheSetupNamingIt) {
    struct Case {
        const char* kanji;
        const char* word;
    };
    // ひばな has no row of its own in the word table, while 花火 has one but does not hold 水. Both
    // refusals must name the word.
    for (const Case& c : {Case{"火", "ひばな"}, Case{"水", "花火"}}) {
        Board board;
        auto* core = board.Place<KanjiCore2Controller>("Work/Common/KanjiCore2/KanjiCore2");
        auto setup = core->SetupAsync(board.SetupData(), c.kanji, c.word);
        // The failure is kept in the task, so it is run to its end before the result is taken
        // inside the try.
        ASSERT_TRUE(board.Finish(setup));
        try {
            setup.GetResult();
            ADD_FAILURE() << c.word << " is taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.word), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject

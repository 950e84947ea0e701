// The position kanji tracing works on their shipped templates and rows: the animals in the layout of
// the task's kanji, the title naming the one at its place, the kanji (or the word's hidden kanji) on the
// field, and the tracing through to one right answer.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPositionBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition7/KanjiPosition7Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition9/KanjiPosition9Controller.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiPosition;

// Compares the tracing works with their rows in three ways: the animals' layout, the title and the
// strokes on the field. The expected strokes are not written down but made by loading the wanted
// kanji into a second copy of the same template. That copy takes the place of the work under test,
// so reading its field and tracing it have to come before StrokesOf. The tests that trace to the
// end then follow the host's answers from an empty list to a single true.
template <class TWork>
struct Board : KanjiPositionTest::KanjiPositionBoard<TWork> {
    using KanjiPositionTest::KanjiPositionBoard<TWork>::KanjiPositionBoard;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::work;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::host;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::templatePath;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::engine;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::Finish;
    // Goes through work, which is null until Setup has run.
    SplineGroup::SplineGroupRenderer& Renderer() const { return *work->m_traceComponent->m_splineGroupRenderer.Get(); }
    // The strokes as text, so two fields can be compared as plain strings.
    std::string FieldStrokes() const { return Renderer().GetSplineGroup()->MakeStrokeData(); }
    // The strokes a field of this template gets for the kanji (a fresh copy of the template, in place of the work's).
    std::string StrokesOf(const std::string& kanji) {
        // Without the word template the compiler would read the < after Place as less-than,
        // because the base depends on TWork.
        TWork* other = this->template Place<TWork>(templatePath);
        // Only the trace component is set up, not the whole work, so the row and the animals have
        // no part in the expected strokes.
        auto setup = other->m_traceComponent->SetupAsync(kanji, false, *host, [] {});
        EXPECT_TRUE(Finish(setup));
        return other->m_traceComponent->m_splineGroupRenderer->GetSplineGroup()->MakeStrokeData();
    }

};

TEST(KanjiPosition7, EachTaskShowsTheLayoutOfItsKanjiAndAsksAboutTheAnimalAtItsPlace) {
    for (int taskId = 1; taskId <= 7; ++taskId) {
        SCOPED_TRACE(taskId);
        Board<KanjiPosition7::KanjiPosition7Controller> board("kanji_position_7_1", "Work/KanjiPosition7");
        const auto* work = board.Setup(taskId);
        const bool isStacked = board.task->Find("Vertical/Top")->ActiveSelf();
        // Two bools that differ mean that exactly one of the groups is shown.
        EXPECT_NE(isStacked, board.task->Find("Horizontal/Left")->ActiveSelf()) << "one layout";
        const std::vector<std::string>& places = board.shipped.Row().Strings(isStacked ? "stacked" : "sideBySide");
        // The index counts within the list of the layout on screen, so the list has to be chosen
        // first.
        const std::string& kanji = places.at(static_cast<size_t>(work->AskedIndex()));
        const auto& kanjis = board.TaskRow(taskId).Kanjis();
        EXPECT_NE(std::find(kanjis.begin(), kanjis.end(), kanji), kanjis.end()) << kanji << " is a kanji of the row";
        ASSERT_EQ(work->Animals().size(), 2u);
        // Animal 0 has to stand at the top or on the left, which keeps the animals in the order of
        // the row's places.
        EXPECT_EQ(work->Animals()[0]->GetNode()->Name(), isStacked ? "Top" : "Left");
        ASSERT_NE(work->AskedAnimal(), nullptr);
        const WorkTitle title = board.TitleOf(*work->AskedAnimal());
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        // Read before StrokesOf is called: as two calls inside one comparison their order would be
        // open, and StrokesOf puts another screen in this one's place.
        const std::string strokes = board.FieldStrokes();
        EXPECT_EQ(strokes, board.StrokesOf(kanji)) << "the field traces " << kanji;
    }
}

// The host's list goes from empty to one true with no false before it, and stays that way for 120
// frames after the answer.
TEST(KanjiPosition7, TracingTheKanjiAnswersRightOnceAndNeverMisses) {
    Board<KanjiPosition7::KanjiPosition7Controller> board("kanji_position_7_1", "Work/KanjiPosition7");
    board.Setup(1);
    EXPECT_FALSE(board.host->title.text.empty());
    SplineFigureTest::TraceEveryStroke(board.engine, board.Renderer());
    // Already blocked when the last stroke is done, while the answer is still to come.
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(board.host->answers.empty()) << "the kanji is read first";
    ASSERT_TRUE(board.UntilAnswers(1));
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(KanjiPosition9, TheMiddleAnimalIsAskedAndTheWordsHiddenKanjiIsTracedThenShownInRed) {
    for (int taskId = 8; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        Board<KanjiPosition9::KanjiPosition9Controller> board("kanji_position_9_1", "Work/KanjiPosition9");
        const auto* work = board.Setup(taskId);
        const WorkKanjiMissionMaster& row = board.TaskRow(taskId);
        const KanjiRubyWordText& word = *work->m_kanjiRubyWordText.Get();
        // One kanji of the row serves twice: it is the hidden piece of the word and the figure on
        // the field.
        const std::string& kanji = row.Kanjis().at(0);
        ASSERT_NE(work->AskedAnimal(), nullptr);
        EXPECT_EQ(board.host->title.text, board.TitleOf(*work->AskedAnimal()).text);
        // The piece is hidden by switching its text off. The content is set all the same, so the
        // next line can read it.
        ASSERT_FALSE(word.HideText()->Enabled());
        EXPECT_NE(word.HideText()->text().find(kanji), std::string::npos) << "the hidden piece is the row's kanji";
        const std::string strokes = board.FieldStrokes();
        // Only the last task is traced to its end; tasks 8 and 9 are checked as setup leaves them.
        if (taskId == 10) {
            SplineFigureTest::TraceEveryStroke(board.engine, board.Renderer());
            // The piece is red as soon as the tracing ends, before the host has an answer.
            EXPECT_EQ(word.HideText()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
            EXPECT_TRUE(board.host->answers.empty()) << "the word is read first";
            ASSERT_TRUE(board.UntilAnswers(1));
            board.engine.Step(120);
            EXPECT_EQ(board.host->answers, std::vector<bool>{true});
        }
        // Placing the other screen ends this one.
        EXPECT_EQ(strokes, board.StrokesOf(kanji)) << "the field traces " << kanji;
    }
}

}  // namespace
}  // namespace MyProject

// The voiced-mark tracing and writing works on their shipped templates: the titles by mark and script,
// the kana buttons beside the tracing field, the written model's title and the written gap's pair.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMasterTable.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenDraw/DakutenHandakutenDrawController.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenDrawSample/DakutenHandakutenDrawSampleController.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenTrace/DakutenHandakutenTraceController.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenTraceSample/DakutenHandakutenTraceSampleController.h"

namespace MyProject {
namespace {

using DakutenHandakutenDraw::DakutenHandakutenDrawController;
using DakutenHandakutenDrawSample::DakutenHandakutenDrawSampleController;
using DakutenHandakutenTrace::DakutenHandakutenTraceController;
using DakutenHandakutenTraceSample::DakutenHandakutenTraceSampleController;
using KanaCoreTest::KanaCoreBoard;

// Places the tracing work and the model work one after the other for the same kana and compares
// both titles with their rows.
TEST(DakutenHandakutenTrace, TheTitleGoesByMarkAndScriptAndTheModelsTitleByScript) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow trace("dakuten_handakuten_trace_1_1");
    const TestSupport::ShippedWorkRow sample("dakuten_handakuten_trace_sample_1_1");
    // The tracing title depends on mark and script, the model's title on script alone: tasks 1 and
    // 21 differ in the first column and share "hiragana" in the second.
    struct Case { int taskId; const char* traceCase; const char* sampleCase; };
    // が, ぱ, ガ, ポ: a half-voiced katakana takes the まる katakana title.
    for (const Case& c : {Case{1, "voiced_hiragana", "hiragana"}, Case{21, "semi_voiced_hiragana", "hiragana"},
                          Case{26, "voiced_katakana", "katakana"}, Case{46, "semi_voiced_katakana", "katakana"}}) {
        const DakutenHandakutenMaster& kana = DakutenHandakutenMasterTable::FindByNumber(c.taskId);
        // Compared with a plain string, so a wrong case name is reported here before any title is
        // looked up.
        EXPECT_EQ(DakutenHandakutenTraceController::TitleCase(kana.IsHandakuten(), kana.IsKatakana()), c.traceCase);
        auto* work = board.Place<DakutenHandakutenTraceController>("Work/DakutenHandakutenTrace");
        board.Await(work->SetupAsync(trace.Attach(board.SetupData(c.taskId))));
        EXPECT_EQ(board.host->title.text, trace.Title({}, c.traceCase).text) << c.taskId;
        EXPECT_EQ(board.host->title.voiceFileNames, trace.Title({}, c.traceCase).voices) << c.taskId;
        // Both works write their title to the same host, so the tracing title has to be checked
        // before this one is set up.
        auto* model = board.Place<DakutenHandakutenTraceSampleController>("Work/DakutenHandakutenTraceSample");
        board.Await(model->SetupAsync(sample.Attach(board.SetupData(c.taskId))));
        EXPECT_EQ(board.host->title.text, sample.Title({}, c.sampleCase).text) << c.taskId;
        EXPECT_EQ(board.host->title.voiceFileNames, sample.Title({}, c.sampleCase).voices) << c.taskId;
    }
}

// Covers both ways the tracing screen can go: first a kana with pictures through the normal setup,
// then the kana buttons by calling ShowKanaButtons directly.
TEST(DakutenHandakutenTrace, WithPicturesTheKanaButtonsStayHiddenAndWithoutThemTheyOfferBothKanaAndStopTheVoices) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow trace("dakuten_handakuten_trace_1_1");
    // づ: only みかづき and こづつみ hold it.
    auto* work = board.Place<DakutenHandakutenTraceController>("Work/DakutenHandakutenTrace");
    board.Await(work->SetupAsync(trace.Attach(board.SetupData(13))));
    board.engine.Step(120);
    // Pictures must be there at all, or the hidden kana buttons checked next would prove nothing.
    ASSERT_FALSE(work->m_coreController->SpriteButtons().empty());
    // 3 is the upper limit for the picture buttons; づ itself has two pictures, as the check of
    // Pictures below confirms.
    EXPECT_LE(work->m_coreController->SpriteButtons().size(), 3u);
    for (const auto& button : work->m_hiraganaButtons) EXPECT_FALSE(button->GetNode()->ActiveSelf()) << "pictures shown: no kana buttons";
    EXPECT_EQ(DakutenHandakutenTraceController::Pictures("づ", false).size(), 2u);

    // The core's callback when no picture holds the kana.
    std::set<std::string> firsts;
    // The order is random: at least 12 draws, then on until both orders have come.
    for (int draw = 0; draw < 200 && (draw < 12 || firsts.size() < 2); ++draw) {
        int stops = 0;
        // Called by hand because づ has pictures and its setup leaves the kana buttons hidden. The
        // lambda takes the place of the core's own stop and counts its calls.
        work->ShowKanaButtons("ぢ", "ち", nullptr, [&stops] { ++stops; });
        std::set<std::string> shown;
        for (const auto& button : work->m_hiraganaButtons) {
            EXPECT_TRUE(button->GetNode()->ActiveSelf());
            shown.insert(button->Text()->text());
        }
        EXPECT_EQ(shown, (std::set<std::string>{"ぢ", "ち"}));
        // The kana on the first button shows which order was drawn; the set reaches two once both
        // orders have occurred.
        firsts.insert(work->m_hiraganaButtons[0]->Text()->text());
        // The host's counter runs on through all draws, so it is noted before the tap and only its
        // growth is checked. The local counter starts at 0 in each draw and must be exactly 1.
        const int voices = board.host->stops;
        board.TapNode(work->m_hiraganaButtons[1]->GetNode());
        EXPECT_EQ(stops, 1) << "a tap stops the core's voice";
        EXPECT_GT(board.host->stops, voices) << "and the scene's before the kana speaks";
    }
    EXPECT_EQ(firsts.size(), 2u) << "the buttons come in random order";
}

TEST(DakutenHandakutenDrawSample, TheTitleEmbedsTheKanaInTheEmphasisBetweenTheBracketsWithThreeVoicesInOrder) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("dakuten_handakuten_draw_sample_1_1");
    auto* work = board.Place<DakutenHandakutenDrawSampleController>("Work/DakutenHandakutenDrawSample");
    board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
    // A missing voice file gives an empty string here, and the same value goes into the expected
    // title.
    const std::string voice = VoiceUtils::GetVoiceFileName("が").value_or("");
    const WorkTitle title = row.Title({{"kana", "が", voice}});
    EXPECT_EQ(board.host->title.text, title.text);
    // The expected title is built from the same row as the shown one, so this plain string makes
    // sure that the kana really stands in the emphasis and between the brackets.
    EXPECT_NE(board.host->title.text.find("「<style=em>が</style>」"), std::string::npos) << board.host->title.text;
    // The count is asserted first, because the next check reads the second entry.
    ASSERT_EQ(board.host->title.voiceFileNames.size(), 3u);
    EXPECT_EQ(board.host->title.voiceFileNames[1], voice) << "the kana's own voice between the lead-in and the close";
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
}

TEST(DakutenHandakutenDraw, TheAnswerIsSometimesThePlainKanaWithTheMarkedOneAmongTheTwoSamples) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("dakuten_handakuten_draw_1_1");
    std::set<std::string> asked;
    // The answer is drawn at random, so the work is placed 16 times to let both the marked and the
    // plain kana come up.
    for (int draw = 0; draw < 16; ++draw) {
        auto* work = board.Place<DakutenHandakutenDrawController>("Work/DakutenHandakutenDraw");
        // Task 11: だぢづでど.
        board.Await(work->SetupAsync(row.Attach(board.SetupData(11))));
        // Reads the kana the screen asks for, so the answer is found independently of the pair the
        // controller reports.
        const std::string answer = DrawCharacterWorks::AskedCharacter(board.task);
        ASSERT_EQ(work->Pair().size(), 2u);
        const DakutenHandakutenMaster* voiced = DakutenHandakutenMasterTable::FindByCharacter(work->Pair()[0]);
        // The pair may begin with either kana and the table finds only marked ones, so the second
        // is tried when the first is not found.
        if (!voiced) voiced = DakutenHandakutenMasterTable::FindByCharacter(work->Pair()[1]);
        ASSERT_NE(voiced, nullptr);
        EXPECT_EQ(std::set<std::string>(work->Pair().begin(), work->Pair().end()),
                  (std::set<std::string>{voiced->Character(), voiced->OriginalCharacter()}));
        EXPECT_TRUE(answer == work->Pair()[0] || answer == work->Pair()[1]) << answer;
        // A hit in the table means a marked kana, no hit its plain partner: だ counts as marked, た
        // as plain.
        asked.insert(DakutenHandakutenMasterTable::FindByCharacter(answer) ? "marked" : "plain");
    }
    EXPECT_EQ(asked, (std::set<std::string>{"marked", "plain"}));
}

}  // namespace
}  // namespace MyProject

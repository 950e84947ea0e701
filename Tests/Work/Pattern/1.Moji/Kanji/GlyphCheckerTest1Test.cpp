// The glyph-check work for testers: the report of a check reaches the broker line by line (nothing drawn,
// no right writing, the match and the verdict), and on screen each complete press shows its own run's
// lines only, over everything drawn so far; the task is never answered and never counts a miss.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphCheckRun.h"
#include "Base/Scripts/MyProject.MojiDevTool/GlyphChecker/GlyphCheckerSignal.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/GlyphCheckerTest/GlyphCheckerTest1/GlyphCheckerTest1Controller.h"

namespace MyProject {
namespace {

using Kanji::GlyphCheckerTest::GlyphCheckerTest1::GlyphCheckerTest1Controller;

// Gathers the text of each checker signal in the order sent, for as long as the object lives.
struct Heard {
    // The handler writes to lines, which is declared first and so exists before the broker can
    // call it. It also holds this object's address, so the object must not be copied.
    Heard() : subscription(Sorvel::MessageBroker::Add<MojiDevTool::GlyphCheckerSignal>([this](const auto& s) { lines.push_back(s.Message); })) {}
    // Without this the broker would keep a handler that points to a destroyed object.
    ~Heard() { subscription->Dispose(); }
    std::vector<std::string> lines;
    std::shared_ptr<Sorvel::IDisposable> subscription;
};

TEST(GlyphCheckRun, ADrawingWithoutStrokesOrWithoutARightWritingToMatchIsReportedAndGradesNothing) {
    Platform::Engine engine;
    Heard heard;
    // One level stroke of three points, from 0.2 to 0.8 across at half height.
    const std::vector<MojiDevTool::StrokePoint> stroke{{0, 0, {0.2, 0.5}}, {0, 1, {0.5, 0.5}}, {0, 2, {0.8, 0.5}}};
    // Strokes and patterns are both missing here, yet only the missing drawing is reported: the
    // check stops at its first finding.
    EXPECT_EQ(MojiDevTool::GlyphCheckRun::Play("い", {}, {}), MojiDevTool::GlyphCheckResult::NONE);
    EXPECT_EQ(MojiDevTool::GlyphCheckRun::Play("い", stroke, {}), MojiDevTool::GlyphCheckResult::NONE);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"い: nothing drawn", "い: no right writing to match"}));
}

TEST(GlyphCheckerTest1Screen, EachCompleteShowsItsOwnRunOverAllTheStrokesAndTheTaskIsNeverAnswered) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("glyph_checker_test_1"), MissionNumber(1))) << player.Failure();
    player.Step(30);
    Platform::Node* task = player.TaskRoot();
    // A missing task and a missing controller both end as null, so the one assertion below covers
    // both.
    auto* work = task ? task->GetComponent<GlyphCheckerTest1Controller>() : nullptr;
    ASSERT_NE(work, nullptr);
    const std::string c = work->Character();
    EXPECT_GT(work->PatternCount(), 0u) << c << " has recognition patterns";
    Platform::Node* complete = task->Find("Canvas/CompleteButton");
    ASSERT_NE(complete, nullptr);

    // Pressed before anything is drawn, to leave a line that the next run has to replace.
    Platform::UITestInput::Tap(complete);
    player.Step(5);
    EXPECT_EQ(work->m_logText->text(), c + ": nothing drawn");

    const auto* sheet = task->Find("Canvas/Paint/Area")->GetComponent<Platform::SpriteRenderer>();
    // Places the character's reference strokes on the sheet as the work's camera shows it, so they
    // can be drawn like a player's input.
    const auto strokes = DrawCharacterWorks::StrokesOnSheet(sheet, work->m_paintCharacterComponent->GetPaintManager()->WorkCamera(), c);
    ASSERT_FALSE(strokes.empty()) << c << " has reference strokes";
    player.DrawStrokes(strokes);
    Platform::UITestInput::Tap(complete);
    player.Step(5);
    const std::string first = work->m_logText->text();
    EXPECT_EQ(first.find("nothing drawn"), std::string::npos) << "the earlier run's line is gone:\n" << first;
    EXPECT_NE(first.find(c + ": matched "), std::string::npos) << first;
    // The verdict is the last line. If there were no line break, rfind would give npos, and adding
    // 1 wraps to 0, which takes the whole text.
    const std::string verdict = first.substr(first.rfind('\n') + 1);
    // Any of the three grades will do: the test asks that a verdict is given, not which one.
    EXPECT_TRUE(verdict == c + ": GOOD" || verdict == c + ": BAD_SHAPE" || verdict == c + ": BAD_HANE") << verdict;
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "glyph_checker_test_1.png").string());

    // Again without new strokes: the same check, shown once, not added to the last.
    Platform::UITestInput::Tap(complete);
    player.Step(5);
    // Equal text shows two things: the strokes are still on the sheet, as it does not say that
    // nothing was drawn, and the lines were replaced, as they do not stand there twice.
    EXPECT_EQ(work->m_logText->text(), first);

    // Two more seconds' worth of frames at 60 a second, so that a late answer or miss would show
    // up in the checks below.
    player.Step(120);
    EXPECT_EQ(player.TaskRoot(), task) << "the task stays open";
    EXPECT_EQ(player.MissCount(), 0);
    EXPECT_FALSE(player.Returned());
}

}  // namespace
}  // namespace MyProject

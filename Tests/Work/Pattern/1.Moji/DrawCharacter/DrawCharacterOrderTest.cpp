// The stroke-order lesson of the shipped handwriting canvas: it opens on a wrong order, a mirror
// image and a second wrong character, the child traces the character over the sheet, and the host
// gets its one right answer once the tracing and its feedback are over.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterFixture.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterOrder/Scripts/DrawCharacterOrderController.h"

namespace MyProject {
namespace {

using Strokes = std::vector<std::vector<glm::vec2>>;

// The shipped canvas with its lesson, asking for あ against the rival お, with the shipped trace
// templates and a stand-in stroke-order picture of あ.
class DrawCharacterOrderTest : public DrawCharacterTest::CanvasFixture {
protected:
    // Creates no canvas; each test makes its own through NewCanvas before it uses the helpers that
    // read canvas.
    void SetUp() override {
        PackPatternsAndPictures({"hiragana/a"});
        library = Platform::TemplateLibrary::FromFolder((AssetLoaderTest::RepoDir() / "Resources").string());
    }
    // The canvas goes before the base class tears down, and while the host is alive, since members
    // are destroyed only after TearDown. It is null if a test stopped before creating one.
    void TearDown() override {
        if (canvas) Platform::DestroyImmediate(canvas->GetNode());
        BundleFixture::TearDown();
    }

    // A canvas of its own per task, as a work builds it.
    DrawCharacterComponent* NewCanvas() {
        // The old canvas is destroyed before the setup data it was given is replaced below.
        if (canvas) Platform::DestroyImmediate(canvas->GetNode());
        canvas = Platform::Instantiate(*library->GetTemplate("Work/Common/DrawCharacter/DrawCharacter"), ownerNode)->GetComponent<DrawCharacterComponent>();
        // The host is shared by all cases of a test, so old answers must go or the next wait would
        // end at once.
        host->answers.clear();
        setupData = std::make_unique<WorkMixPatternSetupData>(host.get(), WorkId("W_DRAW_TEST"), MissionNumber(1), 1, 1, false, true);
        return canvas;
    }
    // Takes the task by value so that the result of SetupAsync can be passed in directly.
    template <class T>
    void Await(Platform::Task<T> setup) {
        ASSERT_TRUE(Finish(setup));
        setup.GetResult();
    }
    // Valid only after the canvas has been set up, because the strokes are given in the screen
    // position of its sheet.
    Strokes Reference(const std::string& character) { return DrawCharacterWorks::StrokesOnSheet(canvas->GetNode(), character); }
    // Input goes through the engine stroke by stroke, and the asserted click then makes the canvas
    // judge the drawing.
    void WriteAndComplete(const Strokes& strokes) {
        ASSERT_FALSE(strokes.empty());
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        ASSERT_TRUE(canvas->GetNode()->Find("Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }
    // The copy of the lesson the canvas opened, once the cover has gone and taps are free.
    DrawCharacterOrderController* OpenLesson() {
        DrawCharacterOrderController* lesson = nullptr;
        // The single = is intended: each check searches again and stores what it finds, so the
        // pointer is current when the wait ends. It stays null if no lesson appears within the
        // limit.
        engine.RunUntil([&] { return (lesson = canvas->GetNode()->GetComponentInChildren<DrawCharacterOrderController>()) && !TapBlocker::IsBlock(); },
                        600);
        return lesson;
    }
    // Null when the lesson has no trace field, which the caller checks before using it.
    SplineGroup::SplineGroupRenderer* Field(DrawCharacterOrderController* lesson) {
        return lesson->GetNode()->GetComponentInChildren<SplineGroup::SplineGroupRenderer>();
    }

    std::shared_ptr<Platform::TemplateLibrary> library;
    DrawCharacterComponent* canvas = nullptr;
    std::unique_ptr<WorkMixPatternSetupData> setupData;
};

// Runs three ways of failing through one shared sequence: write, find the lesson, check its title,
// trace, and wait for the answer. Each case gets a fresh canvas, so none depends on the one
// before.
TEST_F(DrawCharacterOrderTest, TheLessonOpensOnAWrongOrderAMirrorImageAndASecondWrongCharacterAndTracingItAnswers) {
    // Once set up, the canvas knows where its sheet is on screen.
    auto reversed = [this] {
        const Strokes right = Reference("あ");
        // Reverses the order of the strokes, not the points within them: strokes 1, 2, 3 are drawn
        // as 3, 2, 1, each still from its own start. The finished shape is therefore the right
        // one.
        return std::vector<Strokes>{Strokes(right.rbegin(), right.rend())};
    };
    auto mirrored = [this] {
        // The strokes' square is centred on the sheet.
        const float centre = camera->WorldToScreenPoint(canvas->GetNode()->Find("Root/Paint/Area")->Position()).x;
        Strokes strokes = Reference("あ");
        // Each x is reflected about the centre: with the centre at 960, a point at 900 moves to
        // 1020. Heights and stroke order stay as they were.
        for (auto& stroke : strokes)
            for (glm::vec2& p : stroke) p.x = 2 * centre - p.x;
        return std::vector<Strokes>{strokes};
    };
    // A first wrong character earns only another try, so it takes two to open the lesson; the
    // other two cases get there with one drawing.
    auto rivalTwice = [this] { return std::vector<Strokes>{Reference("お"), Reference("お")}; };
    struct Case {
        const char* name;
        // A function and not a ready list, because the strokes can be computed only once this
        // case's canvas is set up.
        std::function<std::vector<Strokes>()> tries;
    };
    const Case cases[] = {{"wrong order", reversed}, {"mirror image", mirrored}, {"a second wrong character", rivalTwice}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewCanvas();
        Await(canvas->SetupAsync(*setupData, "あ", {"あ", "お"}, nullptr, false, false));
        for (const Strokes& strokes : c.tries()) {
            // After a first miss the canvas blocks taps for a while, and the next drawing must
            // wait until it accepts input again.
            engine.RunUntil([&] { return !TapBlocker::IsBlock(); }, 600);
            WriteAndComplete(strokes);
        }
        DrawCharacterOrderController* lesson = OpenLesson();
        ASSERT_NE(lesson, nullptr) << "the lesson opens";
        EXPECT_FALSE(canvas->GetNode()->Find("Root")->ActiveSelf()) << "the canvas hides behind it";
        const WorkTitle title = KanaCoreTitle::Of("DrawCharacterOrder", "", {{"character", "あ", *VoiceUtils::GetVoiceFileName("あ")}});
        EXPECT_EQ(host->title.text, title.text);
        // The comparison above uses a title built by the same helper, so this one checks
        // independently that あ is really in it.
        EXPECT_NE(host->title.text.find("<style=em>あ</style>"), std::string::npos) << "the title shows the character";
        EXPECT_EQ(host->title.voiceFileNames, title.voices);
        EXPECT_EQ(title.voices.size(), 3u) << "the character is spoken between the title's two parts";
        SplineGroup::SplineGroupRenderer* field = Field(lesson);
        ASSERT_TRUE(field && field->GetSplineGroup());
        // One spline for each of the three strokes of あ.
        EXPECT_EQ(field->GetSplineGroup()->NumberOfSplines(), 3);
        // Steps on without any input, to show that the lesson does not answer by itself.
        engine.Step(60);
        EXPECT_TRUE(host->answers.empty()) << "not before the child has traced";

        // Follows the field's splines with input events; the camera is needed to turn their
        // positions into screen points.
        WorkPlayerSupport::TraceStrokes(engine, *field, *camera);
        EXPECT_EQ(field->GetNode()->GetComponent<SplineGroup::SplineGroupTracer>()->State(), SplineGroup::SplineGroupTracer::TraceState::Complete);
        ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 600)) << "the host is answered after the tracing's feedback";
        // The lesson is read after the host has its answer, so it must still exist at that point.
        EXPECT_TRUE(lesson->Task().IsCompleted());
        // Further frames give a second answer the chance to show up, which the exact comparison
        // below would catch.
        engine.Step(60);
        // The answer is true although the writing was wrong: finishing the tracing is what counts.
        EXPECT_EQ(host->answers, std::vector<bool>{true});
        EXPECT_TRUE(canvas->IsAnswered());
    }
}

// Uses the setup for numbers: 12 is asked for and 13 is written twice, the second miss ending the
// tries.
TEST_F(DrawCharacterOrderTest, ANumberWithoutATraceTemplateGoesFromTheLessonStraightToTheAnswer) {
    NewCanvas();
    Await(canvas->SetupAsync(*setupData, 12, true, nullptr, false));
    for (int k = 0; k < 2; ++k) {
        engine.RunUntil([&] { return !TapBlocker::IsBlock(); }, 600);
        WriteAndComplete(Reference("13"));
    }
    // No tracing input is sent here, yet the answer has to arrive.
    ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 600));
    EXPECT_EQ(host->answers, std::vector<bool>{true});
    // The retry flag is still set after the answer, showing that the first miss did lead to a
    // second try.
    EXPECT_TRUE(canvas->IsRetry());
}

}  // namespace
}  // namespace MyProject

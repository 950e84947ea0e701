/*
 * Drives the trace-beside-a-model screen with finger gestures and engine steps, once as a task
 * that answers its host and once as a lesson that reports through a callback. The fixture builds a
 * resource root and a small screen by hand, and a recording host and title take the place of the
 * real scene. A test sets the screen up, traces every stroke, then runs the engine until the
 * answer arrives, because the answer comes some frames after the last stroke. Voices are checked
 * by whether their clip was loaded, not by sound. The last test repeats the path on the shipped
 * template.
 */
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMasterExtras.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Work/Host/HostParts.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"

namespace MyProject {
namespace {

using Platform::Node;
using TraceCharacterSampleCore::TraceCharacterSampleCoreController;
namespace fs = std::filesystem;

// Records every answer with its flags and counts the stops of the title voice through the task's
// record; the header title records what it is asked.
class Host final : public IWorkMixScene {
public:
    // A miss is stored as all false. A right answer keeps the flag it came with and whether a
    // fade-out callback was passed, so a test can tell how the controller answered as well as how
    // often.
    struct Call { bool isCorrect; bool isOnlyFadeOut; bool hasFadeOut; };
    Host(Platform::Camera* camera, HostTest::RecordingTitle* title)
        : title(title), m_area(camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; }) {}
    MyProject::WorkArea& WorkArea() override { return m_area; }
    MyProject::WorkInputModule* WorkInputModule() override { return nullptr; }
    IWorkHeaderTitleText& WorkHeaderTitleText() override { return *title; }
    void Miss() override { answers.push_back({false, false, false}); }
    // Notes that a callback was given but does not run it, and finishes without waiting. Code that
    // counts on its fade-out work being done would see nothing happen with this host.
    Platform::Task<> Answer(bool isOnlyFadeOut, std::function<Platform::Task<>()> onFadeOutAsync) override {
        answers.push_back({true, isOnlyFadeOut, onFadeOutAsync != nullptr});
        co_return;
    }
    Platform::Task<> OpenChildCloseDialog(const std::string&) override { co_return; }
    Platform::Task<> PlayTweenLightBulbAsync() override { co_return; }
    void Stop() override { ++stops; }

    // Borrowed: the component lives on the Header node that the fixture creates.
    // WorkHeaderTitleText dereferences it, so it must not be null.
    HostTest::RecordingTitle* title;
    int stops = 0;
    std::vector<Call> answers;

private:
    MyProject::WorkArea m_area;
};

// The core's screen: the model picture on the left, the tracing field with its ink layer, task
// controller and hop on the right, the sample button and the hidden text; stand-in pictures for the
// stroke-order models of か, が and 一 in a bundle; a voice player that loads what it is asked to play.
class TraceCharacterSampleCoreTest : public HandwritingTest::BundleFixture {
protected:
    // The order matters: the pictures are copied before Pack reads their folder, the resource tree
    // is filled before it becomes the root, and the nodes are wired last, when everything they may
    // load is in place.
    void SetUp() override {
        const fs::path apple = AssetLoaderTest::FixtureDir() / "Bundles" / "sprites" / "Sprite" / "apple.png";
        for (const char* name : {"hiragana/ka", "hiragana/ga", "kanji/1"}) {
            const fs::path to = dir / "pictures" / "Sprites" / "stroke_order" / (std::string(name) + ".png");
            fs::create_directories(to.parent_path());
            // The same apple serves all three characters. The tests only ask whether a model is
            // visible, so what it shows does not matter.
            fs::copy_file(apple, to);
        }
        Pack({{"stroke_order", dir / "pictures", ""}});
        // A resource root of the test's own (the table scope gives the old one back): the shipped tables,
        // the shipped trace templates of the three characters and a recorded voice for か and 一.
        const fs::path shipped = MasterTest::ShippedRoot();
        const fs::path res = dir / "resources";
        fs::create_directories(res / "Work" / "Common");
        fs::copy(shipped / "Master", res / "Master", fs::copy_options::recursive);
        fs::copy(shipped / "Voice", res / "Voice", fs::copy_options::recursive);
        for (const char* character : {"か", "が", "一"}) {
            const std::string path = SplineGroupTemplateUtils::GetTemplatePath(character);
            // copy_file does not create missing folders, so the parent has to be made first. The
            // template path is relative and is joined to both roots, which keeps each template at
            // the same place in the copy.
            fs::create_directories((res / path).parent_path());
            fs::copy_file(shipped / path, res / path);
        }
        // Only か and 一 get a recording; が has none, so no test may expect its voice to load. The
        // name of か is dereferenced unchecked and must therefore exist.
        for (const std::string& name : {*VoiceUtils::GetVoiceFileName("か"), KanjiVoiceRow().VoiceFileName()}) {
            AudioTest::WriteWav((res / VoicePlayer::GetAudioClipPath(name)).replace_extension(".wav"), 4800);
        }
        const std::string screen = "Work/Common/TraceCharacterSampleCore";
        fs::copy(shipped / screen, res / screen, fs::copy_options::recursive);
        Platform::Resources::SetRoot(res.string());
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());  // the built pictures

        camera = SplineFigureTest::MakeMainCamera();
        // The calls are kept for the whole class and not per title, so records of an earlier test
        // would spoil the exact comparisons with {"stop"}.
        HostTest::RecordingTitle::Calls().clear();
        host = std::make_unique<Host>(camera, Node::Create("Header", ownerNode)->AddComponent<HostTest::RecordingTitle>());
        voicePlayer = AudioTest::InstallVoicePlayer(2, nullptr, ownerNode);

        ink = SplineFigureTest::LineTemplate("Ink");
        Node* root = Node::Create("TraceCharacterSampleCore", ownerNode);
        // Stays inactive while the parts are added and connected. It is switched on only after
        // every field of the core is set, so that activation meets a complete screen.
        root->SetActive(false);
        core = root->AddComponent<TraceCharacterSampleCoreController>();

        Node* model = Node::Create("Model", root);
        model->SetLocalPosition({-4, 0, 0});
        model->AddComponent<Platform::SpriteRenderer>();
        core->m_strokeOrderSpriteRenderer = model->AddComponent<StrokeOrderSpriteRenderer>();

        Node* field = Node::Create("Field", root);
        core->m_traceComponent = field->AddComponent<TraceComponent>();
        core->m_tweenSpriteCorrect = field->AddComponent<TweenSpriteCorrect>();
        Node* rendererNode = Node::Create("Renderer", field);
        renderer = rendererNode->AddComponent<SplineGroup::SplineGroupRenderer>();
        renderer->rendererTemplates.resize(1);
        renderer->rendererTemplates[0].Set("Ink", ink);
        tracer = rendererNode->AddComponent<SplineGroup::SplineGroupTracer>();
        tracer->rendererTemplate.Set("Ink", ink);
        Node* events = Node::Create("Events", field);
        // The tracer's listener list and the trace component both lead to this one node: the
        // tracer reports to it, and the line task controller placed on it is the one the trace
        // component uses. With two different nodes the end of the tracing would not reach the
        // screen.
        tracer->eventListenerObjects.emplace_back(events);
        core->m_traceComponent->m_splineGroupRenderer = renderer;
        core->m_traceComponent->m_traceLineTaskController = events->AddComponent<TraceLine::TraceLineTaskController>();

        Node* button = Node::Create("SampleButton", root);
        button->SetLocalPosition({-4, -3.5f, 0});
        button->AddComponent<Platform::BoxCollider2D>();
        core->m_sampleButton = button->AddComponent<ButtonEvent>();
        core->m_sampleText = Node::Create("SampleText", root)->AddComponent<Platform::TextMesh>();
        root->SetActive(true);
        engine.Step();
    }

    void Setup(const std::string& character, const KanjiVoiceMaster* voice, bool isKanji) { Setup(core, character, voice, isKanji); }
    // Runs a whole setup as mission 1 and returns when it has finished, so callers can trace at
    // once. An ASSERT that fails in here leaves only this helper: the calling test is marked as
    // failed but goes on.
    void Setup(TraceCharacterSampleCoreController* screen, const std::string& character, const KanjiVoiceMaster* voice, bool isKanji) {
        auto setup = screen->SetupAsync(WorkMixPatternSetupData(host.get(), WorkId(), MissionNumber(1), 1, 1, false, true), character, voice,
                                      isKanji);
        ASSERT_TRUE(Finish(setup)) << character;
        setup.GetResult();
    }

    // Throws where a test would assert, since a gtest ASSERT works only in functions returning
    // void. The check on the file name matters because SetUp writes a recording under that name.
    static const KanjiVoiceMaster& KanjiVoiceRow() {
        const KanjiVoiceMaster* row = KanjiVoiceMasterExtensionMethods::FindByKanji(KanjiVoiceMasterTable::All(), "一");
        if (!row || row->VoiceFileName().empty()) throw std::logic_error("the kanji voice table has no voice for 一");
        return *row;
    }
    void TraceEveryStroke() { SplineFigureTest::TraceEveryStroke(engine, *renderer); }
    // False has two meanings: the character has no voice name, or its clip has not been loaded. A
    // test that expects false accepts either.
    bool VoiceLoaded(const std::string& character) const {
        const auto name = VoiceUtils::GetVoiceFileName(character);
        return name && voicePlayer->IsLoaded(VoicePlayer::GetAudioClipPath(*name));
    }

    Platform::Camera* camera = nullptr;
    std::unique_ptr<Host> host;
    VoicePlayer* voicePlayer = nullptr;
    std::shared_ptr<Platform::TemplateAsset> ink;
    // The core, renderer and tracer belong to nodes under ownerNode and are only borrowed here.
    // Once the core's node is destroyed, as in the shipped-screen test, none of the three may be
    // used.
    TraceCharacterSampleCoreController* core = nullptr;
    SplineGroup::SplineGroupRenderer* renderer = nullptr;
    SplineGroup::SplineGroupTracer* tracer = nullptr;
};

TEST_F(TraceCharacterSampleCoreTest, TracingTheCharacterBesideItsModelAnswersRightOnceAfterTheHop) {
    Setup("か", nullptr, false);
    EXPECT_TRUE(core->m_strokeOrderSpriteRenderer->IsVisible()) << "the model is ready when the setup ends";
    ASSERT_NE(renderer->GetSplineGroup(), nullptr) << "and so is the field";
    EXPECT_EQ(renderer->GetSplineGroup()->NumberOfSplines(), 3);
    EXPECT_FALSE(core->m_sampleText->GetNode()->ActiveSelf());

    // The tracing ends with the block already on and no answer given. The checks that follow must
    // come before the engine runs on, as the answer would arrive meanwhile.
    TraceEveryStroke();
    EXPECT_EQ(tracer->State(), SplineGroup::SplineGroupTracer::TraceState::Complete);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(host->answers.empty()) << "the hop and the delay come first";
    ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 120));
    EXPECT_TRUE(VoiceLoaded("か")) << "the character is read on completion";
    ASSERT_EQ(host->answers.size(), 1u);
    EXPECT_TRUE(host->answers[0].isCorrect);
    EXPECT_TRUE(host->answers[0].isOnlyFadeOut);
    EXPECT_FALSE(host->answers[0].hasFadeOut);
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the gate opens when the routine ends";
    // Leaves time for a second answer to show up; the size check before it proves only that there
    // was one so far.
    engine.Step(120);
    EXPECT_EQ(host->answers.size(), 1u);
}

TEST_F(TraceCharacterSampleCoreTest, VoicedKanaAndKanjiAreDrawnSmallerAndNeverShifted) {
    // One field through several tasks, its template scale 0.9: each task gets its own scale.
    renderer->GetNode()->SetLocalScale({0.9f, 0.9f, 1});
    constexpr float small = TraceCharacterSampleCoreController::kSmallRendererScale;
    struct Case { const char* character; bool isKanji; float scale; };
    // Small and normal sizes alternate, so a scale left behind by the task before shows up: か
    // after が must be back at 0.9, and が after 一 must be exactly the small scale again, not a
    // product of two.
    for (const Case c : {Case{"か", false, 0.9f}, Case{"が", false, small}, Case{"か", false, 0.9f}, Case{"一", true, small},
                         Case{"が", false, small}, Case{"か", false, 0.9f}}) {
        Setup(c.character, nullptr, c.isKanji);
        EXPECT_FLOAT_EQ(renderer->GetNode()->LocalScale().x, c.scale) << c.character;
        EXPECT_FLOAT_EQ(renderer->GetNode()->LocalScale().y, c.scale) << c.character;
        EXPECT_EQ(renderer->GetNode()->LocalPosition(), glm::vec3(0, 0, 0)) << c.character;
    }
}

TEST_F(TraceCharacterSampleCoreTest, TheSampleButtonReadsAgainButNotWhileTheAnswerRuns) {
    Setup("か", nullptr, false);
    // The click only starts the reading; the two steps after it give the voice time to load before
    // it is looked for.
    ASSERT_TRUE(core->m_sampleButton->Click());
    engine.Step(2);
    EXPECT_EQ(host->stops, 1) << "the character's voice stops the title first";
    EXPECT_TRUE(VoiceLoaded("か"));

    TraceEveryStroke();
    // Without the block the next click would be an ordinary one, and the check on it would prove
    // nothing.
    ASSERT_TRUE(TapBlocker::IsBlock());
    // Counted after the tracing, so that a stop made by the completion itself is not blamed on the
    // click.
    const int stops = host->stops;
    core->m_sampleButton->Click();
    engine.Step();
    EXPECT_EQ(host->stops, stops) << "a press while taps are blocked does nothing";
    // Waits for the answer so that the routine does not stay half done: the tap block is static
    // and would otherwise still be on when the test ends.
    ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 120));
}

TEST_F(TraceCharacterSampleCoreTest, AKanjiWithoutAVoiceRowChimesInsteadAndStillAnswers) {
    // The kanji flag together with a null voice row is the case under test: no voice can be found
    // for it, yet neither the button nor the answer may depend on one.
    Setup("一", nullptr, true);
    ASSERT_TRUE(core->m_sampleButton->Click());
    EXPECT_EQ(HostTest::RecordingTitle::Calls(), std::vector<std::string>{"stop"}) << "a kanji stops the title without the signal";
    EXPECT_FALSE(VoiceLoaded("一")) << "no voice row: the chime instead of a voice";
    TraceEveryStroke();
    ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 120));
    EXPECT_TRUE(host->answers[0].isCorrect);
}

TEST_F(TraceCharacterSampleCoreTest, AKanjiWithAVoiceRowReadsItsVoice) {
    // Same character and flag as in the test before; only the row differs, so the loaded voice can
    // come from nothing else.
    Setup("一", &KanjiVoiceRow(), true);
    ASSERT_TRUE(core->m_sampleButton->Click());
    engine.Step(2);
    EXPECT_TRUE(voicePlayer->IsLoaded(VoicePlayer::GetAudioClipPath(KanjiVoiceRow())));
}

// As a canvas's lesson: only voiced kana are drawn smaller, a kanji's model button is silent and its
// completion chimes instead of reading (its voice row is never played), a kana is read on both; with
// no hop node the lesson still ends one correct delay after the tracing, and never answers the host.
struct LessonCase {
    const char* character;
    bool isKanji;
    // The expected size, kept apart from isKanji because one does not follow from the other: 一 and
    // か both stay at 0.9. In a task, unlike here, 一 is drawn small.
    bool isSmall;
};
class TraceCharacterLessonTest : public TraceCharacterSampleCoreTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(TraceCharacterLessonTest, ScalesOnlyVoicedKanaAndKeepsAKanjiSilent) {
    const LessonCase c = GetParam();
    renderer->GetNode()->SetLocalScale({0.9f, 0.9f, 1});
    core->m_tweenSpriteCorrect = nullptr;
    bool traced = false;
    // A kanji gets its row, whose recording exists, so its silence is the lesson's choice and not
    // the result of a missing voice.
    const KanjiVoiceMaster* voice = c.isKanji ? &KanjiVoiceRow() : nullptr;
    auto setup = core->SetupLessonAsync(*host, c.character, voice, c.isKanji, [&traced] { traced = true; });
    ASSERT_TRUE(Finish(setup));
    setup.GetResult();
    EXPECT_FLOAT_EQ(renderer->GetNode()->LocalScale().x, c.isSmall ? TraceCharacterSampleCoreController::kSmallRendererScale : 0.9f);

    // Drops what the setup may have recorded, so the list must be empty after the button and hold
    // exactly one stop after the tracing.
    HostTest::RecordingTitle::Calls().clear();
    core->m_sampleButton->Click();
    engine.Step(2);
    EXPECT_EQ(host->stops == 1, !c.isKanji) << "the model button reads only a kana";
    EXPECT_TRUE(HostTest::RecordingTitle::Calls().empty());
    if (c.isKanji) {
        EXPECT_FALSE(voicePlayer->IsLoaded(VoicePlayer::GetAudioClipPath(KanjiVoiceRow())));
    }

    TraceEveryStroke();
    EXPECT_EQ(HostTest::RecordingTitle::Calls(), std::vector<std::string>{"stop"}) << "the title stops without the signal";
    // Two limits enclose the delay: the callback must not have come after these 50 steps, yet it
    // has to come within the limit of 30 that follows. A missing delay fails the first check, a
    // much longer one the second.
    engine.Step(50);
    EXPECT_FALSE(traced) << "the correct delay of a second comes first";
    ASSERT_TRUE(engine.RunUntil([&] { return traced; }, 30));
    if (c.isKanji) {
        EXPECT_FALSE(voicePlayer->IsLoaded(VoicePlayer::GetAudioClipPath(KanjiVoiceRow()))) << "a kanji chimes, unread";
    } else if (std::string(c.character) == "か") {
        // が is left out of this check because SetUp writes no recording for it.
        EXPECT_TRUE(VoiceLoaded("か")) << "a kana is read on completion";
    }
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_TRUE(host->answers.empty());
}

INSTANTIATE_TEST_SUITE_P(Characters, TraceCharacterLessonTest,
                         ::testing::Values(LessonCase{"が", false, true}, LessonCase{"一", true, false}, LessonCase{"か", false, false}));

TEST_F(TraceCharacterSampleCoreTest, TheShippedScreenIsWiredFromModelToAnswer) {
    const auto asset = Platform::Resources::Load<Platform::TemplateAsset>("Work/Common/TraceCharacterSampleCore/TraceCharacterSampleCore");
    ASSERT_NE(asset, nullptr);
    // Both screens would otherwise live under the same owner, with two fields to take the finger's
    // strokes.
    Platform::Destroy(core->GetNode());  // the hand-made screen steps aside
    auto* screen = Platform::Instantiate(*asset, ownerNode)->GetComponent<TraceCharacterSampleCoreController>();
    engine.Step();
    // The overload that names its screen is needed from here on, since the short one would reach
    // for the destroyed core.
    Setup(screen, "が", nullptr, false);
    EXPECT_TRUE(screen->m_strokeOrderSpriteRenderer->IsVisible());
    EXPECT_FALSE(screen->m_sampleText->GetNode()->ActiveSelf());
    SplineGroup::SplineGroupRenderer* shipped = screen->m_traceComponent->m_splineGroupRenderer.Get();
    EXPECT_FLOAT_EQ(shipped->GetNode()->LocalScale().x, TraceCharacterSampleCoreController::kSmallRendererScale);
    auto* tracerOfScreen = shipped->GetNode()->GetComponent<SplineGroup::SplineGroupTracer>();
    ASSERT_NE(tracerOfScreen->CursorObject(), nullptr);
    // Looked up before the tracing and checked for null, because its state is read as soon as the
    // last stroke is done.
    auto* cursorPose = tracerOfScreen->CursorObject()->GetComponentInChildren<Platform::Animator>();
    ASSERT_NE(cursorPose, nullptr);

    // Takes the shipped renderer explicitly: the fixture's own TraceEveryStroke would use the
    // renderer that went with the hand-made screen.
    SplineFigureTest::TraceEveryStroke(engine, *shipped);
    EXPECT_EQ(tracerOfScreen->State(), SplineGroup::SplineGroupTracer::TraceState::Complete);
    EXPECT_EQ(cursorPose->CurrentStateName(), "Done");
    ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 120));
    EXPECT_EQ(host->answers.size(), 1u);
}

}  // namespace
}  // namespace MyProject

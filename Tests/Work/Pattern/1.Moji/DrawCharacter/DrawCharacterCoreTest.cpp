// The write-with-model core on the shipped canvas and a fake host: the model, the sample button and
// the right-answer feedback the canvas awaits before it answers.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterFixture.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterCore/Scripts/DrawCharacterCoreController.h"

namespace MyProject {
namespace {

// The shipped canvas template under a core built in code; the shipped patterns and stand-in
// stroke-order pictures of ん, あ, ア and 一 come from their packed bundles.
class DrawCharacterCoreTest : public DrawCharacterTest::CanvasFixture {
protected:
    void SetUp() override {
        PackPatternsAndPictures({"hiragana/n", "hiragana/a", "katakana/a", "kanji/1"});

        root = Platform::Node::Create("DrawCharacterCore", ownerNode);
        root->SetActive(false);
        core = root->AddComponent<DrawCharacterCoreController>();
        Platform::Node* model = Platform::Node::Create("Model", root);
        model->AddComponent<Platform::SpriteRenderer>();
        core->m_strokeOrderSpriteRenderer = model->AddComponent<StrokeOrderSpriteRenderer>();
        core->m_tweenSpriteCorrect = model->AddComponent<TweenSpriteCorrect>();
        core->m_sampleButton = Platform::Node::Create("SampleButton", root)->AddComponent<ButtonEvent>();
        core->m_sampleText = Platform::Node::Create("SampleText", root)->AddComponent<Platform::TextMesh>();
        const auto resources = AssetLoaderTest::RepoDir() / "Resources";
        library = Platform::TemplateLibrary::FromFolder(resources.string());
        canvas = Platform::Instantiate(*library->GetTemplate("Work/Common/DrawCharacter/DrawCharacter"), root)->GetComponent<DrawCharacterComponent>();
        core->m_drawCharacterComponent = canvas;
        root->SetActive(true);
        engine.Step();
    }
    void TearDown() override {
        Platform::DestroyImmediate(root);
        BundleFixture::TearDown();
    }

    void NewSetupData(int taskId) {
        setupData = std::make_unique<WorkMixPatternSetupData>(host.get(), WorkId("W_DRAW_TEST"), MissionNumber(1), taskId, 1, false, true);
    }
    void Setup(const std::string& character, bool isKanji, bool isForceSuccess) {
        NewSetupData(1);
        auto setup = core->SetupAsync(*setupData, character, isKanji, isForceSuccess);
        ASSERT_TRUE(Finish(setup)) << character;
        setup.GetResult();
    }
    // A bar across the sheet's middle through the event system, then the complete button.
    void WriteBarAndComplete() {
        Platform::UITestInput::DragScreen({760, 540}, {960, 540}, 8);
        engine.Step(12);
        ASSERT_TRUE(canvas->GetNode()->Find("Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }
    // Steps until the host is answered (or `frames` have passed), noting how far the model hops.
    bool RunUntilAnswered(int frames = 600) {
        Platform::Node* model = core->m_strokeOrderSpriteRenderer->GetNode();
        for (int i = 0; i < frames && host->answers.empty(); ++i) {
            engine.Step();
            hop = std::max(hop, model->LocalPosition().y);
        }
        return !host->answers.empty();
    }

    std::shared_ptr<Platform::TemplateLibrary> library;
    Platform::Node* root = nullptr;
    DrawCharacterCoreController* core = nullptr;
    DrawCharacterComponent* canvas = nullptr;
    std::unique_ptr<WorkMixPatternSetupData> setupData;
    float hop = 0;
};

TEST_F(DrawCharacterCoreTest, TheModelIsShownTheTextHiddenAndTheSampleButtonSpeaksOnlyAKana) {
    struct Case { const char* character; bool isKanji; int stopsPerClick; };
    for (const Case c : {Case{"ん", false, 1}, Case{"一", true, 0}}) {
        host->stops = 0;
        Setup(c.character, c.isKanji, false);
        EXPECT_TRUE(core->m_strokeOrderSpriteRenderer->IsVisible()) << c.character;
        EXPECT_FALSE(core->m_sampleText->GetNode()->ActiveSelf()) << c.character;
        EXPECT_GT(canvas->PatternCount(), 0u) << c.character;
        const int before = host->stops;
        core->m_sampleButton->Click();
        EXPECT_EQ(host->stops - before, c.stopsPerClick) << c.character;
    }
}

TEST_F(DrawCharacterCoreTest, TheRightCharacterHopsTheModelAndAnswersAfterTheDelay) {
    // A straight bar is 一; a kanji's feedback is silent.
    Setup("一", true, false);
    const int before = host->stops;
    WriteBarAndComplete();
    EXPECT_FALSE(RunUntilAnswered(20)) << "the hop and the delay come before the answer";
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(host->answers, std::vector<bool>{true});
    EXPECT_GT(hop, 0.0f) << "the model hops";
    EXPECT_EQ(host->stops, before) << "a kanji is not spoken";
    EXPECT_FALSE(canvas->IsRetry());
}

TEST_F(DrawCharacterCoreTest, AKanaFeedbackSpeaksTheCharacter) {
    // Forced success judges any drawing right, so the bar stands for ん.
    Setup("ん", false, true);
    const int before = host->stops;
    WriteBarAndComplete();
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(host->answers, std::vector<bool>{true});
    EXPECT_GE(host->stops - before, 1) << "the character's voice stops the scene's";
}

TEST_F(DrawCharacterCoreTest, AWrongCharacterGetsNoFeedbackButOneMoreTry) {
    // One bar is not the three strokes of あ: the canvas clears for a second try and the feedback waits.
    Setup("あ", false, false);
    WriteBarAndComplete();
    ASSERT_TRUE(engine.RunUntil([&] { return canvas->IsRetry() && !TapBlocker::IsBlock(); }, 600));
    EXPECT_TRUE(host->answers.empty());
}

// The two write-with-model works: the task id numbers the kana and the title names it between its two
// voices.
TEST_F(DrawCharacterCoreTest, TheKanaWorksAskForTheKanaOfTheTaskIdWithItsTitleAndVoices) {
    struct Case { int taskId; const char* kana; const char* patternId; };
    for (const Case c : {Case{46, "ん", "draw_hiragana_1"}, Case{1, "ア", "draw_katakana_sample_1"}}) {
        NewSetupData(c.taskId);
        const TestSupport::ShippedWorkRow shipped(c.patternId);
        const WorkMixPatternSetupData rowSetupData = shipped.Attach(*setupData);
        Platform::Task<> setup = core->SetupAsync(rowSetupData);
        ASSERT_TRUE(Finish(setup)) << c.kana;
        setup.GetResult();
        const auto voice = VoiceUtils::GetVoiceFileName(c.kana);
        ASSERT_TRUE(voice) << c.kana;
        const WorkTitle title = shipped.Title({{"kana", c.kana, *voice}});
        EXPECT_EQ(host->title.text, title.text);
        EXPECT_NE(host->title.text.find(std::string("<style=em>") + c.kana + "</style>"), std::string::npos) << "the title shows the kana";
        EXPECT_EQ(host->title.voiceFileNames, title.voices);
        EXPECT_NE(std::find(title.voices.begin(), title.voices.end(), *voice), title.voices.end()) << "the title speaks the kana";
        const int before = host->stops;
        core->m_sampleButton->Click();
        EXPECT_EQ(host->stops - before, 1) << "a kana's sample button speaks it";
        EXPECT_GT(canvas->PatternCount(), 0u) << c.kana;
    }
}

}  // namespace
}  // namespace MyProject

/*
 * Tests the write-and-fill core by building its nodes from a JSON template, drawing strokes on its
 * sheet and clicking its buttons, then reading what the host was told. A round goes through setup,
 * writing, Decide and Check in that order, with the engine stepped between them because the work
 * is done over frames. The fixture owns the host, and its root and core pointers must be replaced
 * together when a test builds a fresh question. The last test needs no core: it sends the core's
 * signals by hand to the sentence text that listens for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using Core = WriteFillControllerCore1;

// Stands for the caller's own question record. The core takes it at setup and carries it in the
// result, where the tests read the name back.
struct KanaQuestion {
    std::string name;
};

// The test scene as the core sees it: a camera, no voices, the answers kept.
class Host final : public IComprehensionTestWorkScene {
public:
    explicit Host(Platform::Camera* camera) : m_camera(camera) {}
    bool IsPreview() const override { return isPreview; }
    Platform::Camera* Camera() const override { return m_camera; }
    bool IsOpenDialog() const override { return false; }
    // With no player to return, the core has to get from the drawing to the answer without one.
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(R type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        // The cast gives null if the core reports another result type, so the tests check the
        // pointer before they read the index from it. The callback passed along is not called.
        answers.push_back({type, std::dynamic_pointer_cast<const ChoiceIndexResultData<KanaQuestion>>(result)});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string& message) override {
        dialogs.push_back(message);
        co_return;
    }
    bool isPreview = false;
    std::vector<std::pair<R, std::shared_ptr<const ChoiceIndexResultData<KanaQuestion>>>> answers;
    std::vector<std::string> dialogs;
    std::string titleText;
    std::vector<std::string> titleVoices;

private:
    Platform::Camera* m_camera;
};

// The handwriting area beside its decide, check and delete buttons, an answer text under a ○ and the answer mark.
constexpr const char* kCore = R"({"name": "WriteFill", "components": [
    {"type": "WriteFillControllerCore1", "m_paintDrawArea": {"node": "Canvas/Area", "component": "PaintDrawArea"},
     "m_paintDeleteButton": {"node": "Delete", "component": "PaintDeleteButton"}, "m_paintDecideButton": {"node": "Decide", "component": "PaintDecideButton"},
     "m_paintCheckButton": {"node": "Check", "component": "PaintCheckButton"}, "m_paintCharacterComponent": {"node": "Canvas", "component": "PaintCharacterComponent"},
     "m_paintWarningDialog": {"node": "Canvas", "component": "PaintWarningDialog"}},
    {"type": "CircleTextController", "m_circleText": {"node": "Circle", "component": "CircleText"}}],
  "children": [
    {"name": "Canvas", "components": [
        {"type": "PaintManager", "m_paintCore": {"node": "Canvas/Surface", "component": "PaintCore"}, "m_paintArea": {"node": "Canvas/Area", "component": "SpriteRenderer"}},
        {"type": "PaintCharacterComponent", "m_paintManager": {"node": "Canvas", "component": "PaintManager"},
         "m_paintWarningDialog": {"node": "Canvas", "component": "PaintWarningDialog"}},
        {"type": "PaintWarningDialog", "m_paintManager": {"node": "Canvas", "component": "PaintManager"}}],
     "children": [
        {"name": "Surface", "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"},
            {"type": "PaintCore", "m_meshRenderer": {"node": "Canvas/Surface", "component": "MeshRenderer"}, "m_size": [5.12, 5.12]}]},
        {"name": "Area", "components": [{"type": "SpriteRenderer"}, {"type": "PaintDrawArea", "m_spriteRenderer": {"node": "Canvas/Area", "component": "SpriteRenderer"}}]}]},
    {"name": "Delete", "position": [4, -3, 0], "components": [{"type": "BoxCollider2D"}, {"type": "ButtonEvent"},
        {"type": "PaintDeleteButton", "m_paintManager": {"node": "Canvas", "component": "PaintManager"}}]},
    {"name": "Decide", "position": [4, -1, 0], "components": [{"type": "BoxCollider2D"}, {"type": "ButtonEvent"}, {"type": "PaintDecideButton"}]},
    {"name": "Check", "position": [4, 1, 0], "components": [{"type": "BoxCollider2D"}, {"type": "ButtonEvent"}, {"type": "PaintCheckButton"}]},
    {"name": "Answer", "position": [-5, 3, 0], "components": [{"type": "TextMesh", "m_fontSize": 8}, {"type": "SetColorComponent"},
        {"type": "TweenScaleOneShot0To1"}, {"type": "TweenSpriteCorrect"}]},
    {"name": "Circle", "components": [{"type": "TextMesh", "m_text": "○"}, {"type": "CircleText"}]},
    {"name": "Mark", "position": [4, 3, 0], "components": [{"type": "SpriteRenderer"}, {"type": "ComprehensionTestAnswerResultIcon"}]},
    {"name": "Checkmark", "components": [{"type": "SpriteRenderer"}, {"type": "TweenCheckmark"}]}]})";

// The recogniser's patterns come from their packed bundle, as in the app.
class WriteFillControllerCoreTest : public HandwritingTest::BundleFixture {
protected:
    // The recogniser's bundle is packed before a core exists, and the camera comes before the host
    // that hands it out. The template gives the Area no sprite, so one is set here, since the
    // strokes are laid out from that renderer. The closing step gives the new components a frame
    // before a test sets them up.
    void SetUp() override {
        Pack({{"handwriting_recognition", AssetLoaderTest::RepoDir() / "Resources" / "Bundles" / "handwriting_recognition" / "TextAsset", "TextAsset"}});
        Platform::Node* eye = Platform::Node::Create("Camera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Platform::Camera>();
        host = std::make_unique<Host>(camera);
        root = Platform::Instantiate(*Platform::Template::Parse(kCore, "write fill"));
        root->Find("Canvas/Area")->GetComponent<Platform::SpriteRenderer>()->SetSprite(Platform::Sprite::Create(Platform::Texture2D::Create(512, 512)));
        core = root->GetComponent<Core>();
        engine.Step();
    }
    // The root goes first, while the host it was set up with and the engine of the base fixture
    // are still there.
    void TearDown() override {
        Platform::DestroyImmediate(root);
        BundleFixture::TearDown();
    }
    // Sets up the current root and core with the candidates あ and お, where あ at index 0 is
    // correct. The preview flag is stored in the host first, so the core can see it from the start
    // of its setup. The ASSERT leaves only this helper: the test that called it goes on.
    void Setup(bool isPreview = false) {
        host->isPreview = isPreview;
        root->GetComponent<CircleTextController>()->Setup(root->Find("Answer")->GetComponent<Platform::TextMesh>());
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus("hiragana_5", WorkType::MOJI, 2, false), host.get(), nullptr);
        Core::SetDefaultTitleText(setupData, {"あ", "お"});
        // The last argument is false for a single character; the number test below passes true to
        // have the writing read digit by digit.
        auto setup = core->SetupAsync(setupData, KanaQuestion{"あめ"}, 0, "あ", {"あ", "お"}, false);
        ASSERT_TRUE(Finish(setup));
        forced = setup.GetResult();
    }
    // Turns the character into strokes placed on the Area as the camera sees it and draws them
    // through the engine, so the core gets them as input and is not told the character. A
    // character without strokes fails here, but the calling test still continues.
    void Write(const std::string& character) {
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(root->Find("Canvas/Area")->GetComponent<Platform::SpriteRenderer>(), camera, character);
        ASSERT_FALSE(strokes.empty()) << character;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
    }
    // One step follows the click so that its effect can be checked straight away. The result tells
    // whether the button took the click.
    bool Press(const char* button) {
        const bool taken = root->Find(button)->GetComponent<ButtonEvent>()->Click();
        engine.Step();
        return taken;
    }
    // Looks at the node's own flag, not its parents'. A node hidden by a scale of zero, as the
    // answer text is, still counts as shown here.
    bool Shown(const char* node) const { return root->Find(node)->ActiveSelf(); }

    Platform::Camera* camera = nullptr;
    std::unique_ptr<Host> host;
    Platform::Node* root = nullptr;
    Core* core = nullptr;
    // Holds what the latest Setup returned, so after a loop it belongs to the last round.
    ComprehensionTestWorkPatternSetupReturnData forced;
};

// Writes each candidate on a fresh question: あ must come back as correct with index 0, お as
// incorrect with index 1. The index is the place in the candidate list given to Setup.
TEST_F(WriteFillControllerCoreTest, TheWrittenCandidateIsDecidedShownAndJudgedAtTheCheck) {
    struct Case {
        const char* written;
        R type;
        int index;
    };
    for (const Case c : {Case{"あ", R::CORRECT, 0}, Case{"お", R::INCORRECT, 1}}) {
        SCOPED_TRACE(c.written);
        // The host is shared by the rounds, so the answer of the round before has to go, or the
        // wait below would end at once on the old one.
        host->answers.clear();
        // Replaces the question from SetUp or from the last round. Core must be fetched again
        // after this, as the old pointer belonged to the destroyed root.
        if (root) Platform::DestroyImmediate(root);
        root = Platform::Instantiate(*Platform::Template::Parse(kCore, "write fill"));
        root->Find("Canvas/Area")->GetComponent<Platform::SpriteRenderer>()->SetSprite(Platform::Sprite::Create(Platform::Texture2D::Create(512, 512)));
        core = root->GetComponent<Core>();
        engine.Step();
        Setup();
        EXPECT_TRUE(Shown("Decide"));
        EXPECT_FALSE(Shown("Check"));
        // The text is hidden by its scale and not by its active flag, which is why Shown is not
        // used here.
        EXPECT_EQ(root->Find("Answer")->LocalScale().x, 0.0f) << "the answer text waits hidden";
        EXPECT_TRUE(Shown("Circle"));

        Write(c.written);
        Press("Decide");
        ASSERT_TRUE(core->IsDecided());
        EXPECT_EQ(core->ChoiceCharacter(), c.written);
        EXPECT_FALSE(Shown("Decide"));
        EXPECT_TRUE(Shown("Check"));
        EXPECT_FALSE(Shown("Circle")) << "the decided character takes the ○'s place";
        EXPECT_EQ(root->Find("Answer")->GetComponent<Platform::TextMesh>()->text(), c.written);

        Press("Check");
        // Press has stepped a single frame, so the answer is still on its way and a second tap
        // must not get through. The block is gone again two steps after the report.
        EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
        ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 600));
        ASSERT_EQ(host->answers.size(), 1u);
        EXPECT_EQ(host->answers[0].first, c.type);
        ASSERT_NE(host->answers[0].second, nullptr);
        EXPECT_EQ(host->answers[0].second->ChoiceIndex(), c.index);
        EXPECT_EQ(host->answers[0].second->ChoiceCharacter(), c.written) << "the character read goes with the result";
        EXPECT_EQ(host->answers[0].second->SetupData().name, "あめ") << "the caller's record, unchanged";
        EXPECT_EQ(host->answers[0].second->Status().TaskNumber(), 2);
        engine.Step(2);
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
    // Both forced results are made at setup and do not depend on what was written. The incorrect
    // one must point at some index other than 0, the place of the correct あ.
    EXPECT_EQ(forced.ForceCorrectData()->AnswerResultType(), R::CORRECT);
    EXPECT_NE(std::dynamic_pointer_cast<const ChoiceIndexResultData<KanaQuestion>>(forced.ForceIncorrectData())->ChoiceIndex(), 0);
    EXPECT_EQ(host->titleText,
              "<style=em>○</style> に  はいるのは  「<style=em>あ</style>」「<style=em>お</style>」の  どちら  かな？\n<style=em>かいて</style>  こたえてね");
    // The list opens and closes with a header voice; two candidates between them make the four
    // counted below.
    EXPECT_EQ(host->titleVoices.front(), "comprehension_test_header/120_comprehension_test_header.ogg");
    EXPECT_EQ(host->titleVoices.back(), "comprehension_test_header/121_comprehension_test_header.ogg");
    EXPECT_EQ(host->titleVoices.size(), 4u) << "and one voice per candidate";
}

// Follows one question through a second drawing and a delete. The drawing withdraws the decision
// but leaves its text standing, while the delete clears the text, the character and the
// recognition result together.
TEST_F(WriteFillControllerCoreTest, DrawingAgainAsksForADecisionAndDeleteStartsOver) {
    Setup();
    Write("あ");
    Press("Decide");
    ASSERT_TRUE(core->IsDecided());
    // No Decide is pressed after this, so お is drawn but never becomes the chosen character.
    Write("お");
    EXPECT_FALSE(core->IsDecided()) << "a new drawing is not decided yet";
    EXPECT_TRUE(Shown("Decide"));
    EXPECT_EQ(root->Find("Answer")->GetComponent<Platform::TextMesh>()->text(), "あ") << "the old decision still shows";

    Press("Delete");
    EXPECT_EQ(core->ResultType(), HandwritingRecognitionResultType::NONE);
    EXPECT_TRUE(core->ChoiceCharacter().empty());
    EXPECT_EQ(root->Find("Answer")->GetComponent<Platform::TextMesh>()->text(), "");
    EXPECT_EQ(root->Find("Answer")->LocalScale().x, 0.0f);
    EXPECT_TRUE(Shown("Circle"));
    // Calls the check directly and not through its button, so the refusal has to come from the
    // core itself.
    core->CheckAsync().Forget();
    engine.Step();
    EXPECT_TRUE(host->answers.empty()) << "nothing decided: the check does nothing";
    EXPECT_FALSE(core->IsAnswered());
}

// The strokes and the click are sent just as in a normal round; only the preview flag differs, and
// with it nothing may be decided or reported.
TEST_F(WriteFillControllerCoreTest, ALivePreviewTakesNoDrawing) {
    Setup(true);
    Write("あ");
    Press("Decide");
    EXPECT_FALSE(core->IsDecided());
    EXPECT_TRUE(host->answers.empty());
}

// A number of two digits cannot be one recognised character: it is read digit by digit, and the
// candidate written is reported, -1 when the writing is none of them.
TEST_F(WriteFillControllerCoreTest, ANumberIsReadDigitByDigitAndReportedAsTheCandidateWritten) {
    // The order gives the expected indexes: 10 is 0, 11 is 1 and 12, the answer, is 2.
    const std::vector<std::string> candidates{"10", "11", "12"};
    struct Case {
        const char* name;
        std::string written;  // empty: a stroke of 1 and a dot
        R type;
        int index;
    };
    // An index of -1 is what the core must report for writing that matches no candidate, such as
    // 13 or a lone 1. The -2 is a mark of this table alone: it is never compared with the result
    // and selects the looser check at the end of the loop.
    const Case cases[] = {
        {"the answer", "12", R::CORRECT, 2},
        {"another candidate", "11", R::INCORRECT, 1},
        {"no candidate", "13", R::INCORRECT, -1},
        {"one digit for two", "1", R::INCORRECT, -1},
        {"a stroke and a dot", "", R::INCORRECT, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->answers.clear();
        Platform::DestroyImmediate(root);
        root = Platform::Instantiate(*Platform::Template::Parse(kCore, "write fill"));
        auto* sheet = root->Find("Canvas/Area")->GetComponent<Platform::SpriteRenderer>();
        sheet->SetSprite(Platform::Sprite::Create(Platform::Texture2D::Create(512, 512)));
        core = root->GetComponent<Core>();
        engine.Step();
        // Does the steps of Setup by hand, because that helper has the kana question and its
        // candidates built in. Both the text controller and the core must be set up on the new
        // root.
        root->GetComponent<CircleTextController>()->Setup(root->Find("Answer")->GetComponent<Platform::TextMesh>());
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus("number_addition_17", WorkType::KAZU, 1, false), host.get(),
                                                        nullptr);
        auto setup = core->SetupAsync(setupData, KanaQuestion{"12"}, 2, "12", candidates, true);
        ASSERT_TRUE(Finish(setup));

        // The dot case starts from the strokes of 11, which leaves a full first stroke in place
        // when the last one is shrunk.
        std::vector<std::vector<glm::vec2>> strokes = DrawCharacterWorks::StrokesOnSheet(sheet, camera, c.written.empty() ? "11" : c.written);
        ASSERT_FALSE(strokes.empty());
        if (c.written.empty()) {
            // Takes the middle point of the last stroke, index 2 of 5 for example, and replaces
            // the stroke with three points that lie at most one unit away from it on each axis.
            // The dot thus sits where the second digit was.
            const glm::vec2 at = strokes.back()[strokes.back().size() / 2];
            strokes.back() = {at, at + glm::vec2(1, 0), at + glm::vec2(1, 1)};
        }
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        Press("Decide");
        // Holds for the dot as well: writing that is no proper number must still lead to a
        // decision, or the child could not go on to the check.
        ASSERT_TRUE(core->IsDecided());
        // What the dot is read as is left open, so that case only requires the text shown to equal
        // the character the core reports.
        if (!c.written.empty()) {
            EXPECT_EQ(core->ChoiceCharacter(), c.written);
        }
        EXPECT_EQ(root->Find("Answer")->GetComponent<Platform::TextMesh>()->text(), core->ChoiceCharacter());

        Press("Check");
        ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 600));
        EXPECT_EQ(host->answers[0].first, c.type);
        ASSERT_NE(host->answers[0].second, nullptr);
        // From -1 upwards the table holds a real expected index. For the dot case the test asks
        // only that index 2, the answer 12, is not reported.
        if (c.index >= -1) {
            EXPECT_EQ(host->answers[0].second->ChoiceIndex(), c.index);
        } else {
            EXPECT_NE(host->answers[0].second->ChoiceIndex(), 2) << "whatever the dot reads as, it is not the answer";
        }
        // Lets the answer finish its last frames before the next round destroys this root.
        engine.Step(2);
    }
}

// Sends the decide, answer and delete signals straight through the broker to a lone sentence node.
// The text must follow them in turn: the gap, the decided character, the same text after a wrong
// answer, a changed one after a right answer, and the gap again.
TEST(WriteSentenceText, TheGapShowsTheDecisionInAquaThenInRedWhenRightAndEmptiesOnDelete) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Instantiate(*Platform::Template::Parse(R"({"name": "Sentence", "components": [
        {"type": "TextMesh", "m_fontSize": 8}, {"type": "CharTweenScale"}, {"type": "CharTweenSpriteCorrect"}, {"type": "WriteSentenceText"}]})", "sentence"));
    auto* text = node->GetComponent<Platform::TextMesh>();
    // The function builds the sentence around the character it is handed, so め gives あ followed by
    // め. The text with ○ is what shows before a decision and after a delete.
    node->GetComponent<WriteSentenceText>()->Setup(1, "あ○", [](const std::string& character) { return "あ" + character; });
    EXPECT_EQ(text->text(), "あ○");
    Sorvel::MessageBroker::Send(Core::DecideSignal{{0, "め"}});
    // Searches for the character instead of comparing the whole text, because the colour is part
    // of the string too. That is also why comparing strings below is enough to notice a change of
    // colour.
    EXPECT_NE(text->text().find("め"), std::string::npos);
    const std::string aqua = text->text();
    Sorvel::MessageBroker::Send(Core::AnswerSignal{{false, 0, "め"}});
    EXPECT_EQ(text->text(), aqua) << "a wrong answer keeps the aqua character";
    Sorvel::MessageBroker::Send(Core::AnswerSignal{{true, 0, "め"}});
    EXPECT_NE(text->text(), aqua) << "a right one turns it red";
    EXPECT_NE(text->text().find("め"), std::string::npos);
    Sorvel::MessageBroker::Send(Core::DeleteSignal{});
    EXPECT_EQ(text->text(), "あ○");
    // Runs further frames after the last signal while the node is still alive, so tweens started
    // by the signals are stepped too.
    engine.Step(30);
}

}  // namespace
}  // namespace MyProject

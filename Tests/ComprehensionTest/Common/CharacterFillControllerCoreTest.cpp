/*
 * Drives the character fill controller cores on small node trees parsed from JSON, without a real
 * level scene. A test instantiates a template, starts SetupAsync and runs the engine until that
 * task is done. It then clicks a choice button and runs the engine again until the core reports to
 * Host, which records titles and answers for the checks. The set-up has to finish before its
 * result or the buttons are read. The test of core 5 stops at the set-up instead and checks how it
 * fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

// The question data handed to a core and expected back inside the reported result. The number only
// marks the question: a 7 passed to the set-up must come out as 7 in the answer.
struct NameQuestion {
    int pictureRow = 0;
};

// Stands in for the scene that a core talks to. It has no camera and no voice player, so set-up
// and judging run here with null for both. Its own tasks finish at once, so any wait before an
// answer comes from the core.
class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    // The callback is ignored and only the report is kept. The cast gives null if the result was
    // built for another question type. The using line above keeps the base class's other Answer
    // overloads visible, which this override would otherwise hide.
    Platform::Task<> Answer(R type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, std::dynamic_pointer_cast<const ChoiceIndexResultData<NameQuestion>>(result), Platform::Time::time()});
        co_return;
    }
    // Keeps only the latest title, which also lets a test put a text in beforehand and see whether
    // a core replaces it.
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    // The time is the engine's clock at the moment of the report, so a test can measure the wait
    // since the tap.
    struct Reported {
        R type;
        std::shared_ptr<const ChoiceIndexResultData<NameQuestion>> result;
        double at;
    };
    // A list and not a single slot, so that an answer reported twice is seen.
    std::vector<Reported> answers;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

// A picture and a column of name buttons (each: its text, colour, hop, mark and checkmark).
constexpr const char* kCore1 = R"({"name": "Core1", "components": [
    {"type": "CharacterFillControllerCore1", "m_spriteRenderer": {"node": "Picture", "component": "SpriteRenderer"},
     "m_choiceButtonSource": {"node": "Choice", "component": "ChoiceButtonComponent"}}],
  "children": [
    {"name": "Picture", "position": [-4, 0, 0], "components": [{"type": "SpriteRenderer"}, {"type": "TweenSpriteCorrect"}]},
    {"name": "Choice", "active": false, "components": [{"type": "ChoiceButtonComponent"},
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [5, 1.4]}, {"type": "BoxCollider2D"},
        {"type": "ButtonEvent"}, {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}],
     "children": [
        {"name": "Text", "components": [{"type": "TextMesh", "m_fontSize": 6}, {"type": "SetTextComponent"}, {"type": "CharTweenerJump"}]},
        {"name": "Mark", "components": [{"type": "SpriteRenderer"}, {"type": "ComprehensionTestAnswerResultIcon"}]},
        {"name": "Checkmark", "components": [{"type": "SpriteRenderer"}, {"type": "TweenCheckmark"}]}]}]})";

// The engine is the first member, so it is built before the host and destroyed after it.
struct Board {
    // Member initialisers run before this body, so owner is already null and host already exists
    // when the bundles are started.
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
};

TEST(CharacterFillControllerCore1, OnlyTheNameAtTheRightIndexIsRightAndTheWrongOneIsReportedLater) {
    // The tapped index, the judgement expected for it and the shortest wait in seconds before it
    // may be reported.
    struct Case {
        int tapped;
        R type;
        float delay;
    };
    // Index 1 is the right one. Index 0 carries the same caption and is still wrong, which rules
    // out judging by text. Each case gets its own Board, so no answer or title carries over.
    for (const Case c : {Case{1, R::CORRECT, 1.0f}, Case{2, R::INCORRECT, 1.5f}, Case{0, R::INCORRECT, 1.5f}}) {
        SCOPED_TRACE(c.tapped);
        Board board;
        Platform::Node* root = Platform::Instantiate(*Platform::Template::Parse(kCore1, "core 1"));
        auto* core = root->GetComponent<CharacterFillControllerCore1>();
        const CommonSpriteMaster& dog = CommonSpriteMasterTable::All()[0];
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus("hiragana_1", WorkType::MOJI, 4, false), &board.host, nullptr);
        // The same caption twice: only the one at the right index counts.
        auto setup = core->SetupAsync(setupData, NameQuestion{7}, 1, {dog.GetName(false), dog.GetName(false), "ちがう"}, dog);
        // The set-up is a task that only moves on while the engine runs. The assertion ends the
        // test if it is not done within the limit, before GetResult is called.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        // Kept until the end of the case, where the forced results it carries are checked.
        const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
        EXPECT_EQ(board.host.titleText, "えに  あう  <style=em>なまえ</style>を  えらんでね");
        EXPECT_EQ(board.host.titleVoices, std::vector<std::string>{"comprehension_test_header/053_comprehension_test_header.ogg"});
        EXPECT_NE(root->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
        std::vector<Platform::Node*> buttons;
        // The template's own Choice node also has a ChoiceButtonComponent but is inactive. The
        // ActiveSelf test leaves it out, so only the three copies made by the set-up are
        // collected, in child order.
        for (int i = 0; i < root->ChildCount(); ++i)
            if (root->GetChild(i)->ActiveSelf() && root->GetChild(i)->GetComponent<ChoiceButtonComponent>()) buttons.push_back(root->GetChild(i));
        ASSERT_EQ(buttons.size(), 3u);
        // The last button sits at height 0 and the earlier ones stack upwards from it, so more
        // names make the column grow up and not down.
        EXPECT_FLOAT_EQ(buttons[2]->LocalPosition().y, 0.0f) << "the column stands on the core's origin";
        EXPECT_GT(buttons[0]->LocalPosition().y, buttons[1]->LocalPosition().y) << "and reads from the top";
        EXPECT_EQ(buttons[2]->Find("Text")->GetComponent<Platform::TextMesh>()->text(), "ちがう");

        // Taken before the click, so the measured wait covers the whole way from tap to report.
        const double start = Platform::Time::time();
        buttons[static_cast<size_t>(c.tapped)]->GetComponent<ButtonEvent>()->Click();
        // Checked with no engine step in between: the block has to be in place by the time Click
        // returns, or a second tap in the same frame would get through.
        EXPECT_TRUE(TapBlocker::IsBlock());
        buttons[0]->GetComponent<ButtonEvent>()->Click();  // a second tap while the first is judged
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
        // The wait above ends with the first report. These extra steps give a second one time to
        // arrive; without them the count of one would hold even if the second tap were judged as
        // well.
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u) << "one answer reported";
        EXPECT_EQ(board.host.answers[0].type, c.type);
        EXPECT_EQ(board.host.answers[0].result->ChoiceIndex(), c.tapped);
        EXPECT_EQ(board.host.answers[0].result->SetupData().pictureRow, 7);
        // A lower limit with a little slack for frame timing: a wrong answer may come no sooner
        // than 1.45 seconds after the tap, a right one no sooner than 0.95.
        EXPECT_GE(board.host.answers[0].at - start, c.delay - 0.05f);
        // The block set by the tap must be lifted again, or the next question could not be
        // answered.
        EXPECT_FALSE(TapBlocker::IsBlock());
        // The forced correct result must point at the right index, 1. The forced incorrect one may
        // point at any other, so only the difference is checked.
        EXPECT_EQ(std::dynamic_pointer_cast<const ChoiceIndexResultData<NameQuestion>>(forced.ForceCorrectData())->ChoiceIndex(), 1);
        EXPECT_NE(std::dynamic_pointer_cast<const ChoiceIndexResultData<NameQuestion>>(forced.ForceIncorrectData())->ChoiceIndex(), 1);
        // Removes the tree while the engine and host in board still exist; both go at the end of
        // this loop pass.
        Platform::DestroyImmediate(root);
    }
}

// A picture with its name spelled out, one kana under a ○, and a column of kana buttons.
constexpr const char* kCore3 = R"({"name": "Core3", "components": [
    {"type": "CharacterFillControllerCore3", "m_spriteRenderer": {"node": "Picture", "component": "SpriteRenderer"},
     "m_characterTextSource": {"node": "Character", "component": "TextMesh"}, "m_circleText": {"node": "Circle"},
     "m_choiceButtonSource": {"node": "Choice", "component": "ChoiceButtonComponent"}}],
  "children": [
    {"name": "Picture", "position": [-4, 0, 0], "components": [{"type": "SpriteRenderer"}, {"type": "TweenSpriteCorrect"}]},
    {"name": "Character", "active": false, "components": [{"type": "TextMesh", "m_fontSize": 10}, {"type": "SetColorComponent"},
        {"type": "TweenSpriteCorrect"}, {"type": "TweenScaleOneShot0To1"}]},
    {"name": "Circle", "components": [{"type": "TextMesh", "m_text": "○", "m_fontSize": 10}]},
    {"name": "Choice", "active": false, "components": [{"type": "ChoiceButtonComponent"},
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [2, 1.4]}, {"type": "BoxCollider2D"},
        {"type": "ButtonEvent"}, {"type": "SetColorComponent"}, {"type": "TweenSpriteCorrect"}, {"type": "GetSizeComponent"}],
     "children": [
        {"name": "Text", "components": [{"type": "TextMesh", "m_fontSize": 6}, {"type": "SetTextComponent"}]},
        {"name": "Mark", "components": [{"type": "SpriteRenderer"}, {"type": "ComprehensionTestAnswerResultIcon"}]},
        {"name": "Checkmark", "components": [{"type": "SpriteRenderer"}, {"type": "TweenCheckmark"}]}]}]})";

// Runs the same set-up twice and taps the right kana once and the wrong one once, since the two
// ends differ in what stays on the screen.
TEST(CharacterFillControllerCore3, TheCircleStandsForTheHiddenKanaUntilTheRightOneIsTapped) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Board board;
        Platform::Node* root = Platform::Instantiate(*Platform::Template::Parse(kCore3, "core 3"));
        auto* core = root->GetComponent<CharacterFillControllerCore3>();
        const CommonSpriteMaster& picture = CommonSpriteMasterTable::All()[0];
        const std::vector<std::string>& kana = picture.GetNameCharacters(false);
        // The kana at index 1 is the one hidden below, so the name needs at least two.
        ASSERT_GE(kana.size(), 2u);
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus("hiragana_1", WorkType::MOJI, 1, false), &board.host, nullptr);
        // Picks a kana that differs from the hidden one: ぬ normally, め when ぬ itself is hidden.
        // Otherwise both buttons could carry the right kana.
        const std::string wrong = kana[1] == "ぬ" ? "め" : "ぬ";
        // The 0 is the index of the right choice among the buttons, and the later 1 is the
        // position of the hidden kana in the name.
        auto setup = core->SetupAsync(setupData, NameQuestion{3}, 0, picture, false, 1, {kana[1], wrong});
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        // The value is not needed, but the call is: it throws here if the set-up failed.
        setup.GetResult();
        EXPECT_EQ(board.host.titleText, "<style=em>○</style> に  はいる  <style=em>ひらがな</style>を  えらんでね");
        EXPECT_EQ(board.host.titleVoices, std::vector<std::string>{"comprehension_test_header/001_comprehension_test_header.ogg"});
        // A katakana name asks for katakana, in its own voice.
        EXPECT_EQ(CharacterFillControllerCore3::Title(true), "<style=em>○</style> に  はいる  <style=em>カタカナ</style>を  えらんでね");
        EXPECT_EQ(CharacterFillControllerCore3::TitleVoice(true), "comprehension_test_header/000_comprehension_test_header.ogg");
        std::vector<Platform::Node*> letters, buttons;
        // Sorts the children by exclusion. The inactive sources are skipped, children with a
        // button component are choices, and what is left beside the fixed Circle and Picture must
        // be the letters. A new active node in the template would be counted as a letter.
        for (int i = 0; i < root->ChildCount(); ++i) {
            Platform::Node* child = root->GetChild(i);
            if (!child->ActiveSelf()) continue;
            if (child->GetComponent<ChoiceButtonComponent>()) buttons.push_back(child);
            else if (child->Name() != "Circle" && child->Name() != "Picture") letters.push_back(child);
        }
        ASSERT_EQ(letters.size(), kana.size());
        Platform::Node* hidden = letters[1];
        // The hidden kana already holds its text and only its scale keeps it out of sight, so a
        // right tap has to scale it up, not fill it in.
        EXPECT_EQ(hidden->GetComponent<Platform::TextMesh>()->text(), kana[1]);
        EXPECT_EQ(hidden->LocalScale().x, 0.0f) << "the hidden kana waits at scale 0";
        EXPECT_EQ(root->Find("Circle")->LocalPosition(), hidden->LocalPosition()) << "the ○ stands in its place";

        buttons[right ? 0 : 1]->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
        EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(board.host.answers[0].result->ChoiceIndex(), right ? 0 : 1);
        // Read as soon as the answer is reported, with no further steps, so the swap of circle and
        // kana has to happen before the core reports.
        EXPECT_EQ(root->Find("Circle")->ActiveSelf(), !right) << "a wrong kana leaves the ○";
        // Compared with half size and not with the full scale, so the check does not depend on the
        // exact end value of the animation.
        EXPECT_EQ(hidden->LocalScale().x > 0.5f, right) << "and the hidden kana unseen";
        Platform::DestroyImmediate(root);
    }
}

// A row of captioned pictures (cores 2 and 4).
constexpr const char* kPictureRow = R"({"name": "Row", "components": [
    {"type": "CORE", "m_choiceButtonSource": {"node": "Choice", "component": "ChoiceButtonComponent"}, "m_layoutSpacing": 5.5}],
  "children": [
    {"name": "Choice", "active": false, "components": [{"type": "ChoiceButtonComponent"},
        {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [5, 5]}, {"type": "BoxCollider2D"},
        {"type": "ButtonEvent"}, {"type": "SetColorComponent"}, {"type": "SetAlphaComponent"}, {"type": "TweenSpriteCorrect"}],
     "children": [
        {"name": "Picture", "components": [{"type": "SpriteRenderer"}, {"type": "SetSpriteComponent"}]},
        {"name": "Text", "position": [0, -2, 0], "components": [{"type": "TextMesh", "m_fontSize": 6}, {"type": "SetTextComponent"}, {"type": "CharTweenScale"},
           {"type": "CharTweenerJump"}]},
        {"name": "Mark", "components": [{"type": "SpriteRenderer"}, {"type": "ComprehensionTestAnswerResultIcon"}]},
        {"name": "Checkmark", "components": [{"type": "SpriteRenderer"}, {"type": "TweenCheckmark"}]}]}]})";

// Returns the active choice buttons in child order, which the tests use as the choice index. The
// inactive source button is left out. Call it after the set-up, since the copies do not exist
// before.
std::vector<Platform::Node*> Buttons(Platform::Node* root) {
    std::vector<Platform::Node*> buttons;
    for (int i = 0; i < root->ChildCount(); ++i)
        if (root->GetChild(i)->ActiveSelf() && root->GetChild(i)->GetComponent<ChoiceButtonComponent>()) buttons.push_back(root->GetChild(i));
    return buttons;
}

TEST(CharacterFillControllerCore4, ARightTapWritesTheWholeNameAWrongOneKeepsTheGap) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Board board;
        std::string json = kPictureRow;
        // The row template is shared, so the core's type is put in here. The search is
        // case-sensitive and replaces the first CORE, which is the component type; 4 is the length
        // of that word.
        json.replace(json.find("CORE"), 4, "CharacterFillControllerCore4");
        Platform::Node* root = Platform::Instantiate(*Platform::Template::Parse(json, "core 4"));
        auto* core = root->GetComponent<CharacterFillControllerCore4>();
        const CommonSpriteMaster& a = CommonSpriteMasterTable::All()[0];
        const CommonSpriteMaster& b = CommonSpriteMasterTable::All()[1];
        // Put in before the set-up, so that any title written by the core would replace it and
        // show.
        board.host.titleText = "the caller's";
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus("hiragana_1", WorkType::MOJI, 1, false), &board.host, nullptr);
        // Picture b at index 1 is the right one. Each caption is a ○ in front of the full name:
        // for a name such as いぬ it would read ○いぬ. A right tap must leave いぬ, so the caption is
        // rewritten as a whole; putting the first kana in place of the ○ would give いいぬ.
        auto setup = core->SetupAsync(setupData, NameQuestion{}, 1, b, {&a, &b}, {"○" + a.GetName(false), "○" + b.GetName(false)}, {0, 0}, false);
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        EXPECT_EQ(board.host.titleText, "the caller's") << "core 4 sets no title";
        const std::vector<Platform::Node*> buttons = Buttons(root);
        ASSERT_EQ(buttons.size(), 2u);
        // The template's m_layoutSpacing is the distance between button centres. If it were a gap
        // added to the 5 wide faces, the difference would be 10.5.
        EXPECT_NEAR(buttons[1]->LocalPosition().x - buttons[0]->LocalPosition().x, 5.5f, 1e-4);
        EXPECT_NE(buttons[0]->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
        const int tapped = right ? 1 : 0;
        buttons[static_cast<size_t>(tapped)]->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
        EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        // Read from the tapped button, so a wrong tap is checked on picture a, whose caption must
        // keep its ○.
        const std::string caption = buttons[static_cast<size_t>(tapped)]->Find("Text")->GetComponent<Platform::TextMesh>()->text();
        EXPECT_EQ(caption, right ? b.GetName(false) : "○" + a.GetName(false));
        Platform::DestroyImmediate(root);
    }
}

// Both captions are the same text and index 0 is the right one, so a core that compared captions
// would accept the tap on index 1.
TEST(CharacterFillControllerCore2, TheRightlyWrittenCaptionIsRightWhateverItSays) {
    Board board;
    std::string json = kPictureRow;
    json.replace(json.find("CORE"), 4, "CharacterFillControllerCore2");
    Platform::Node* root = Platform::Instantiate(*Platform::Template::Parse(json, "core 2"));
    auto* core = root->GetComponent<CharacterFillControllerCore2>();
    const CommonSpriteMaster& a = CommonSpriteMasterTable::All()[0];
    const CommonSpriteMaster& b = CommonSpriteMasterTable::All()[1];
    ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus("hiragana_1", WorkType::MOJI, 1, false), &board.host, nullptr);
    auto setup = core->SetupAsync(setupData, NameQuestion{}, 0, std::vector<const CommonSpriteMaster*>{&a, &b}, {"おなじ", "おなじ"});
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    setup.GetResult();
    EXPECT_EQ(board.host.titleText, "<style=em>なまえ</style>が  <style=em>ただしい</style>  ものは  <style=em>どちら</style>  かな");
    EXPECT_EQ(board.host.titleVoices, std::vector<std::string>{"comprehension_test_header/002_comprehension_test_header.ogg"});
    Buttons(root)[1]->GetComponent<ButtonEvent>()->Click();
    ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
    EXPECT_EQ(board.host.answers[0].type, R::INCORRECT) << "judged by index, not by caption";
    EXPECT_EQ(board.host.answers[0].result->ChoiceIndex(), 1);
    Platform::DestroyImmediate(root);
}

TEST(CharacterFillControllerCore5, TheNameShowsAnAquaCircleInItsGapAndTheWriteCoreTakesTheRest) {
    Board board;
    Platform::Node* root = Platform::Instantiate(*Platform::Template::Parse(R"({"name": "Core5", "components": [
        {"type": "CharacterFillControllerCore5", "m_spriteRenderer": {"node": "Picture", "component": "SpriteRenderer"},
         "m_writeSentenceText": {"node": "Sentence", "component": "WriteSentenceText"}}],
      "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer"}]},
        {"name": "Sentence", "components": [{"type": "TextMesh", "m_fontSize": 8}, {"type": "CharTweenScale"}, {"type": "CharTweenSpriteCorrect"},
           {"type": "WriteSentenceText"}]}]})", "core 5"));
    auto* core = root->GetComponent<CharacterFillControllerCore5>();
    const CommonSpriteMaster& picture = CommonSpriteMasterTable::All()[0];
    ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus("hiragana_5", WorkType::MOJI, 1, false), &board.host, nullptr);
    // Two candidates allow the right indices 0 and 1, so 2 is the first one out of range.
    auto badIndex = core->SetupAsync(setupData, NameQuestion{}, 2, picture, false, 0, {"あ", "お"});
    ASSERT_TRUE(board.engine.RunUntil([&] { return badIndex.IsCompleted(); }, 1000));
    // The call to SetupAsync itself does not throw. The failure is held in the task and comes out
    // of GetResult, so the engine has to run the task to its end first.
    EXPECT_THROW(badIndex.GetResult(), Platform::ArgumentOutOfRangeException) << "a right index outside the candidates";
    // The right index is valid this time, so the failure can only come from the gap position, 99,
    // which lies far beyond the name.
    auto badGap = core->SetupAsync(setupData, NameQuestion{}, 0, picture, false, 99, {"あ", "お"});
    ASSERT_TRUE(board.engine.RunUntil([&] { return badGap.IsCompleted(); }, 1000));
    EXPECT_THROW(badGap.GetResult(), Platform::ArgumentOutOfRangeException) << "a gap outside the name fails the set-up";

    // Without its write core the set-up fails after the screen is prepared: the name and title are up.
    auto setup = core->SetupAsync(setupData, NameQuestion{}, 0, picture, false, 0, {"あ", "お"});
    // The same core is used again after two failed set-ups, so those must not keep a later one
    // from preparing the screen.
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    EXPECT_THROW(setup.GetResult(), Platform::NullReferenceException);
    const std::string sentence = root->Find("Sentence")->GetComponent<Platform::TextMesh>()->text();
    // The gap is at position 0, so the text has to begin with the circle's markup, which is what a
    // find result of 0 means.
    EXPECT_EQ(sentence.find(SentenceLevel5Utils::AquaCircle()), 0u) << sentence;
    // The second kana is not in the gap and must still be readable in the sentence.
    EXPECT_NE(sentence.find(picture.GetNameCharacters(false)[1]), std::string::npos);
    // Compared with the write core's own default for the same candidates, so the expected wording
    // is not repeated here.
    EXPECT_EQ(board.host.titleText, WriteFillControllerCore1::DefaultTitleText({"あ", "お"}));
    EXPECT_NE(root->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
    Platform::DestroyImmediate(root);
}

}  // namespace
}  // namespace MyProject

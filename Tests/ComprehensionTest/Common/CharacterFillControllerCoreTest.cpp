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
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

struct NameQuestion {
    int pictureRow = 0;
};

class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    Platform::Task<> Answer(R type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, std::dynamic_pointer_cast<const ChoiceIndexResultData<NameQuestion>>(result), Platform::Time::time()});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    struct Reported {
        R type;
        std::shared_ptr<const ChoiceIndexResultData<NameQuestion>> result;
        float at;
    };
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

struct Board {
    Board() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        owner = Platform::Node::Create("Owner");
        owner->AddComponent<Platform::SpriteRenderer>();
        auto init = AssetBundleManager::InitializeAsync(owner->GetComponent<Platform::SpriteRenderer>());
        engine.RunUntil([&] { return init.IsCompleted(); }, 100'000);
        init.GetResult();
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
};

TEST(CharacterFillControllerCore1, OnlyTheNameAtTheRightIndexIsRightAndTheWrongOneIsReportedLater) {
    struct Case {
        int tapped;
        R type;
        float delay;
    };
    for (const Case c : {Case{1, R::CORRECT, 1.0f}, Case{2, R::INCORRECT, 1.5f}, Case{0, R::INCORRECT, 1.5f}}) {
        SCOPED_TRACE(c.tapped);
        Board board;
        Platform::Node* root = Platform::Instantiate(*Platform::Template::Parse(kCore1, "core 1"));
        auto* core = root->GetComponent<CharacterFillControllerCore1>();
        const CommonSpriteMaster& dog = CommonSpriteMasterTable::All()[0];
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus("hiragana_1", WorkType::MOJI, 4, false), &board.host, nullptr);
        // The same caption twice: only the one at the right index counts.
        auto setup = core->SetupAsync(setupData, NameQuestion{7}, 1, {dog.GetName(false), dog.GetName(false), "ちがう"}, dog);
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
        EXPECT_EQ(board.host.titleText, CharacterFillControllerCore1::TITLE);
        EXPECT_NE(root->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
        std::vector<Platform::Node*> buttons;
        for (int i = 0; i < root->ChildCount(); ++i)
            if (root->GetChild(i)->ActiveSelf() && root->GetChild(i)->GetComponent<ChoiceButtonComponent>()) buttons.push_back(root->GetChild(i));
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_FLOAT_EQ(buttons[2]->LocalPosition().y, 0.0f) << "the column stands on the core's origin";
        EXPECT_GT(buttons[0]->LocalPosition().y, buttons[1]->LocalPosition().y) << "and reads from the top";
        EXPECT_EQ(buttons[2]->Find("Text")->GetComponent<Platform::TextMesh>()->text(), "ちがう");

        const float start = Platform::Time::time();
        buttons[static_cast<size_t>(c.tapped)]->GetComponent<ButtonEvent>()->Click();
        EXPECT_TRUE(TapBlocker::IsBlock());
        buttons[0]->GetComponent<ButtonEvent>()->Click();  // a second tap while the first is judged
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 600));
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u) << "one answer reported";
        EXPECT_EQ(board.host.answers[0].type, c.type);
        EXPECT_EQ(board.host.answers[0].result->ChoiceIndex(), c.tapped);
        EXPECT_EQ(board.host.answers[0].result->SetupData().pictureRow, 7);
        EXPECT_GE(board.host.answers[0].at - start, c.delay - 0.05f);
        EXPECT_FALSE(TapBlocker::IsBlock());
        EXPECT_EQ(std::dynamic_pointer_cast<const ChoiceIndexResultData<NameQuestion>>(forced.ForceCorrectData())->ChoiceIndex(), 1);
        EXPECT_NE(std::dynamic_pointer_cast<const ChoiceIndexResultData<NameQuestion>>(forced.ForceIncorrectData())->ChoiceIndex(), 1);
        Platform::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace MyProject

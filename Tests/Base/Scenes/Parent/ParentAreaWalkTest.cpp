// The parent area played from the title with taps only: the gate, the hub, adding a child, the child's
// detail page and deleting a child, each scene from its shipped file (the detail page stands in).
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/PlayerSettingScene.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/EventSystem.h"
#include "Tests/Base/Scenes/Parent/ParentHubTestSupport.h"
#include "Tests/Base/Scripts/UI/ParentalGate/ParentalGateTestSupport.h"

namespace MyProject {
namespace {

constexpr const char* kGate = "FrontCanvas/Dialogs/ParentalGateDialog/NormalParentalGateDialog";

class ParentAreaWalkTest : public ParentHubTest::ParentHubFixture {
protected:
    void SetUp() override {
        ParentHubFixture::SetUp();
        app.UseSceneFile("TitleScene");
        app.UseSceneFile("PlayerSettingScene");
    }
    bool GateShown() const { return app.Shown(kGate); }
    // The answer button with the product of the question, or one without it.
    Platform::Node* GateAnswer(bool right) {
        auto* gate = app.Find(kGate)->GetComponent<NormalParentalGateDialog>();
        const auto numbers = ParentalGateTest::NumbersIn(app.Find(std::string(kGate) + "/Window/Examination")->GetComponent<Platform::Text>()->text());
        const int product = numbers.at(0) * numbers.at(1);
        for (const auto& ref : *gate->AnswerButtons()->Elements())
            if ((std::stoi(ref->NumberText()->text()) == product) == right) return ref->GetNode();
        return nullptr;
    }
    // The gate takes a hold once its question voice has started, on the wall clock: the finger holds
    // again until the answer is taken.
    void AnswerGate(bool right) {
        ASSERT_TRUE(app.StepUntil([&] { return GateShown(); }, 300)) << "the gate comes first";
        app.Step(30);
        // Held weakly: a right answer takes the title, and the button with it, away.
        Platform::Ref<Platform::Node> answer(GateAnswer(right));
        ASSERT_TRUE(answer);
        int frame = 0;
        ASSERT_TRUE(app.StepUntil(
            [&] {
                if (frame++ % 80 == 0 && answer && answer->ActiveInHierarchy()) Platform::UITestInput::Hold(answer.Get(), 64);
                return right ? Hub() != nullptr : !GateShown();
            },
            200000));
    }
    int EventSystems() const {
        int count = 0;
        for (Platform::Node* root : app.engine->Scenes().GetActiveScene()->GetRootNodes())
            count += static_cast<int>(root->GetComponentsInChildren<Platform::EventSystem>(true).size());
        return count;
    }
    void CloseMessageSaying(const Sorvel::TextId& text) {
        ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }, 600));
        EXPECT_EQ(app.LastMessage(), text.Value());
        app.CloseMessage();
    }
};

TEST_F(ParentAreaWalkTest, FromTheTitleThroughTheGateToAddingAndDeletingAChild) {
    app.layer->AddChild("はな");
    SceneBaseLoader::Load(std::make_shared<TitleSceneData>());
    ASSERT_TRUE(app.StepUntil([&] { return app.Shown("FrontCanvas/ParentPageButton"); }, 3000));
    app.Step(60);

    app.Tap("FrontCanvas/ParentPageButton");
    ASSERT_NO_FATAL_FAILURE(AnswerGate(false));
    app.Step(60);
    EXPECT_FALSE(Hub()) << "a wrong answer stays on the title";
    EXPECT_TRUE(app.Shown("FrontCanvas/ParentPageButton"));

    app.Tap("FrontCanvas/ParentPageButton");
    ASSERT_NO_FATAL_FAILURE(AnswerGate(true));
    WaitForHub();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "+"}));
    EXPECT_EQ(EventSystems(), 1) << "the title's event system carries on and the hub's own is gone";
    EXPECT_EQ(app.analytics->Count("open_parent"), 1);
    Shot("parental-scene.png");

    TapCell("+");
    ASSERT_TRUE(app.StepUntil([&] { return app.Shown("Canvas/Page/CreateHeading"); }, 600));
    app.Step(30);
    Type("Canvas/Page/NameField", "けん");
    auto* icons = app.Find("Canvas/Page/Icons")->GetComponent<PlayerIconButtonArray>();
    Platform::UITestInput::Tap((*icons->Elements())[4]->GetNode());
    app.Step(3);
    app.Tap("Canvas/Page/CreateButton");
    ASSERT_NO_FATAL_FAILURE(CloseMessageSaying(TextIds::PLAYER_SETTING_SUCCESS_PLAYER_CREATE()));
    WaitForHub();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "けん", "+"})) << "the hub lists the new child";

    TapCell("けん");
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }, 600));
    const auto detail = app.playerDetailRecords.back();
    ASSERT_TRUE(detail->PlayerData);
    EXPECT_EQ(detail->PlayerData->Name(), "けん");
    EXPECT_EQ(detail->PlayerDatas.size(), 2u);
    ASSERT_TRUE(detail->OnBack);

    // The detail page's edit button, as that page opens the profile.
    MyProject::PlayerSettingScene::LoadWithFade(std::make_shared<PlayerSettingSceneData>(
        PlayerSettingSceneData::CreateToSettingScene(detail->UserData, detail->PlayerDatas, detail->PlayerData, detail->OnBack)));
    ASSERT_TRUE(app.StepUntil([&] { return app.Shown("Canvas/Page/DeleteButton"); }, 600));
    app.Step(30);
    app.Tap("Canvas/Page/DeleteButton");
    Answer(true);
    Type("Canvas/DeletePlayerCheckDialog/Window/NameField", "けん");
    app.Tap("Canvas/DeletePlayerCheckDialog/Window/DeleteButton");
    ASSERT_NO_FATAL_FAILURE(CloseMessageSaying(TextIds::PLAYER_SETTING_SUCCESS_DELETE_PLAYER()));
    WaitForHub();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "+"}));

    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return app.Shown("FrontCanvas/ParentPageButton"); }, 3000)) << "the hub after a deletion leads to the title";
    EXPECT_EQ(Children().size(), 1u);
}

}  // namespace
}  // namespace MyProject

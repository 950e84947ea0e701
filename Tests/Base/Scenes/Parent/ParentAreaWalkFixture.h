#pragma once
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/PlayerSettingScene.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/Parent/ParentHubTestSupport.h"
#include "Tests/Base/Scripts/UI/ParentalGate/ParentalGateTestSupport.h"

namespace MyProject::ParentHubTest {

// The parent area entered from the title's parent button, with the title's and the profile's scene files.
// The walks share their steps here, so a change to the gate or the profile's deletion is made once.
class ParentAreaWalkFixture : public ParentHubFixture {
protected:
    static constexpr const char* kGate = "FrontCanvas/Dialogs/ParentalGateDialog/NormalParentalGateDialog";

    void SetUp() override {
        ParentHubFixture::SetUp();
        app.UseSceneFile("TitleScene");
        app.UseSceneFile("PlayerSettingScene");
    }
    // Opens the title and waits until its parent button takes taps.
    void OpenTitle() {
        SceneBaseLoader::Load(std::make_shared<TitleSceneData>());
        ASSERT_TRUE(app.StepUntil([&] { return app.Shown("FrontCanvas/ParentPageButton"); }, 3000));
        app.Step(60);
    }
    bool GateShown() const { return app.Shown(kGate); }
    // The answer button with the product of the question, or one without it.
    Platform::Node* GateAnswer(bool right) {
        auto* gate = app.Find(kGate)->GetComponent<NormalParentalGateDialog>();
        const auto numbers = ParentalGateTest::NumbersIn(gate->Examination()->GetNode()->GetComponent<Platform::Text>()->text());
        const int product = numbers.at(0) * numbers.at(1);
        for (const auto& ref : *gate->AnswerButtons()->Elements())
            if ((std::stoi(ref->NumberText()->text()) == product) == right) return ref->GetNode();
        return nullptr;
    }
    // The gate takes a hold once its question voice has started, on the wall clock: the finger holds
    // again until the answer is taken, on the question shown at each hold (right: all of them in turn).
    void AnswerGate(bool right) {
        ASSERT_TRUE(app.StepUntil([&] { return GateShown(); }, 300)) << "the gate comes first";
        app.Step(30);
        int frame = 0;
        ASSERT_TRUE(app.StepUntil(
            [&] {
                if (frame++ % 80 == 0 && GateShown())
                    if (Platform::Node* answer = GateAnswer(right); answer && answer->ActiveInHierarchy()) Platform::UITestInput::Hold(answer, 64);
                return right ? Hub() != nullptr : !GateShown();
            },
            200000));
    }
    // From the title on screen: the parent button and the right answer, until the hub takes taps.
    void EnterHubFromTitle() {
        app.Tap("FrontCanvas/ParentPageButton");
        ASSERT_NO_FATAL_FAILURE(AnswerGate(true));
        WaitForHub();
    }
    // The title, a wrong answer that keeps it, then the parent button again and the right answer.
    void EnterHubPastAWrongAnswer() {
        ASSERT_NO_FATAL_FAILURE(OpenTitle());
        app.Tap("FrontCanvas/ParentPageButton");
        ASSERT_NO_FATAL_FAILURE(AnswerGate(false));
        app.Step(60);
        EXPECT_FALSE(Hub()) << "a wrong answer stays on the title";
        ASSERT_TRUE(app.Shown("FrontCanvas/ParentPageButton"));
        // The gates stay shut for a while after a wrong answer: the parent waits it out.
        const double wait = ParentalGateLock::RemainingSeconds();
        EXPECT_GT(wait, 0.0);
        ParentalGateLock::Clock() = [wait] { return wait + Platform::Time::realtimeSinceStartup(); };
        ASSERT_NO_FATAL_FAILURE(EnterHubFromTitle());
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
    // On the hub: the add cell, the name and the fifth avatar, then Create; back on the hub with it listed.
    void AddChild(const std::string& name) {
        TapCell("+");
        ASSERT_TRUE(app.StepUntil([&] { return app.Shown("Canvas/Page/CreateHeading"); }, 600));
        app.Step(30);
        Type("Canvas/Page/NameField", name);
        auto* icons = app.Find("Canvas/Page/Icons")->GetComponent<PlayerIconButtonArray>();
        Platform::UITestInput::Tap((*icons->Elements())[4]->GetNode());
        app.Step(3);
        app.Tap("Canvas/Page/CreateButton");
        ASSERT_NO_FATAL_FAILURE(CloseMessageSaying(TextIds::PLAYER_SETTING_SUCCESS_PLAYER_CREATE()));
        WaitForHub();
    }
    // On the child's profile: Delete, yes, the child's name typed into the check, Delete; ends on the hub.
    void DeleteOnProfile(const std::string& name) {
        ASSERT_TRUE(app.StepUntil([&] { return app.Shown("Canvas/Page/DeleteButton"); }, 600));
        app.Step(30);
        app.Tap("Canvas/Page/DeleteButton");
        Answer(true);
        Type("Canvas/DeletePlayerCheckDialog/Window/NameField", name);
        app.Tap("Canvas/DeletePlayerCheckDialog/Window/DeleteButton");
        ASSERT_NO_FATAL_FAILURE(CloseMessageSaying(TextIds::PLAYER_SETTING_SUCCESS_DELETE_PLAYER()));
        WaitForHub();
    }
};

}  // namespace MyProject::ParentHubTest

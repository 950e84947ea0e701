#pragma once
#include <memory>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/ComprehensionTest/Common/HostedQuestion.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"

namespace MyProject::ComprehensionTestSupport {

// The first catalogued level of the family (id prefix) whose controller template is templateName; nullptr when none.
inline const ComprehensionTestMaster* LevelWithTemplate(const std::string& prefix, const std::string& templateName) {
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(prefix, 0) == 0 && level.TemplateName() == templateName) return &level;
    return nullptr;
}

// A shipped level's question screen set up on a host that keeps the title and the answers. Controller shows its buttons
// (Buttons(), in choice order).
template <class Controller>
struct ChoiceLevelScreen {
    ChoiceLevelScreen(const std::string& prefix, const std::string& templateName) {
        StartQuestionBundles(engine, owner);
        const ComprehensionTestMaster* level = LevelWithTemplate(prefix, templateName);
        if (!level) return;
        question = std::make_unique<HostedQuestion>(
            engine, owner->GetComponent<Platform::Component>(),
            ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(level->ComprehensionTestId(), WorkType::KAZU, 1, false), &host, nullptr),
            100'000);
        root = question->root;
        controller = root ? root->GetComponent<Controller>() : nullptr;
        if (controller && question->forced) forced = *question->forced;
    }
    ~ChoiceLevelScreen() {
        if (root) Platform::DestroyImmediate(root);
    }
    // Taps choice index, then other while the first is judged; the scene's one answer and its choice index.
    std::pair<ComprehensionTestAnswerResultType, int> Answer(int index, int other) {
        controller->Buttons().at(static_cast<size_t>(index))->GetNode()->template GetComponent<ButtonEvent>()->Click();
        EXPECT_TRUE(TapBlocker::IsBlock());
        controller->Buttons().at(static_cast<size_t>(other))->GetNode()->template GetComponent<ButtonEvent>()->Click();
        engine.RunUntil([&] { return !host.answers.empty(); }, 200'000);
        engine.Step(120);
        EXPECT_EQ(host.answers.size(), 1u) << "one answer per question";
        EXPECT_FALSE(TapBlocker::IsBlock());
        if (host.answers.empty()) return {ComprehensionTestAnswerResultType::NONE, -2};
        const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(host.answers[0].second);
        return {host.answers[0].first, data ? data->ChoiceIndex() : -2};
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    CharacterFillTests::Host host;
    // The question's level host; root is this screen's.
    std::unique_ptr<HostedQuestion> question;
    Platform::Node* root = nullptr;
    Controller* controller = nullptr;
    ComprehensionTestWorkPatternSetupReturnData forced;
};

}  // namespace MyProject::ComprehensionTestSupport

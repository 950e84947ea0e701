/*
 * Runs a task with a right clock beside a wrongly drawn one, which the task number picks from a
 * list. SetupAsync checks its input, shows only the chosen wrong clock, puts the two clocks at
 * shuffled places and gives both the same face. A tap goes to AnswerAsync, which accepts only the
 * button that m_correctClockButton refers to.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic3Controller.h"

#include <algorithm>
#include <string>
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasicAnswer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockBasic3::ClockButton, ClockBasic3ClockButton);
PLATFORM_REGISTER_COMPONENT(ClockBasic3Controller, ClockBasic3Controller);

void ClockBasic3::ClockButton::Setup(const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick) {
    m_spriteRenderer->SetSprite(sprite);
    m_button->SetOnClick(std::move(onClick));
    m_clockNumbers->Setup();
}

struct ClockBasic3Controller::AnswerContext {
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> ClockBasic3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int taskNumber = setupData.TaskNumber();
    // Both checks come before the first await and before any node is changed, so a bad task number
    // or too few places leaves the clocks as they were. Task number 1 stands for index 0.
    if (taskNumber < 1 || taskNumber > static_cast<int>(m_incorrectClockButtons.size()))
        throw Platform::ArgumentOutOfRangeException("no wrong clock for task number " + std::to_string(taskNumber));
    if (m_localPositions.size() < 2) throw Platform::InvalidOperationException("two places are needed for the clocks");
    auto context = std::make_shared<AnswerContext>();
    context->scene = setupData.WorkMixScene();
    ClockBasic3::ClockButton* wrong = m_incorrectClockButtons[static_cast<size_t>(taskNumber - 1)].Get();
    // Shuffling the places decides which side the right clock is on. With more than two places,
    // the first two after the shuffle are used.
    const std::vector<glm::vec2> positions = Sorvel::EnumerableExtensionMethods::ShuffleSafe(m_localPositions);
    const auto faces = co_await ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 1, 1);

    // All wrong clocks are hidden before the chosen one is shown, so the result does not depend on
    // which were active before.
    for (const auto& clock : m_incorrectClockButtons) clock->GetNode()->SetActive(false);
    wrong->GetNode()->SetActive(true);
    std::vector<ClockBasic3::ClockButton*> shown{m_correctClockButton.Get(), wrong};
    for (size_t i = 0; i < shown.size(); ++i) {
        ClockBasic3::ClockButton* clock = shown[i];
        Platform::Node* node = clock->GetNode();
        // Only x and y come from the chosen place; the node keeps its own depth.
        node->SetLocalPosition({positions[i].x, positions[i].y, node->LocalPosition().z});
        clock->Setup(faces.at(0), [this, context, clock] { AnswerAsync(context, clock).Forget(); });
    }
    setupData.SetRowTitle({});
    // Until now the right clock has always been first in the list, so the entrance order could
    // give the answer away. Sorting by x makes it run from left to right, and has to follow the
    // placing above because it reads the new positions.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x; });
    TweenSequenceInExtensionMethods::TweenSequenceIn(shown);
}

// The tap block lasts until the answer is finished, so taps cannot overlap. The button is compared
// by address with the right clock, which works wherever the shuffle has put it.
Platform::Task<> ClockBasic3Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, ClockBasic3::ClockButton* button) {
    auto block = TapBlocker::Block("ClockBasic3.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    co_await ClockBasicAnswer::FinishAsync(this, *context->scene, button == m_correctClockButton.Get(), button, button);
}

}  // namespace MyProject

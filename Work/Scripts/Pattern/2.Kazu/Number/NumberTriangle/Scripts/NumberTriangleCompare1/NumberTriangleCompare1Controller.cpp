/*
 * Runs the screen where the child taps the board with more triangles. SetupAsync draws the counts
 * and the boards, remembers which is larger and ties button i to board i; a tap then starts
 * AnswerAsync, which compares the index and either reports a miss or plays the right-answer run.
 * Setup has to come first, since it fills in the scene, the counts and the larger index that the
 * answer reads.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTriangleCompare1/NumberTriangleCompare1Controller.h"

#include <functional>
#include <optional>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleCompare.h"

namespace MyProject::NumberTriangle::NumberTriangleCompare1 {

PLATFORM_REGISTER_COMPONENT(NumberTriangleCompare1Controller, NumberTriangleCompare1Controller);

Platform::Task<> NumberTriangleCompare1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // The loop below uses one index for both lists, so a shorter board list would be read past its
    // end.
    if (m_buttons.size() != m_boards.size()) throw Platform::InvalidOperationException("a triangle compare screen needs a button per board");
    m_counts = TriangleCompare::DrawDifferent(TriangleCompare::TaskRow(setupData, m_textAssetsSetting));
    m_larger = TriangleCompare::Draw(setupData, m_counts, m_boards, m_textAssetsSetting, m_colorTypes);
    std::vector<Board*> boards;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ButtonEvent* button = m_buttons[i].Get();
        const int index = static_cast<int>(i);
        // A click handler cannot await, so the answer coroutine is started and let go with Forget.
        // index and button are captured by copy, as both locals end with each pass of the loop.
        button->SetOnClick([this, index, button] { AnswerAsync(index, button).Forget(); });
        boards.push_back(m_boards[i].Get());
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(boards);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberTriangleCompare1Controller::AnswerAsync(int index, ButtonEvent* button) {
    // Held in a named local, which lives in the coroutine frame through the awaits until the
    // answer ends; a temporary would be gone after this line.
    auto block = TapBlocker::Block("NumberTriangleCompare1.Answer");
    IWorkMixScene& scene = *m_scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    const bool isCorrect = index == m_larger;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    // Named before the await: a capturing temporary inside it is destroyed twice by the compiler.
    std::function<Platform::Task<>()> animate = [boards = m_boards, larger = m_larger] { return TriangleCompare::PlayCorrectAsync(boards, larger); };
    // With counts {4, 7} and m_larger = 1 this is 7. PlayCorrectAsync keeps both boards from
    // speaking, so the number is not said twice.
    const std::optional<int> spoken = m_counts[static_cast<size_t>(m_larger)];
    // The closure owns copies of the board list and the index, so the boards' animations read
    // nothing from this controller.
    co_await TriangleAnswer::PlayRightAsync(this, button, scene, std::move(animate), spoken);
}

}  // namespace MyProject::NumberTriangle::NumberTriangleCompare1

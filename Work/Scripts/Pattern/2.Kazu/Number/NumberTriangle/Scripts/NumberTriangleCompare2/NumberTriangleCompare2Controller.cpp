/*
 * Asks whether two shapes have the same number of triangles and judges the tap on one of two
 * buttons. SetupAsync picks the task row, draws the pair of counts and derives m_isSame from it;
 * the buttons then hand AnswerAsync a verdict rather than a choice. m_counts, m_isSame and
 * m_larger carry the round from setup to answer, so SetupAsync has to run before a tap can be
 * judged.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTriangleCompare2/NumberTriangleCompare2Controller.h"

#include <functional>
#include <optional>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTriangleCompare1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleCompare.h"

namespace MyProject::NumberTriangle::NumberTriangleCompare2 {

PLATFORM_REGISTER_COMPONENT(NumberTriangleCompare2Controller, NumberTriangleCompare2Controller);

Platform::Task<> NumberTriangleCompare2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const WorkNumberTriangleCompare1Master& task = TriangleCompare::TaskRow(setupData, m_textAssetsSetting);
    // The coin keeps equal pairs frequent however long the row's list is: with 4, 6 and 9 in it,
    // two independent picks would match only one time in three.
    if (Sorvel::RandomUtils::FalseOrTrue()) {
        const int count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.TriangleCounts());
        m_counts = {count, count};
    } else {
        m_counts = TriangleCompare::DrawDifferent(task);
    }
    // Judged by the counts drawn, so a row holding one count twice cannot make a "different" pair right.
    m_isSame = m_counts[0] == m_counts[1];
    m_larger = TriangleCompare::Draw(setupData, m_counts, m_boards, m_textAssetsSetting, m_colorTypes);
    // Both verdicts are read from m_isSame at the moment of the tap and one negates the other, so
    // exactly one button is right: with {6, 6} this one passes true and the other false.
    m_sameButton->SetOnClick([this] { AnswerAsync(m_isSame, VoiceType::SAME, m_sameButton.Get()).Forget(); });
    m_differentButton->SetOnClick([this] { AnswerAsync(!m_isSame, VoiceType::DIFFERENT, m_differentButton.Get()).Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{m_sameButton.Get(), m_differentButton.Get()});
    setupData.SetRowTitle({});
    co_return;
}

// A wrong tap ends at Miss and leaves the round's values as they are, so the next tap is judged
// alike. A right one goes on to the right-answer sequence; block is a local of the coroutine, so
// it lasts through that await.
Platform::Task<> NumberTriangleCompare2Controller::AnswerAsync(bool isCorrect, VoiceType voiceType, const Platform::Component* button) {
    auto block = TapBlocker::Block("NumberTriangleCompare2.Answer");
    IWorkMixScene& scene = *m_scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceTypeExtensionMethods::Play(voiceType, this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    for (const auto& node : m_tweenSpriteCorrects)
        if (node) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(node.Get(), isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    // Named before the await: a capturing temporary inside it is destroyed twice by the compiler.
    std::function<Platform::Task<>()> animate = [boards = m_boards, larger = m_larger] { return TriangleCompare::PlayCorrectAsync(boards, larger); };
    // One number can only stand for an equal pair: {6, 6} passes 6, while {4, 9} passes nothing.
    const std::optional<int> spoken = m_isSame ? std::optional<int>(m_counts[0]) : std::nullopt;
    co_await TriangleAnswer::PlayRightAsync(this, button, scene, std::move(animate), spoken);
}

}  // namespace MyProject::NumberTriangle::NumberTriangleCompare2

/*
 * Runs a task in which two pictures of a pair stand side by side and one of two buttons names how
 * they differ. SetupAsync clones the nodes, waits for the pair, then fills pictures, button texts
 * and click handlers. A tap enters AnswerAsync, which reads the m_kinds, m_correctIndex and
 * m_pictures that setup left behind, so the handlers are attached after those are filled. Position
 * i means the same choice in m_buttons, in m_kinds and in the names.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/SelectDifferentType1/SelectDifferentType1Controller.h"

#include <algorithm>
#include <functional>
#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Text/TextBase.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/OddOneAnswer.h"

namespace MyProject::SelectDifferentType {

PLATFORM_REGISTER_COMPONENT(SelectDifferentType1Controller, SelectDifferentType1Controller);

Platform::Task<> SelectDifferentType1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_voicePlayer = WorkVoicePlayer::Create(this, data.WorkMixScene());
    m_pictures = CloneExtensionMethods::Clone(m_spriteTransformSource.Get(), 2, m_layoutSpacing);
    m_buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), 2);
    // The component can be destroyed while a coroutine is suspended. This reference turns false
    // then, and it is tested after the await before a member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    const Pair pair = co_await DrawPairAsync(data);
    if (!alive) co_return;

    // The pair's own kind and one other, in random order.
    const DifferentType kind = pair.pattern->GetDifferentType();
    m_kinds = Sorvel::EnumerableExtensionMethods::RandomElements2(DifferentTypeExtensionMethods::AllWithoutNone, kind, 2);
    // Position of the pair's own kind among the two buttons: 0 if it was drawn first, 1 if second.
    // AnswerAsync compares the tapped index with it, so m_kinds must keep its order from here on.
    m_correctIndex = static_cast<int>(std::find(m_kinds.begin(), m_kinds.end(), kind) - m_kinds.begin());
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        // Picture i takes sprite i of the pair; at() throws if the pair brought fewer sprites than
        // there are pictures.
        SpriteRendererExtensionMethods::SetSpriteAndScale2(m_pictures[i], pair.sprites.at(i));
        m_pictures[i]->SetMaterial(pair.material);
    }
    const std::vector<std::string> names = DifferentTypeExtensionMethods::GetNames(m_kinds);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        Platform::Node* button = m_buttons[i]->GetNode();
        button->GetComponentInChildren<Platform::TextBase>(true)->SetText(names.at(i));
        // The index is captured by value, as the loop variable is gone when the tap comes. Forget
        // lets the handler return at once while the answer runs on.
        button->GetComponent<ButtonEvent>()->SetOnClick([this, i] { AnswerAsync(static_cast<int>(i)).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    data.SetRowTitle({});
}

// Starts the sound, the voice and both tweens without waiting in between, then waits for the voice
// alone before the shared ending takes over.
Platform::Task<> SelectDifferentType1Controller::AnswerAsync(int index) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("SelectDifferentType1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const bool isCorrect = index == m_correctIndex;
    ChoiceButtonComponent* button = m_buttons.at(static_cast<size_t>(index));
    SeTypeExtensionMethods::Play(isCorrect);
    // The kind is spoken, right or wrong, while both pictures and the button answer.
    Platform::Task<float> speaking = m_voicePlayer->PlayAsync(DifferentTypeExtensionMethods::GetVoiceFileName(m_kinds.at(static_cast<size_t>(index))), true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pictures, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await std::move(speaking);
    if (!alive) co_return;
    // The closure holds its own shared pointer to the player, so it does not depend on this
    // component. The player's task is asked for when the closure is called, not here.
    std::function<Platform::Task<>()> voiceEnd = [player = m_voicePlayer] { return player->Task(); };
    co_await FinishOddOneAnswerAsync(this, Scene(), button, isCorrect, std::move(voiceEnd));
}

}  // namespace MyProject::SelectDifferentType

/*
 * Shows one group of pictures and lets it be touched, judged and counted. Setup creates the copies
 * and stores them in m_spriteButtons, from which PlayAnswer and PlayableNumberSequenceEffects
 * work, so it has to run first.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelect/Scripts/NumberSelect2/NumberPanel.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject::NumberSelect2 {

PLATFORM_REGISTER_COMPONENT(NumberPanel, NumberSelect2NumberPanel);

void NumberPanel::Setup(IWorkMixScene* scene, int number, const std::shared_ptr<Platform::Sprite>& sprite, float scale, float layoutSpacing,
                        bool isPlaySe) {
    // Held by the touch handler through shared ownership, since the handler is used long after
    // Setup has returned.
    auto touches = std::make_shared<TouchNumbers>(number);
    // With COLUMNS at 5, seven copies make a row of five and a row of two.
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), number, m_spriteParent.Get(),
                                                                               LayoutPositionCalculator::GetPositions(number, COLUMNS, layoutSpacing));
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite, [touches, scene](int i, SpriteButtonWithNumberSimple* button) {
        // A panel may be set up without a scene; touches then still play their numbers.
        if (scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        button->PlayNumber(touches->Get(i));
    });
    // On the holder: the entrance brings the copies' own scale to 1.
    for (SpriteButtonWithNumberSimple* button : m_spriteButtons) button->SetSpriteLocalScale(scale);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, isPlaySe);
}

// Plays on all copies at once, so the group reacts as a whole.
void NumberPanel::PlayAnswer(bool isAnswer) { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtons, isAnswer); }

// Hands out the copies in the order they were created, which is the order they are counted in.
std::vector<IPlayableNumberSequenceEffect*> NumberPanel::PlayableNumberSequenceEffects() const {
    return SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons);
}

}  // namespace MyProject::NumberSelect2

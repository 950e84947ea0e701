/*
 * Builds a group of equal picture buttons that count up as they are touched. Setup creates the
 * buttons and keeps them in m_spriteButtons, which PlayAnswer and PlayableNumberSequenceEffects
 * then work on, so Setup has to come first.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberPanel.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject::NumberSameCount1 {

PLATFORM_REGISTER_COMPONENT(NumberPanel, NumberSameCount1NumberPanel);

void NumberPanel::Setup(int number, const std::shared_ptr<Platform::Sprite>& sprite, const std::vector<glm::vec2>& positions, IWorkMixScene* scene,
                        bool isPlaySe) {
    // Shared by the click handler and its copies, so all buttons of this panel draw on one count;
    // it lives as long as a handler holds it.
    auto touches = std::make_shared<TouchNumbers>(number);
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), number, positions);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite, [touches, scene](int i, SpriteButtonWithNumberSimple* button) {
        // The scene is optional here: with a null scene the touch still plays its number. A scene
        // that is given must outlive the buttons, as the handler keeps only the pointer.
        if (scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        button->PlayNumber(touches->Get(i));
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, isPlaySe);
}

void NumberPanel::PlayAnswer(bool isAnswer) { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtons, isAnswer); }

std::vector<IPlayableNumberSequenceEffect*> NumberPanel::PlayableNumberSequenceEffects() const {
    return SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons);
}

}  // namespace MyProject::NumberSameCount1

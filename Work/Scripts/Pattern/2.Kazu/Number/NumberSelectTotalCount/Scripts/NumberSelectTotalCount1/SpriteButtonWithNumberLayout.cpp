#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount1/SpriteButtonWithNumberLayout.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject::NumberSelectTotalCount1 {

PLATFORM_REGISTER_COMPONENT(SpriteButtonWithNumberLayout, NumberSelectTotalCountSpriteButtonWithNumberLayout);

void SpriteButtonWithNumberLayout::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, glm::vec2 layoutSpacing, IWorkMixScene* workMixScene,
                                         int column) {
    Sorvel::TextExtensionMethods::SetText(m_countText.Get(), count);
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, m_parent.Get(),
                                                                               LayoutPositionCalculator::GetPositions(count, column, layoutSpacing));
    auto touches = std::make_shared<TouchNumbers>(count);
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        SpriteButtonWithNumberSimple* picture = m_spriteButtons[i];
        picture->Setup(sprite, [picture, touches, workMixScene, i] {
            if (workMixScene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*workMixScene);
            picture->PlayNumber(touches->Get(static_cast<int>(i)));
        });
    }
}

void SpriteButtonWithNumberLayout::ReadyCorrect() {
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons));
}

Platform::Task<> SpriteButtonWithNumberLayout::PlayCorrectAsync(int startNumber) {
    SpriteButtonWithNumberSimpleExtensionMethods::SequenceOptions options;
    options.startNumber = startNumber;
    options.isSkipVoice = true;
    return SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons), this,
                                                                           options);
}

}  // namespace MyProject::NumberSelectTotalCount1

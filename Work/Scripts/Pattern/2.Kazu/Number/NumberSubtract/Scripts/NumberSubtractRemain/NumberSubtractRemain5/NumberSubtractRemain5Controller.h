/*
 * Declares the component behind the handwritten subtraction: SetupAsync prepares the texts,
 * pictures and canvas from the serialized references, and PlayCorrectAsync is the continuation
 * that the canvas gets for a right answer.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain5 {

// Some pictures are taken from a group: the child writes how many remain on the handwriting canvas, and
// the taking away is played out after the right answer.
class NumberSubtractRemain5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Defined in the source file and shared between set-up and the canvas callback.
    struct Context;
    // Returns a task, so that whoever invokes the callback can wait for the explanation.
    Platform::Task<> PlayCorrectAsync(std::shared_ptr<Context> context);

    // These first four texts are read as one sentence in the explanation, in the order declared
    // here.
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_karaText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_torutoText;
    // The place where the written answer is shown.
    Platform::Ref<Platform::TextBase> m_questionText;
    // Jumps together with the closing voice; it is used without a check and must be assigned.
    Platform::Ref<Platform::TextBase> m_remainText;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // The taken pictures copy local positions from the left group, so the placement of these two
    // parents decides whether the groups overlap.
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    glm::vec2 m_spriteButtonLayoutSpacing{1.2f, 1.2f};
    int m_spriteButtonColumn = 5;
    // A new field has to be listed here too in order to be serialized with the rest.
    PLATFORM_FIELDS(NumberSubtractRemain5Controller, m_leftNumberText, m_karaText, m_rightNumberText, m_torutoText, m_questionText, m_remainText,
                    m_drawCharacterComponent, m_spriteButtonSource, m_leftSpriteButtonParent, m_rightSpriteButtonParent,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn)
};

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain5

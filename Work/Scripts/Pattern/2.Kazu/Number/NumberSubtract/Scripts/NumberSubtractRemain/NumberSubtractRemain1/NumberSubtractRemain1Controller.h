/*
 * Declares the controller of a take-away round, split into a setup and an answer coroutine that is
 * started by taps. What belongs to one round lives in a Context passed between them, while the
 * members hold just scene references and layout settings.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain1 {

// Some pictures are taken from a group (their places shown as silhouettes): the child taps the one of
// two picture buttons that shows how many remain, and the taking away is played out after the right one.
class NumberSubtractRemain1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Defined in the source file, which keeps the counting types out of this header. A shared_ptr
    // parameter does not need the full type here.
    struct Context;
    // Takes the shared_ptr by value, so the coroutine itself keeps the Context alive while it is
    // suspended.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, NumberSpriteButton* button, int number);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_silhouetteButtonSource;
    Platform::Ref<Platform::Node> m_leftNumberParent;
    Platform::Ref<Platform::Node> m_rightNumberParent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_karaText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_torutoText;
    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSource;
    // This spacing and the column count shape the group, and the pictures inside the choice
    // buttons reuse those positions. Changing either one therefore alters the buttons too.
    glm::vec2 m_spriteButtonLayoutSpacing{1.2f, 1.2f};
    int m_spriteButtonColumn = 5;
    // Handed over when the choice buttons are cloned, separately from the spacing of the pictures.
    float m_numberSpriteButtonLayoutSpacing = 2.6f;
    // Repeats the references and settings above by name, so a renamed or removed member must be
    // changed here as well.
    PLATFORM_FIELDS(NumberSubtractRemain1Controller, m_spriteButtonSource, m_silhouetteButtonSource, m_leftNumberParent, m_rightNumberParent,
                    m_leftNumberText, m_karaText, m_rightNumberText, m_torutoText, m_numberSpriteButtonSource,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberSpriteButtonLayoutSpacing)
};

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain1

#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {

class WorkMixPatternSetupData;

namespace NumberAdditionRoundNumber::NumberAdditionRoundNumber22 {

// left + right = running sum, the right number raised and lowered with plus and minus until the sum is
// the asked total; a sum that misses is no miss. Round tens step by ten and switch a picture of ten
// per step; up to a hundred the total's tens stand from the start and the ones follow the sum.
class NumberAdditionRoundNumber22Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    int CurrentNumber() const;

private:
    struct Context;
    void ShowNumbers(const Context& context);
    void SwitchPictures(const Context& context, bool isAnimated);
    void OnChange(const std::shared_ptr<Context>& context);
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_plusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<ButtonEvent> m_rightNumberPlusButton;
    Platform::Ref<ButtonEvent> m_rightNumberMinusButton;
    // Round tens: a switchable picture of ten, cloned beside itself; up to a hundred: of one.
    Platform::Ref<HalfSprite> m_halfSpriteSource;
    // Up to a hundred only: the total's tens, always shown.
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    int m_tenSpriteButtonColumn = 5;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 10;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    PLATFORM_FIELDS(NumberAdditionRoundNumber22Controller, m_leftNumberText, m_plusText, m_rightNumberText, m_equalText, m_totalNumberText,
                    m_rightNumberPlusButton, m_rightNumberMinusButton, m_halfSpriteSource, m_tenSpriteButtonSource, m_leftTenSpriteButtonParent,
                    m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, m_spriteButtonColumn, m_spriteButtonLayoutSpacing)

    std::shared_ptr<Context> m_context;
    std::vector<HalfSprite*> m_halfSprites;
    std::vector<SpriteButtonWithNumberSimple*> m_tenSpriteButtons;
};

}  // namespace NumberAdditionRoundNumber::NumberAdditionRoundNumber22
}  // namespace MyProject

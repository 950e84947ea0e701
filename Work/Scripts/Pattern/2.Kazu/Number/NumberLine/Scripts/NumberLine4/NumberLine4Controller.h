#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject::NumberLine::NumberLine4 {

// A line in which two neighbouring numbers have changed places; the child taps either of them, and
// they move back into order. Any other number is a miss and is read aloud.
class NumberLine4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* label);

    Platform::Ref<ClickableCharacterText> m_numberTextSource;
    Platform::Ref<Platform::SpriteRenderer> m_numberLineSource;
    Platform::Ref<Platform::SpriteRenderer> m_underline;
    float m_layoutSpacing = 1.875f;
    float m_underlineSizeOffset = 0.125f;
    PLATFORM_FIELDS(NumberLine4Controller, m_numberTextSource, m_numberLineSource, m_underline, m_layoutSpacing, m_underlineSizeOffset)
};

}  // namespace MyProject::NumberLine::NumberLine4

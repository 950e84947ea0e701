#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"

namespace MyProject::NumberLine::NumberLine1 {

// A line of eleven numbers showing only its ends and middle; a "?" stands on one hidden place and the
// child types its number. A wrong number is a miss and clears the keypad.
class NumberLine1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    NumberKeypad* Keypad() const { return m_numberKeypad.Get(); }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    Platform::Ref<Platform::TextMesh> m_numberTextSource;
    Platform::Ref<Platform::SpriteRenderer> m_numberLineSource;
    Platform::Ref<Platform::SpriteRenderer> m_underline;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    float m_layoutSpacing = 1.875f;
    float m_underlineSizeOffset = 0.125f;
    PLATFORM_FIELDS(NumberLine1Controller, m_numberTextSource, m_numberLineSource, m_underline, m_numberKeypad, m_layoutSpacing, m_underlineSizeOffset)
};

}  // namespace MyProject::NumberLine::NumberLine1

#pragma once
#include <vector>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberOrder {

// One whole sequence as a single button: its numbers in a row with an arrow between each two.
class ChoiceButton final : public Sorvel::CacheableBehaviour, public ISetup<std::vector<int>> {
public:
    void Setup(const std::vector<int>& numbers) override;
    const std::vector<Platform::TextMesh*>& NumberTexts() const { return m_numberTexts; }

private:
    Platform::Ref<Platform::TextMesh> m_numberButtonSource;
    Platform::Ref<Platform::TextMesh> m_arrowTransformSource;
    float m_numberTextLayoutSpacing = 0.0f;
    std::vector<Platform::TextMesh*> m_numberTexts;

public:
    PLATFORM_FIELDS(ChoiceButton, m_numberButtonSource, m_arrowTransformSource, m_numberTextLayoutSpacing)
};

}  // namespace MyProject::NumberOrder

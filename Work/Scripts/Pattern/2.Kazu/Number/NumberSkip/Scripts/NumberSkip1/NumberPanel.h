#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberSkip1 {

// One number of the row; the blank one keeps its number but shrinks it to nothing, so a tap still reads it.
class NumberPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isHide, int number, std::function<void()> onClick);
    int Number() const { return m_number; }
    bool IsHide() const { return m_isHide; }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<Platform::Node> m_questionText;
    Platform::Ref<Platform::Node> m_tweenScaleOneShot2;
    PLATFORM_FIELDS(NumberPanel, m_button, m_numberText, m_questionText, m_tweenScaleOneShot2)

    int m_number = 0;
    bool m_isHide = false;
};

}  // namespace MyProject::NumberSkip1

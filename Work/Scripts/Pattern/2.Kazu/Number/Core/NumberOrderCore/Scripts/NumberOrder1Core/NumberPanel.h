#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberOrder1Core {

// One slot of an order row; both cores use it. A blank slot shows its drop face, its number stays
// written underneath for the drop check.
class NumberPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isHide, int number);
    int Number() const { return m_number; }
    bool IsHide() const { return m_isHide; }

private:
    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<Platform::Node> m_hideBase;
    Platform::Ref<Platform::Node> m_visibleBase;
    PLATFORM_FIELDS(NumberPanel, m_numberText, m_hideBase, m_visibleBase)

    int m_number = 0;
    bool m_isHide = false;
};

}  // namespace MyProject::NumberOrder1Core

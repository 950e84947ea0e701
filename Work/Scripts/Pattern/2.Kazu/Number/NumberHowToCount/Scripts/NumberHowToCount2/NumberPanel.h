#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberHowToCount::NumberHowToCount2 {

// One row of the number column: the number, its reading with the counter (or an aqua "?"), a base in
// the row's colour; a tap reads the row.
class NumberPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number, const std::string& text, const Platform::Color& color, bool isHide, std::function<void()> onClick);
    Platform::TextMesh* HowToCountText() const { return m_howToCountText.Get(); }

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<Platform::TextMesh> m_howToCountText;
    Platform::Ref<Platform::SpriteRenderer> m_numberBase;

    PLATFORM_FIELDS(NumberPanel, m_button, m_numberText, m_howToCountText, m_numberBase)
};

}  // namespace MyProject::NumberHowToCount::NumberHowToCount2

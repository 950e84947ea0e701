#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::WisdomSamePosition1 {

// One cell of the sample box of the character version: its character in its colour, or nothing.
class SampleSpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& text, const Platform::Color& color);

    Platform::Ref<Platform::TextMesh> m_characterText;

    PLATFORM_FIELDS(SampleSpritePanel, m_characterText)
};

}  // namespace MyProject::WisdomSamePosition1

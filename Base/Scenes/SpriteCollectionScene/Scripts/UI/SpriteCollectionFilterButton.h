#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// One category filter of the picture collection: a frame while chosen, and its tap.
class SpriteCollectionFilterButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isSelected, std::function<void()> onClick);
    bool IsSelected() const;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::UI::Image> m_selectedFrame;

public:
    PLATFORM_FIELDS(SpriteCollectionFilterButton, m_button, m_selectedFrame)
};

}  // namespace MyProject

#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace Platform {
class Component;
}

namespace MyProject::SealCustom {

// The highlight over the slot a dragged seal would land on.
class HoverCursor final : public Sorvel::CacheableBehaviour {
public:
    void Initialize();
    // Over the component's position; none hides it.
    void Show(const Platform::Component* target);
    void Hide();
    bool IsShown() const;

protected:
    void Awake() override { Initialize(); }

private:
    Platform::Ref<Platform::UI::Image> m_image;
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(HoverCursor, m_image)
};

}  // namespace MyProject::SealCustom

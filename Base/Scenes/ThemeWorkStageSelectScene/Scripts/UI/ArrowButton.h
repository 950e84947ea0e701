#pragma once
#include <functional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

namespace ThemeWorkStageSelect {

// A page arrow: shown and tappable only while the map is scrolled to its end and a turn is allowed.
class ArrowButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(Sorvel::Selectable<int>* selectedPageIndex, std::function<bool()> onCanClick, std::function<void()> onClick);
    bool IsActive() const { return m_isActive; }

protected:
    void Update() override;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    bool m_isRight = false;
    // Drawn over the picture (the arrow glyph); shown with it.
    std::vector<Platform::Ref<Platform::Node>> m_looks;

    bool m_isSetup = false;
    Sorvel::Selectable<int>* m_selectedPageIndex = nullptr;
    std::function<bool()> m_onCanClick;
    bool m_isActive = false;

public:
    PLATFORM_FIELDS(ArrowButton, m_button, m_image, m_scrollRect, m_isRight, m_looks)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject

#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A cell's shadow, tinted from one colour to the other as the cell fades in, so it never shows ahead of the cell.
class WorkCategoryButtonCellShadow final : public Sorvel::CacheableBehaviour {
public:
    static Platform::Color ColorAt(const Platform::Color& from, const Platform::Color& to, float alpha);

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Color m_colorFrom = Platform::Color(0, 0, 0, 0);
    Platform::Color m_colorTo = Platform::Color(0, 0, 0, 0.15f);

public:
    PLATFORM_FIELDS(WorkCategoryButtonCellShadow, m_canvasGroup, m_image, m_colorFrom, m_colorTo)
};

}  // namespace MyProject

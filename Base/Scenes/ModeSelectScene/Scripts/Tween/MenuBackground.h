#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/RawImage.h"

namespace MyProject {

// The menus' sideways-scrolling background, its picture kept at the screen's height on any aspect.
class MenuBackground final : public Sorvel::CacheableBehaviour {
public:
    // The UV rectangle's width, Y, height and the node's Y scale for a screen of w x h pixels.
    struct UvLayout {
        float width;
        float y;
        float height;
        float scaleY;
    };
    static UvLayout LayoutFor(int width, int height);

protected:
    void OnEnable() override;
    void LateUpdate() override { UpdateUvRect(); }
    void OnDestroy() override;

private:
    void UpdateUvRect();

    Platform::Ref<Platform::RawImage> m_rawImage;
    float m_from = 0.0f;
    float m_to = 1.0f;
    float m_duration = 60.0f;
    Platform::Tween m_tween;
    float m_x = 0.0f;

public:
    PLATFORM_FIELDS(MenuBackground, m_rawImage, m_from, m_to, m_duration)
};

}  // namespace MyProject

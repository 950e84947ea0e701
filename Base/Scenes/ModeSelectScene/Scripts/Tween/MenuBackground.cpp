/*
 * Scrolls a picture sideways by moving its UV rectangle. The tween started in OnEnable only writes
 * m_x; UpdateUvRect joins that offset with the layout for the current screen size every frame, so
 * a resize needs no restart.
 */
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/MenuBackground.h"
#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MenuBackground, MenuBackground);

// Y plus height is always 1, which pins the picture's top edge. 1920x1080 gives k = 1 and the
// plain rectangle; 1024x768 gives k = 1.333, so width 1, Y -0.333, height and scale 1.333.
MenuBackground::UvLayout MenuBackground::LayoutFor(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float k = (h / w) / 0.5625f;
    return UvLayout{std::max((w / h) / 1.7777778f, 1.0f), 1.0f - k, k, k};
}

void MenuBackground::OnEnable() {
    // Enabling again keeps the running scroll instead of stacking a second tween.
    if (m_tween.IsActive()) return;
    Platform::Ref<MenuBackground> self(this);
    m_tween = Platform::Virtual::Float(m_from, m_to, m_duration,
                                       [self](float x) {
                                           if (auto* background = self.Get()) background->m_x = x;
                                       })
                  .SetEase(Platform::Ease::Linear)
                  .SetLoops(-1, Platform::LoopType::Restart)
                  .SetUpdate(true)
                  .SetLink(GetNode());
    m_x = m_from;
    UpdateUvRect();
}

void MenuBackground::OnDestroy() { m_tween.Kill(); }

void MenuBackground::UpdateUvRect() {
    auto* image = m_rawImage.Get();
    if (!image) return;
    const UvLayout layout = LayoutFor(Platform::Screen::width(), Platform::Screen::height());
    image->SetUvRect(Platform::Rect{m_x, layout.y, layout.width, layout.height});
    Platform::Node* node = image->GetNode();
    glm::vec3 scale = node->LocalScale();
    scale.y = layout.scaleY;
    node->SetLocalScale(scale);
}

}  // namespace MyProject

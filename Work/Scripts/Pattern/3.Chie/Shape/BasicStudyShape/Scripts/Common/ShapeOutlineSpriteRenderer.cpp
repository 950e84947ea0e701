/*
 * Draws a shape's outline by animating one float of a material that belongs to this component
 * alone. Setup must come before PlayAsync, since it makes the material copy that PlayAsync writes
 * to, and OnDestroy takes that copy off the renderer and drops it.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Scripts/Common/ShapeOutlineSpriteRenderer.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Shader.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::BasicStudyShape {

PLATFORM_REGISTER_COMPONENT(ShapeOutlineSpriteRenderer, ShapeOutlineSpriteRenderer);

namespace {
constexpr float kFullArc = 360.0f;
}  // namespace

int ShapeOutlineSpriteRenderer::ARC1() {
    static const int id = Platform::Shader::PropertyToID("_Arc1");
    return id;
}

void ShapeOutlineSpriteRenderer::Setup(std::shared_ptr<Platform::Sprite> sprite, const Platform::Color& color) {
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteRenderer->SetColor(color);
    m_spriteRenderer->GetNode()->SetActive(false);
    // A copy, so that growing this arc does not change the source material or other outlines made
    // from it.
    m_material = Platform::Material::Copy(*m_materialSource.Get());
    m_spriteRenderer->SetMaterial(m_material);
}

Platform::Task<> ShapeOutlineSpriteRenderer::PlayAsync() {
    m_spriteRenderer->GetNode()->SetActive(true);
    // The shader shows the arc within _Arc1, so the line is drawn by growing it from nothing to the full turn.
    m_material->SetFloat(ARC1(), 0.0f);
    std::shared_ptr<Platform::Material> material = m_material;
    // Getter and setter both need the current value after this function has suspended, so it sits
    // on the heap with shared ownership, as does the material. With the default ease and duration
    // it passes 180 degrees at 0.375 seconds.
    auto value = std::make_shared<float>(0.0f);
    Platform::Tween tween = Platform::To([value] { return *value; },
                                         [value, material](float v) {
                                             *value = v;
                                             material->SetFloat(ARC1(), v);
                                         },
                                         kFullArc, m_duration)
                                .SetEase(m_ease)
                                .SetLink(GetNode());
    co_await TweenAddToExtensionMethods::AddTo(tween, this);
}

void ShapeOutlineSpriteRenderer::OnDestroy() {
    // There is no copy if Setup never ran, and the renderer may already be gone, so both are
    // tested.
    if (m_material && m_spriteRenderer) m_spriteRenderer->SetMaterial(nullptr);
    m_material.reset();
}

}  // namespace MyProject::BasicStudyShape

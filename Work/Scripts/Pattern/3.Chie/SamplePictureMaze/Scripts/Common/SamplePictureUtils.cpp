/*
 * Copies a source material for one window of a picture, and rejects pattern rows with equal
 * pictures or an unusable window. The overload taking a pattern row only reads the offset and
 * scale from it and forwards them to the general one.
 */
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureUtils.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Shader.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

int SamplePictureUtils::UV_OFFSET() {
    // The static keeps the id after the first call, so the name is looked up once.
    static const int id = Platform::Shader::PropertyToID("_UVOffset");
    return id;
}

int SamplePictureUtils::UV_SCALE() {
    static const int id = Platform::Shader::PropertyToID("_UVScale");
    return id;
}

std::shared_ptr<Platform::Material> SamplePictureUtils::CreateMaterial(const Platform::Component* component, glm::vec2 uvOffset,
                                                                       glm::vec2 uvScale) const {
    if (!component) throw Platform::ArgumentNullException("component");
    const Platform::Material* source = m_materialSource.Get();
    if (!source) throw Platform::InvalidOperationException("SamplePictureUtils has no source material");
    // The window is set on a copy because writing to the source would change it for each later
    // copy and other user.
    std::shared_ptr<Platform::Material> material = Platform::Material::Copy(*source);
    // Shader vectors have four components; the window needs x and y, and the rest stay zero.
    material->SetVector(UV_OFFSET(), {uvOffset.x, uvOffset.y, 0.0f, 0.0f});
    material->SetVector(UV_SCALE(), {uvScale.x, uvScale.y, 0.0f, 0.0f});
    // The asking component keeps its copy until it goes.
    component->GetNode()->DestroyToken().Register([held = material]() mutable { held.reset(); });
    // Ownership is shared, so a caller still holding the pointer keeps the material alive after
    // the component's own hold is released.
    return material;
}

std::shared_ptr<Platform::Material> SamplePictureUtils::CreateMaterial(const Platform::Component* component,
                                                                       const WorkSamplePictureMaze1PatternMaster& patternMaster) const {
    return CreateMaterial(component, patternMaster.UVOffset(), patternMaster.UVScale());
}

void SamplePictureUtils::CheckPattern(const WorkSamplePictureMaze1PatternMaster& patternMaster, const std::string& about) {
    if (patternMaster.SpriteFileName1() == patternMaster.SpriteFileName2()) throw Platform::InvalidOperationException(about + "the same picture twice");
    const float scale = patternMaster.UvScale();
    // The window spans offset to offset + scale on an axis. With scale 0.5, offset 0.5 ends at 1.0
    // and passes, while 0.75 ends at 1.25 and fails.
    auto inside = [&](float offset) { return offset >= 0.0f && offset + scale <= 1.0f; };
    // Written as a negated comparison so that a NaN scale is rejected along with zero and negative
    // ones. One scale serves both axes.
    if (!(scale > 0.0f) || !inside(patternMaster.OffsetU()) || !inside(patternMaster.OffsetV()))
        throw Platform::InvalidOperationException(about + "a window outside the picture");
}

}  // namespace MyProject

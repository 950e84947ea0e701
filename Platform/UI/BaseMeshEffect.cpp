#include "Platform/UI/BaseMeshEffect.h"

#include "Platform/Core/Node.h"

namespace Platform {

Graphic* BaseMeshEffect::graphic() const { return GetNode() ? GetNode()->GetComponent<Graphic>() : nullptr; }

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { SetGraphicDirty(); }
void BaseMeshEffect::OnDisable() { SetGraphicDirty(); }

}  // namespace Platform

#pragma once
#include "Platform/Core/Component.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

// Base of mesh effects: components beside a graphic that rewrite its mesh each time it is rebuilt
// (mirroring, cutting, shadows). Switching the effect on or off rebuilds the graphic's mesh.
class BaseMeshEffect : public Component, public IMeshModifier {
public:
    // The graphic on the same node, or nullptr.
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    BaseMeshEffect() = default;
    // Asks the graphic to rebuild its mesh (after a setting of the effect changed).
    void SetGraphicDirty() const;
};

}  // namespace Platform

/*
 * Holds the template, nodes and results of one shape. Setup fills the two lists, which are empty
 * until then, and the accessors expose them for counting and moving the squares.
 */
#pragma once
#include <span>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::NumberArea {

// One shape of the two-shape screens, set up once per task (registered as NumberAreaPanel).
class Panel final : public Sorvel::CacheableBehaviour {
public:
    // cells is row-major with tableColumn entries per row, in GridGenerator's empty and filled
    // values.
    void Setup(int tableColumn, const std::vector<int>& cells, float scale, CommonSpriteColorType colorType);

    // This and the next accessor return references to members, so a further Setup changes what a
    // caller holding one sees.
    const CorrectNumberEffectExtensionMethods::Effects& CorrectNumberEffects() const { return m_correctNumberEffects; }
    const std::vector<Platform::Node*>& VisibleCellTransforms() const { return m_visibleCellTransforms; }
    Platform::Node* TweenTransform() const { return m_tweenTransform.Get(); }
    // Setup writes its scale to this node and leaves the tween node alone.
    Platform::Node* ScaleTransform() const { return m_scaleTransform.Get(); }

private:
    Platform::Ref<SetColorComponent> m_cellTransformSource;
    Platform::Ref<Platform::Node> m_scaleTransform;
    Platform::Ref<Platform::Node> m_tweenTransform;
    // Used for both the horizontal and the vertical spacing of the copies.
    float m_cellTransformLayoutSpacing = 1.439453f;
    PLATFORM_FIELDS(Panel, m_cellTransformSource, m_scaleTransform, m_tweenTransform, m_cellTransformLayoutSpacing)

    CorrectNumberEffectExtensionMethods::Effects m_correctNumberEffects;
    std::vector<Platform::Node*> m_visibleCellTransforms;
};

}  // namespace MyProject::NumberArea

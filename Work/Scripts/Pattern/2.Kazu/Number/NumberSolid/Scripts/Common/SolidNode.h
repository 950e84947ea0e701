#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/NumberSolidSetting.h"

namespace MyProject::NumberSolid {

// The root of a solid template: the solid's mesh under a tilted axis that carries its endless spin.
// The work hands it its setting (spin time, the pose of a right answer) before placing it.
class SolidNode final : public Sorvel::CacheableBehaviour {
public:
    // The layer the solid cameras render.
    static constexpr const char* LAYER = "3D";

    void SetSetting(const NumberSolidSetting& setting) { m_numberSolidSetting = setting; }
    // Puts the solid on the solid layer with its material, turns it to the view angle (x and y, degrees;
    // z kept) and tilts its spin axis by one of its tilts at random.
    void Setup(glm::ivec2 angle);
    // isRotate: an endless spin about the axis, towards +360 degrees when isReverse, else -360, from a
    // random point of the turn so solids set up together do not turn in step.
    void Setup(bool isRotate, bool isReverse);
    // Stops the spin and joins to the sequence the turn of the node, the spin and the axis to the
    // setting's world pose, so the solid stands the same way whatever its angle, tilt and spin were.
    void PlayCorrect(const Platform::Sequence& sequence);
    bool IsSpinning() const;

    Platform::Node* RotateForeverTransform() const { return m_rotateForeverTransform.Get(); }
    Platform::Node* AxisTransform() const { return m_axisTransform.Get(); }

    void OnDestroy() override;

private:
    Platform::Ref<Platform::MeshRenderer> m_meshRenderer;
    Platform::Ref<Platform::Node> m_rotateForeverTransform;
    Platform::Ref<Platform::Node> m_axisTransform;
    Platform::AssetRef<Platform::Material> m_material;
    // Tilts of the spin axis (Euler angles, degrees) to draw from.
    std::vector<glm::vec3> m_axisAngles;
    NumberSolidSetting m_numberSolidSetting;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(SolidNode, m_meshRenderer, m_rotateForeverTransform, m_axisTransform, m_material, m_axisAngles)
};

namespace SolidNodeExtensionMethods {
// Turns every solid to the fixed pose together; ends when all stand there, or when the first is destroyed.
Platform::Task<> PlayCorrectAsync(const std::vector<SolidNode*>& solids);
}  // namespace SolidNodeExtensionMethods

}  // namespace MyProject::NumberSolid

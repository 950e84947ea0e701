#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {
namespace BasicStudyColor {
class TouchAll;
}

namespace BasicStudyColor1 {

// Three circles in the colours of one colour group; each touch speaks the colour's name, and the task
// ends once all three have been touched.
class BasicStudyColor1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpriteButtonWithCheckmark> m_shapeButtonSource;
    float m_layoutSpacing = 4.4f;

private:
    std::shared_ptr<BasicStudyColor::TouchAll> m_touch;

public:
    PLATFORM_FIELDS(BasicStudyColor1Controller, m_shapeButtonSource, m_layoutSpacing)
};

}  // namespace BasicStudyColor1
}  // namespace MyProject

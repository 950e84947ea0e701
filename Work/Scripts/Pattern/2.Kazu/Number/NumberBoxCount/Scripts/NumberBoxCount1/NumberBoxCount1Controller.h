#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class WorkNumberBlockSelectCount1Master;
}

namespace MyProject::NumberBoxCount1 {

// A sample block shape and two shape buttons: the child taps the other shape with as many squares.
// The kind of its work row; the row's "tasks" table gives the counts a task draws from.
class NumberBoxCount1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check, naming the table and task: fewer than two different counts, a count without a
    // shape (or with one that draws another number of squares), a shape wider than the scales serve.
    static void Check(const std::string& path, std::span<const WorkNumberBlockSelectCount1Master> rows, std::span<const float> scales);

    Platform::Ref<NumberHalf::NumberBoxCount1::BlockPanel> m_sampleBlockPanel;
    Platform::Ref<NumberHalf::NumberBoxCount1::BlockButton> m_blockButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_shapeButtonLayoutSpacing = 3.5f;
    std::vector<float> m_scales;
    PLATFORM_FIELDS(NumberBoxCount1Controller, m_sampleBlockPanel, m_blockButtonSource, m_tweenSpriteCorrect, m_shapeButtonLayoutSpacing, m_scales)
};

}  // namespace MyProject::NumberBoxCount1

#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount2/Panel.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount2/TweenCorrect.h"

namespace MyProject {
class DragConnectComponentLine;
class DragConnectDot;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::NumberSelectTotalCount2 {

// Up to four groups in two columns, each with a dot: the child joins the two groups that make the
// target with a line. The right line gathers them and counts them to the target.
class NumberSelectTotalCount2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    static constexpr int kLargestAddend = 6;

    // The panel counts, left column then right column (0: the panel is hidden), for the pair left +
    // correct = total: the left panel with left and the right panel with correct are the only shown
    // pair that makes the total.
    static std::vector<int> ChooseCounts(int left, int correct, int total, bool isVisibleLeftBottom);
    // The first pair of panel indices i < j whose shown counts make the total.
    static std::optional<std::pair<size_t, size_t>> HintPair(const std::vector<int>& counts, int total);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DragConnectDot* start, DragConnectDot* end, DragConnectComponentLine* line,
                                 bool isCorrect);

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<Panel>> m_panels;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    float m_layoutSpacing = 2.3f;
    PLATFORM_FIELDS(NumberSelectTotalCount2Controller, m_dragConnectComponent, m_panels, m_dragTutorial, m_tweenCorrect, m_layoutSpacing)
};

}  // namespace MyProject::NumberSelectTotalCount2

#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/UI/PointerEventData.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/ChartController.h"

namespace MyProject::CreateChartTest {

// A chart screen on its shipped template and row, with the child's moves on its sliders.
struct ChartBoard : KanaCoreTest::KanaCoreBoard {
    template <class Controller>
    Controller* Open(const char* workId, int taskId) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        auto* work = Place<Controller>(shipped->Row().Kind().templatePath);
        Await(work->SetupAsync(shipped->Attach(SetupData(taskId))));
        engine.Step(2);
        return work;
    }
    static CreateChart::SliderHandleSmoothDampComponent* Smoothing(CreateChart::SliderPanel* panel) {
        return panel->GetNode()->GetComponentInChildren<CreateChart::SliderHandleSmoothDampComponent>();
    }
    // The child presses slider i and moves it to value, without letting go.
    void Hold(CreateChart::ChartController* work, size_t i, float value) {
        CreateChart::SliderPanel* panel = work->SliderPanels()[i];
        Platform::PointerEventData data;
        Smoothing(panel)->OnPointerDown(data);
        panel->Slider()->SetValueWithoutNotify(value);
        Smoothing(panel)->OnDrag(data);
    }
    void LetGo(CreateChart::ChartController* work, size_t i) {
        Platform::PointerEventData data;
        Smoothing(work->SliderPanels()[i])->OnPointerUp(data);
    }
    void Release(CreateChart::ChartController* work, size_t i, float value) {
        Hold(work, i, value);
        LetGo(work, i);
        engine.Step(60);
    }
    // Judged right: the sliders lock at once, the answer follows after the pause.
    bool Solved(CreateChart::ChartController* work) const {
        return !host->answers.empty() ||
               std::any_of(work->SliderPanels().begin(), work->SliderPanels().end(), [](CreateChart::SliderPanel* p) { return !p->Slider()->interactable(); });
    }
    // A slider whose sample value is not where the sliders start (so it is wrong until moved).
    static size_t Moved(const std::vector<int>& sample) {
        for (size_t i = 0; i < sample.size(); ++i)
            if (sample[i] != 0) return i;
        return SIZE_MAX;
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

}  // namespace MyProject::CreateChartTest

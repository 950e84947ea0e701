/*
 * Plays the two chart-copying works through one shared finder. It gathers the visible answer
 * sliders and sample sliders as two lists, pairs them by index, and drags handles through the
 * number works' DragTo. A false return means nothing could be played: no task, no camera, or lists
 * that are empty or differ in length. The table at the end ties both controllers to this finder.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/CreateChart/CreateChartFinders.h"

#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Slider.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/BasicNumberFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/ChartPanels.h"

namespace MyProject::CreateChartFinders {

namespace {
// The shown panels of a kind, in the order they were laid out (the hidden sources left out).
template <class Panel>
std::vector<Platform::Slider*> Sliders(Platform::Node* task) {
    std::vector<Platform::Slider*> out;
    // Sliders not active in the hierarchy are dropped, since one extra entry would shift every
    // pair after it.
    for (Panel* panel : task->GetComponentsInChildren<Panel>(false))
        if (panel->GetNode()->ActiveInHierarchy() && panel->Slider()) out.push_back(panel->Slider());
    return out;
}
}  // namespace

WorkPlayerSupport::AnswerFinder DragSlidersToSample() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const Platform::Camera* camera = Platform::Camera::main();
        if (!task || !camera) return false;
        const std::vector<Platform::Slider*> sliders = Sliders<CreateChart::SliderPanel>(task), samples = Sliders<CreateChart::SamplePanel>(task);
        if (sliders.empty() || sliders.size() != samples.size()) return false;
        for (size_t i = 0; i < sliders.size(); ++i) {
            const float value = samples[i]->value();
            if (!isRight) {
                // One step up, or down when the sample is at the top: 2 becomes 3, and 4 of 4
                // becomes 3. One wrong slider is enough.
                BasicNumberFinders::DragTo(player, sliders[i], value < sliders[i]->maxValue() ? value + 1.0f : value - 1.0f, *camera);
                return true;
            }
            // A slider already at its value is left alone.
            if (sliders[i]->value() != value) BasicNumberFinders::DragTo(player, sliders[i], value, *camera);
        }
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::CreateChartFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CreateGraph1Controller", {&CreateChartFinders::DragSlidersToSample, WorkResult::AllCorrect}},
    {"CreateChart1Controller", {&CreateChartFinders::DragSlidersToSample, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

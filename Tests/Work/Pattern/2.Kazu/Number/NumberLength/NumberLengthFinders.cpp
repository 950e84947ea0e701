// How the work player answers the length works: it drags the ribbon's right end to the length the screen
// asks for, read off the live nodes (the sample ribbon, or the length the title names).
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Slider.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/BasicNumberFinders.h"

namespace MyProject::NumberLengthFinders {

namespace {
Platform::Slider* SliderAt(Platform::Node* task, const char* path) {
    Platform::Node* node = task->Find(path);
    return node ? node->GetComponent<Platform::Slider>() : nullptr;
}

// The asked length: the sample ribbon's, else the number the title's last emphasis starts with; 0 when neither.
int AskedLength(Platform::Node* task) {
    if (Platform::Slider* sample = SliderAt(task, "Canvas/Sample")) return static_cast<int>(sample->value());
    const std::string title = WorkPlayerSupport::HeaderTitleText();
    const std::string em = "<style=em>";
    const size_t at = title.rfind(em);
    if (at == std::string::npos) return 0;
    try {
        return std::stoi(title.substr(at + em.size()));
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

// The right answer drags the ribbon's end to the asked length; the wrong one a unit past it (or short of
// it at the ruler's end): no miss, the ribbon stays.
WorkPlayerSupport::AnswerFinder DragRibbonToLength() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const Platform::Camera* camera = Platform::Camera::main();
        Platform::Slider* ribbon = task ? SliderAt(task, "Canvas/Main") : nullptr;
        const int length = task ? AskedLength(task) : 0;
        if (!camera || !ribbon || length < 1) return false;
        const float target = isRight ? static_cast<float>(length) : length < ribbon->maxValue() ? length + 1.0f : length - 1.0f;
        BasicNumberFinders::DragTo(player, ribbon, target, *camera);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::NumberLengthFinders

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberLengthController", {&NumberLengthFinders::DragRibbonToLength, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

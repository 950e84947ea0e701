// How the work player answers the length works, from the live nodes: it drags the ribbon's right end to the
// length the screen asks for (the sample ribbon's, or the one the title names), taps the longest ribbon or the
// one of the named length, or the number button of the two ribbons' difference.
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLength/NumberLengthFinders.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Slider.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/BasicNumberFinders.h"

namespace MyProject::NumberLengthFinders {

namespace {
Platform::Slider* SliderAt(Platform::Node* task, const char* path) {
    Platform::Node* node = task->Find(path);
    return node ? node->GetComponent<Platform::Slider>() : nullptr;
}

// The number the title's last emphasis starts with; 0 without one.
int NamedLength() {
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

// The asked length of a drag: the sample ribbon's, else the named one.
int AskedLength(Platform::Node* task) {
    if (Platform::Slider* sample = SliderAt(task, "Canvas/Sample")) return static_cast<int>(sample->value());
    return NamedLength();
}

// The ribbons of a choice screen, top first.
std::vector<Platform::Slider*> Ribbons(Platform::Node* task) {
    std::vector<Platform::Slider*> out;
    Platform::Node* column = task->Find("Canvas/Ribbons");
    for (int k = 0; column && k < column->ChildCount(); ++k)
        if (Platform::Node* child = column->GetChild(k); child->ActiveSelf())
            if (auto* slider = child->GetComponent<Platform::Slider>()) out.push_back(slider);
    return out;
}
}  // namespace

// Wrong: a unit past the asked length (or short of it at the ruler's end); the ribbon stays.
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

namespace {
WorkPlayerSupport::AnswerFinder TapRibbon(bool longest) {
    return WorkPlayerSupport::TapsFinder([longest](Platform::Node* task, bool isRight) {
        const std::vector<Platform::Slider*> ribbons = Ribbons(task);
        int asked = longest ? 0 : NamedLength();
        for (Platform::Slider* ribbon : ribbons)
            if (longest) asked = std::max(asked, static_cast<int>(ribbon->value()));
        for (Platform::Slider* ribbon : ribbons)
            if ((static_cast<int>(ribbon->value()) == asked) == isRight) return std::vector<Platform::Node*>{ribbon->GetNode()};
        return std::vector<Platform::Node*>{};
    });
}

}  // namespace

WorkPlayerSupport::AnswerFinder TapLongestRibbon() { return TapRibbon(true); }
WorkPlayerSupport::AnswerFinder TapNamedRibbon() { return TapRibbon(false); }

WorkPlayerSupport::AnswerFinder TapDifference() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        const std::vector<Platform::Slider*> ribbons = Ribbons(task);
        if (ribbons.size() != 2) return -1;
        return std::abs(static_cast<int>(ribbons[0]->value()) - static_cast<int>(ribbons[1]->value()));
    });
}

}  // namespace MyProject::NumberLengthFinders

namespace MyProject {
namespace {
WorkAnswer ByVariant(const PlayedTemplate& played) {
    using namespace NumberLengthFinders;
    return ByTemplateEnding(played, {{"NumberLength1", {&DragRibbonToLength, WorkResult::AllCorrect}},
                                     {"NumberLength3", {&DragRibbonToLength, WorkResult::AllCorrect}},
                                     {"NumberLength2", {&TapLongestRibbon}},
                                     {"NumberLength4", {&TapNamedRibbon}},
                                     {"NumberLength5", {&TapDifference}}});
}
const AnswerRegistration registrations[]{{"NumberLengthController", &ByVariant}};
}  // namespace
}  // namespace MyProject

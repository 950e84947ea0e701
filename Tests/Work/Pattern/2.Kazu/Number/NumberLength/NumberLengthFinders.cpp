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

}  // namespace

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

namespace {
// The asked length of a drag: the sample ribbon's, else the named one.
int AskedLength(Platform::Node* task) {
    if (Platform::Slider* sample = SliderAt(task, "Canvas/Sample")) return static_cast<int>(sample->value());
    return NamedLength();
}

// The ribbons of the fixed family's choice screens.
std::vector<std::pair<Platform::Node*, int>> Ribbons(Platform::Node* task) {
    std::vector<std::pair<Platform::Node*, int>> out;
    Platform::Node* column = task->Find("Canvas/Ribbons");
    for (int k = 0; column && k < column->ChildCount(); ++k)
        if (Platform::Node* child = column->GetChild(k); child->ActiveSelf())
            if (auto* slider = child->GetComponent<Platform::Slider>()) out.emplace_back(child, static_cast<int>(slider->value()));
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

WorkPlayerSupport::AnswerFinder TapRibbon(RibbonsOnScreen ribbonsOf, bool longest) {
    return WorkPlayerSupport::TapsFinder([ribbonsOf, longest](Platform::Node* task, bool isRight) {
        const auto ribbons = ribbonsOf(task);
        int asked = longest ? 0 : NamedLength();
        for (const auto& [node, length] : ribbons)
            if (longest) asked = std::max(asked, length);
        for (const auto& [node, length] : ribbons)
            if ((length == asked) == isRight) return std::vector<Platform::Node*>{node};
        return std::vector<Platform::Node*>{};
    });
}

WorkPlayerSupport::AnswerFinder TapDifference(RibbonsOnScreen ribbonsOf) {
    return WorkPlayerSupport::NumberButtonFinder([ribbonsOf](Platform::Node* task) {
        const auto ribbons = ribbonsOf(task);
        return ribbons.size() == 2 ? std::abs(ribbons[0].second - ribbons[1].second) : -1;
    });
}

WorkPlayerSupport::AnswerFinder TapLongestRibbon() { return TapRibbon(&Ribbons, true); }
WorkPlayerSupport::AnswerFinder TapNamedRibbon() { return TapRibbon(&Ribbons, false); }
WorkPlayerSupport::AnswerFinder TapDifference() { return TapDifference(&Ribbons); }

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

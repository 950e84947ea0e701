#include "Tests/Work/Pattern/3.Chie/Misc/SelectApple/SelectAppleFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject::SelectAppleFinders {

std::vector<Platform::Node*> Buttons(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    for (SpriteButtonWithCheckmark* button : task->GetComponentsInChildren<SpriteButtonWithCheckmark>(false))
        if (button->GetNode()->ActiveInHierarchy()) out.push_back(button->GetNode());
    return out;
}

std::string LabelOf(Platform::Node* button) {
    Platform::Node* label = button ? button->Find("Label") : nullptr;
    const auto* text = label ? label->GetComponent<Platform::TextBase>() : nullptr;
    return text ? WorkPlayerSupport::ShownText(text->text()) : std::string();
}

std::vector<Platform::Node*> Named(Platform::Node* task, bool isRight) {
    // The title and the labels are read as shown: a long-vowel mark may carry its reading in either.
    const std::string asked = WorkPlayerSupport::ShownText(WorkPlayerSupport::EmphasisedTitleText());
    std::vector<Platform::Node*> out;
    if (asked.empty()) return out;
    for (Platform::Node* button : Buttons(task))
        if ((LabelOf(button) == asked) == isRight) out.push_back(button);
    return out;
}

namespace {

// Every copy of the named thing for the right answer; one other picture, one miss, for a wrong one.
WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps = Named(task, isRight);
        if (!isRight && taps.size() > 1) taps.resize(1);
        return taps;
    });
}

const AnswerRegistration registrations[]{
    {"SelectApple1Controller", {&Finder}},
    {"WorkCanvasTest1Controller", {&Finder}},
    {"SelectApple2Controller", {&Finder}},
};

}  // namespace

}  // namespace MyProject::SelectAppleFinders

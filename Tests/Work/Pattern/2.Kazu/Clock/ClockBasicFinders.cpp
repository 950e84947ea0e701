#include "Tests/Work/Pattern/2.Kazu/Clock/ClockBasicFinders.h"

#include <algorithm>
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic3Controller.h"

namespace MyProject::ClockBasicFinders {

namespace {

bool IsClockName(const std::string& name) {
    const auto& names = ClockBasic1Controller::CLOCK_NAMES;
    return std::any_of(names.begin(), names.end(), [&](const char* clock) { return name == clock; });
}

bool HasRightDial(const ClockWithNumberButton* button) {
    const ClockNumbers* numbers = button->Clock()->Numbers();
    const auto& renderers = numbers->HourSpriteRenderers();
    for (size_t i = 0; i < renderers.size(); ++i)
        if (renderers[i]->sprite() != numbers->NumberSpriteSetting().GetSprite(static_cast<int>(i) + 1)) return false;
    return true;
}

template <class Keep>
Platform::Node* First(Platform::Node* task, Keep keep) {
    for (auto* button : task->GetComponentsInChildren<SpriteButtonWithCheckmark>())
        if (keep(button)) return button->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder ClockAmongThings() {
    auto find = [](Platform::Node* task, bool isRight) {
        return First(task, [isRight](SpriteButtonWithCheckmark* button) {
            const auto* label = button->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>();
            return IsClockName(label->text()) == isRight;
        });
    };
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

WorkPlayerSupport::AnswerFinder RightDial() {
    auto find = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        for (auto* button : task->GetComponentsInChildren<ClockWithNumberButton>())
            if (HasRightDial(button) == isRight) return button->GetNode();
        return nullptr;
    };
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

WorkPlayerSupport::AnswerFinder RightDrawnClock() {
    auto find = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        for (auto* clock : task->GetComponentsInChildren<ClockBasic3::ClockButton>())
            if ((clock->GetNode()->Name() == "Right") == isRight) return clock->GetNode();
        return nullptr;
    };
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

}  // namespace MyProject::ClockBasicFinders

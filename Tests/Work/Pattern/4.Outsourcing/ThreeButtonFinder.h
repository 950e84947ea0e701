#pragma once
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ThreeButtonFinder {

// A screen whose right answer is always the button of m_correctButton and a wrong one m_incorrectButton1,
// wherever the buttons stand after the screen has shuffled their places.
template <class Controller>
WorkPlayerSupport::AnswerFinder Finder() {
    auto button = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        auto* screen = task ? task->GetComponent<Controller>() : nullptr;
        if (!screen) return nullptr;
        auto* chosen = isRight ? screen->m_correctButton.Get() : screen->m_incorrectButton1.Get();
        return chosen ? chosen->GetNode() : nullptr;
    };
    return {[button](Platform::Node* task) { return button(task, true); }, [button](Platform::Node* task) { return button(task, false); }};
}

}  // namespace MyProject::ThreeButtonFinder

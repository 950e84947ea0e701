#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelectMany/LargerMoreFinders.h"
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/NumberSelectLarge1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge2/NumberSelectLarge2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany1/NumberSelectMany1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany2/NumberSelectMany2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany3/NumberSelectMany3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany4/NumberSelectMany4Controller.h"

namespace MyProject::LargerMoreFinders {

namespace {
template <class Pick>
WorkPlayerSupport::AnswerFinder Both(Pick pick) {
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}
}  // namespace

WorkPlayerSupport::AnswerFinder ExtremeBalloon() {
    return Both([](Platform::Node* task, bool right) -> Platform::Node* {
        const auto* work = task->GetComponentInChildren<NumberSelectLarge1::NumberSelectLarge1Controller>();
        if (!work) return nullptr;
        for (size_t i = 0; i < work->Balloons().size(); ++i)
            if ((work->Numbers()[i] == work->CorrectNumber()) == right) return work->Balloons()[i]->GetNode();
        return nullptr;
    });
}

WorkPlayerSupport::AnswerFinder BeyondSampleBalloons() {
    return Both([](Platform::Node* task, bool right) -> Platform::Node* {
        const auto* work = task->GetComponentInChildren<NumberSelectLarge2::NumberSelectLarge2Controller>();
        if (!work) return nullptr;
        if (right) return work->RemainingIndices().empty() ? nullptr : work->Balloons()[static_cast<size_t>(work->RemainingIndices().front())]->GetNode();
        for (size_t i = 0; i < work->Balloons().size(); ++i)
            if (!NumberSelectLarge2::NumberSelectLarge2Controller::IsCorrect(work->Numbers()[i], work->Sample(), work->IsLarge()))
                return work->Balloons()[i]->GetNode();
        return nullptr;
    });
}

WorkPlayerSupport::AnswerFinder CountPanels() {
    return Both([](Platform::Node* task, bool right) -> Platform::Node* {
        const auto* work = task->GetComponentInChildren<NumberSelectMany1::NumberSelectMany1Controller>();
        if (!work) return nullptr;
        for (const auto* panel : work->Panels())
            if ((panel->Number() == work->CorrectCount()) == right) return panel->AnswerButton()->GetNode();
        return nullptr;
    });
}

WorkPlayerSupport::AnswerFinder CountButtons() {
    // A touch in the group's frame beside its pictures: a touch on a picture counts it instead.
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* work = task->GetComponentInChildren<NumberSelectMany2::NumberSelectMany2Controller>();
        if (!work || !Platform::Camera::main()) return false;
        for (const auto* button : work->Buttons()) {
            if ((button->Number() == work->CorrectCount()) != isRight) continue;
            const glm::vec3 scale = button->GetNode()->LossyScale();
            const glm::vec3 corner = button->GetNode()->Position() + glm::vec3(-3.5f * scale.x, -3.3f * scale.y, 0.0f);
            const glm::vec2 at(Platform::Camera::main()->WorldToScreenPoint(corner));
            player.DrawStrokes({{at, at + glm::vec2(2.0f, 0.0f)}});
            player.Step(2);
            return true;
        }
        return false;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder MixedPictures() {
    return Both([](Platform::Node* task, bool right) -> Platform::Node* {
        using Controller = NumberSelectMany3::NumberSelectMany3Controller;
        const auto* work = task->GetComponentInChildren<Controller>();
        if (!work || work->AnswerButtons().size() != 2) return nullptr;
        for (int index = 0; index < 2; ++index)
            if (Controller::IsCorrect(index, work->IsMore()) == right) return work->AnswerButtons()[static_cast<size_t>(index)]->GetNode();
        return nullptr;
    });
}

WorkPlayerSupport::AnswerFinder BoxShapes() {
    return Both([](Platform::Node* task, bool right) -> Platform::Node* {
        using Controller = NumberSelectMany4::NumberSelectMany4Controller;
        const auto* work = task->GetComponentInChildren<Controller>();
        if (!work) return nullptr;
        for (size_t i = 0; i < work->Buttons().size(); ++i)
            if (Controller::IsCorrect(work->Counts()[i], work->IsMore()) == right) return work->Buttons()[i]->GetNode();
        return nullptr;
    });
}

}  // namespace MyProject::LargerMoreFinders

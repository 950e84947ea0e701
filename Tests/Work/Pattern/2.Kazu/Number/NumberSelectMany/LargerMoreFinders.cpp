/*
 * Builds the finders through which a test player answers six number-choosing screens, rightly or
 * wrongly on request. Four of them only pick a node and go through Both, which turns one pick into
 * a right and a wrong search; the other two set the answer callback themselves, because they need
 * several taps or a stroke at a computed point. Each finder looks up its controller below the task
 * node when it runs and judges by that controller's state, so it follows whatever the screen drew.
 * The table at the end ties each maker to a controller class name.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelectMany/LargerMoreFinders.h"
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/NumberSelectLarge1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge2/NumberSelectLarge2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany1/NumberSelectMany1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany2/NumberSelectMany2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany3/NumberSelectMany3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany4/NumberSelectMany4Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::LargerMoreFinders {

namespace {
template <class Pick>
WorkPlayerSupport::AnswerFinder Both(Pick pick) {
    // pick is copied into both lambdas, since they outlive this call. The flag it receives is the
    // outcome wanted: true for a node that answers rightly, false for one that answers wrongly.
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}
}  // namespace

WorkPlayerSupport::AnswerFinder ExtremeBalloon() {
    return Both([](Platform::Node* task, bool right) -> Platform::Node* {
        const auto* work = task->GetComponentInChildren<NumberSelectLarge1::NumberSelectLarge1Controller>();
        if (!work) return nullptr;
        // The equality is itself compared with right, so one loop serves both directions: with
        // numbers 3, 8, 5 and the correct number 8, right gives the second balloon and wrong the
        // first. Numbers and Balloons are read as parallel lists.
        for (size_t i = 0; i < work->Balloons().size(); ++i)
            if ((work->Numbers()[i] == work->CorrectNumber()) == right) return work->Balloons()[i]->GetNode();
        return nullptr;
    });
}

WorkPlayerSupport::AnswerFinder BeyondSampleBalloons() {
    // Right: every balloon beyond the sample, one after another as a child taps them, each tap's
    // answer run out before the next; the last one ends the task.
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        using Controller = NumberSelectLarge2::NumberSelectLarge2Controller;
        const auto* work = task->GetComponentInChildren<Controller>();
        if (!work) return false;
        std::vector<Platform::Ref<Platform::Node>> taps;
        if (isRight) {
            // The whole list is collected before the first tap, so the tapping loop does not
            // depend on what RemainingIndices gives once balloons have been answered.
            for (int index : work->RemainingIndices()) taps.emplace_back(work->Balloons()[static_cast<size_t>(index)]->GetNode());
        } else {
            // taps.empty() in the condition ends the search at the first wrong balloon, as a wrong
            // answer takes a single tap.
            for (size_t i = 0; i < work->Balloons().size() && taps.empty(); ++i)
                if (!Controller::IsCorrect(work->Numbers()[i], work->Sample(), work->IsLarge())) taps.emplace_back(work->Balloons()[i]->GetNode());
        }
        if (taps.empty()) return false;
        for (size_t k = 0; k < taps.size(); ++k) {
            Platform::Node* balloon = taps[k].Get();
            if (!balloon) return false;
            Platform::UITestInput::Tap(balloon);
            // The wait sits between taps only: with three balloons it runs after the first and the
            // second. After the last tap the finder returns at once.
            if (k + 1 < taps.size() && !player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 600, "a balloon's answer did not end")) return false;
        }
        return true;
    };
    return finder;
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
        // The camera is needed as well as the controller, since the touch is placed by projecting
        // a world position to the screen.
        if (!work || !Platform::Camera::main()) return false;
        for (const auto* button : work->Buttons()) {
            if ((button->Number() == work->CorrectCount()) != isRight) continue;
            const glm::vec3 scale = button->GetNode()->LossyScale();
            // The offset is multiplied by the node's world scale, so it keeps its place relative
            // to the frame: at a scale of 2 the point lies 7 to the left of the group's position
            // and 6.6 below it.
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
        // The loop below uses the fixed indices 0 and 1, so another number of buttons is turned
        // down first.
        if (!work || work->AnswerButtons().size() != 2) return nullptr;
        // No count is read here: which button is correct follows from its index and the asked
        // direction alone.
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
        // Counts()[i] must belong to Buttons()[i]; the shape test in NumberSelectManyTest.cpp
        // checks that pairing.
        for (size_t i = 0; i < work->Buttons().size(); ++i)
            if (Controller::IsCorrect(work->Counts()[i], work->IsMore()) == right) return work->Buttons()[i]->GetNode();
        return nullptr;
    });
}

}  // namespace MyProject::LargerMoreFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The rows hold the addresses of the makers, so no finder is built while this table is.
const AnswerRegistration registrations[]{
    {"NumberSelectLarge1Controller", {&LargerMoreFinders::ExtremeBalloon}},
    {"NumberSelectLarge2Controller", {&LargerMoreFinders::BeyondSampleBalloons}},
    {"NumberSelectMany1Controller", {&LargerMoreFinders::CountPanels}},
    {"NumberSelectMany2Controller", {&LargerMoreFinders::CountButtons}},
    {"NumberSelectMany3Controller", {&LargerMoreFinders::MixedPictures}},
    {"NumberSelectMany4Controller", {&LargerMoreFinders::BoxShapes}},
};
}  // namespace
}  // namespace MyProject

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/WisdomRotateSprite1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite2/WisdomRotateSprite2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite3/WisdomRotateSprite3Controller.h"

namespace MyProject::WisdomRotateSpriteFinder {

namespace {
using WisdomRotateSprite1::WisdomRotateSprite1Controller;

// The card at the empty panel's angle onto its drop place (right), or the first card at another angle.
WorkPlayerSupport::Moves CardOntoEmptyPanel(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    const auto* screen = task ? task->GetComponentInChildren<WisdomRotateSprite1Controller>() : nullptr;
    if (!screen || !screen->EmptyPanel()) return moves;
    for (size_t i = 0; i < screen->Cards().size(); ++i) {
        if ((screen->CardAngles()[i] == screen->CorrectAngle()) != isRight) continue;
        moves.emplace_back(screen->Cards()[i]->GetNode(), screen->EmptyPanel()->Drop()->GetNode());
        break;
    }
    return moves;
}
}  // namespace

WorkPlayerSupport::AnswerFinder RollingCard();
WorkPlayerSupport::AnswerFinder RollingCard() { return WorkPlayerSupport::DragFinder(CardOntoEmptyPanel); }

// Right: the button turned half a turn; wrong: the other.
WorkPlayerSupport::AnswerFinder TurnedButton();
WorkPlayerSupport::AnswerFinder TurnedButton() {
    using WisdomRotateSprite2::WisdomRotateSprite2Controller;
    const auto button = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const auto* screen = task ? task->GetComponentInChildren<WisdomRotateSprite2Controller>() : nullptr;
        if (!screen || screen->CorrectIndex() < 0) return nullptr;
        for (size_t i = 0; i < screen->m_spriteButtons.size(); ++i)
            if ((static_cast<int>(i) == screen->CorrectIndex()) == isRight) return screen->m_spriteButtons[i]->GetNode();
        return nullptr;
    };
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [button](Platform::Node* task) { return button(task, true); };
    finder.wrong = [button](Platform::Node* task) { return button(task, false); };
    return finder;
}

namespace {
// The finger on a circle round the copy's middle, carried by `degrees` counter-clockwise in steps smaller
// than the match's margin; false when the task shows no copy.
bool TurnBy(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, float degrees) {
    const auto* screen = task ? task->GetComponentInChildren<WisdomRotateSprite3::WisdomRotateSprite3Controller>() : nullptr;
    const Platform::Camera* camera = Platform::Camera::main();
    if (!screen || !camera) return false;
    const glm::vec3 pivot = screen->m_controlArea->Position();
    const auto fingerAt = [&](float degree) {
        const float r = glm::radians(degree);
        return glm::vec2(camera->WorldToScreenPoint(pivot + glm::vec3(std::cos(r), std::sin(r), 0.0f) * 1.5f));
    };
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / 3.0f)));
    Platform::UITestInput::Press(fingerAt(0.0f));
    player.Step();
    for (int k = 1; k <= steps && !screen->IsCorrect(); ++k) {
        Platform::UITestInput::MoveTo(fingerAt(degrees * static_cast<float>(k) / static_cast<float>(steps)));
        player.Step();
    }
    Platform::UITestInput::Release(fingerAt(degrees));
    player.Step();
    return true;
}
}  // namespace

// Right: the copy turned the short way onto the sample's angle; there is no wrong turn, so the wrong
// answer is a finger held still on the copy, which turns nothing.
WorkPlayerSupport::AnswerFinder FingerTurn();
WorkPlayerSupport::AnswerFinder FingerTurn() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* screen = task ? task->GetComponentInChildren<WisdomRotateSprite3::WisdomRotateSprite3Controller>() : nullptr;
        if (!screen) return false;
        if (!isRight) return TurnBy(player, task, 0.0f);
        const float now = screen->m_controlSpriteRenderer->GetNode()->LocalEulerAngles().z;
        // Aim inside the match's window, not at its edge: the angles are compared without wrapping, so a
        // sample at 0 takes only 0 up to the margin, and a turn ending a hair below 0 reads as 359.99.
        const float margin = screen->m_threshold / 2.0f;
        const float target = screen->CorrectAngle() < screen->m_threshold ? screen->CorrectAngle() + margin : screen->CorrectAngle() - margin;
        float by = std::fmod(target - now + 720.0f, 360.0f);
        if (by > 180.0f) by -= 360.0f;
        return TurnBy(player, task, by);
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::WisdomRotateSpriteFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"WisdomRotateSprite1Controller", {&WisdomRotateSpriteFinder::RollingCard}},
    {"WisdomRotateSprite2Controller", {&WisdomRotateSpriteFinder::TurnedButton}},
    {"WisdomRotateSprite3Controller", {&WisdomRotateSpriteFinder::FingerTurn, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

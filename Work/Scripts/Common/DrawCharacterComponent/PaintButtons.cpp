/*
 * Connects the canvas's button components and its developer panel to the paint manager. The
 * buttons pass their clicks on through a ButtonEvent that has to sit on the same node. Delete,
 * check and decide install their handler in Awake and read OnClick at click time, so it may be set
 * or replaced later. Sending and the panel's Setup hand over the manager's drawing and do nothing
 * when no manager is set.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"

#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/UI/Canvas.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterUtils.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/Sender.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PaintCompleteButton, PaintCompleteButton);
PLATFORM_REGISTER_COMPONENT(PaintDeleteButton, PaintDeleteButton);
PLATFORM_REGISTER_COMPONENT(PaintCheckButton, PaintCheckButton);
PLATFORM_REGISTER_COMPONENT(PaintDecideButton, PaintDecideButton);
PLATFORM_REGISTER_COMPONENT(PaintCsvSender, PaintCsvSender);
PLATFORM_REGISTER_COMPONENT(PaintDebugPanel, PaintDebugPanel);

namespace {

// Throws with the node's name when the ButtonEvent is missing, so a wrongly built button shows up
// when its handler is installed and not as a click that does nothing.
ButtonEvent& ButtonOf(Sorvel::CacheableBehaviour& owner) {
    auto* button = owner.GetNode()->GetComponent<ButtonEvent>();
    if (!button) throw Platform::NullReferenceException(owner.GetNode()->Name() + " has no ButtonEvent");
    return *button;
}

}  // namespace

void PaintCompleteButton::SetOnClick(std::function<void()> action) { ButtonOf(*this).SetOnClick(std::move(action)); }

// Unlike the click handler, the animation is optional: without one on the node this does nothing.
void PaintCompleteButton::PlayCorrect() {
    if (auto* animation = GetNode()->GetComponent<AnswerButtonAnimation>()) animation->SetIsCorrect(true);
}

void PaintDeleteButton::Awake() {
    ButtonOf(*this).SetOnClick([this] {
        // The drawing is cleared before OnClick runs, so the callback already finds an empty
        // canvas with no records and no drawn length.
        if (auto* manager = m_paintManager.Get()) manager->ResetPaint();
        if (OnClick) OnClick();
    });
}

void PaintCheckButton::Awake() {
    ButtonOf(*this).SetOnClick([this] {
        if (OnClick) OnClick();
    });
}

void PaintDecideButton::Awake() {
    ButtonOf(*this).SetOnClick([this] {
        if (OnClick) OnClick();
    });
}

void PaintCsvSender::Send(const std::string& character, const WorkMixPatternSetupData& setupData, bool isDisplayOriginal) const {
    if (auto* manager = m_paintManager.Get()) Sender::Send(character, *manager, setupData, isDisplayOriginal);
}

// The panel's screen canvas stands at the scene's root: under the work area it would take the area's
// scale and shrink towards the middle. It goes with the canvas.
void PaintDebugPanel::Awake() {
    Sorvel::DebugPanel* panel = m_debugPanel.Get();
    Platform::Canvas* canvas = panel ? panel->GetNode()->GetComponentInParent<Platform::Canvas>(true) : nullptr;
    if (!canvas) return;
    // Remembered because the canvas is about to leave this node's hierarchy, after which OnDestroy
    // has no other way to reach it.
    m_canvas = canvas->GetNode();
    m_canvas->SetParent(nullptr, false);
}

void PaintDebugPanel::OnDestroy() {
    // Once moved to the root, the canvas is no longer destroyed along with this node, so it has to
    // be removed here. The reference is empty when Awake found no panel or no canvas.
    if (Platform::Node* canvas = m_canvas.Get()) Platform::Destroy(canvas);
}

void PaintDebugPanel::Setup(const std::string& character, const WorkMixPatternSetupData& setupData) {
    Sorvel::DebugPanel* panel = m_debugPanel.Get();
    PaintManager* manager = m_paintManager.Get();
    if (!panel || !manager) return;
    panel->Setup(DrawCharacterUtils::CreateDebugPanelDatas((Platform::AppPaths::PersistentDataPath() / DIRECTORY_NAME).string(), character, *manager, setupData));
}

}  // namespace MyProject

/*
 * Connects a hint button to the sprites that mark a correct position. Setup parses the position,
 * hides old sprites and gives the button an action that swaps the button for the hint. A position
 * of NONE turns the whole controller off instead.
 */
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintController.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintButton.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintSprites.h"

namespace MyProject::Work::Machigaisagashi2Controller {

PLATFORM_REGISTER_COMPONENT(HintController, HintController);

void HintController::Setup(bool isDebug, std::string_view correctPosition) {
    const HintSprites::CorrectPositionType position = HintSprites::ParseCorrectPositionType(correctPosition);
    const bool hasHint = position != HintSprites::CorrectPositionType::NONE;
    // Also turns the node back on when an earlier setup without a hint had switched it off.
    GetNode()->SetActive(hasHint);
    if (!hasHint) return;
    HintButton* button = m_hintButton.Get();
    // Checked here so that a lacking reference fails at setup; the tap action itself skips null
    // sprites without a word.
    if (!button || !m_hintSprites.Get()) throw Platform::NullReferenceException();
    // Clears a hint left by an earlier setup, so the new one appears only when asked for.
    HideHintSprites();
    // The callbacks are kept by the button, so they hold a reference they can test, not a bare
    // pointer to the controller.
    Platform::Ref<HintController> self = this;
    // position is captured by value, so each setup's action shows its own hint.
    auto show = [self, position] {
        HintController* controller = self.Get();
        if (!controller) return;
        if (HintSprites* sprites = controller->m_hintSprites.Get()) {
            sprites->GetNode()->SetActive(true);
            sprites->Setup(position);
        }
    };
    button->Setup([self, show] {
        if (HintController* controller = self.Get()) controller->HideHintButton();
        show();
    });
    // In the editor's debug mode the hint shows at once; the button is not hidden here and its
    // wait goes on.
    if (isDebug && AssetLoader::IsEditor.Get()) show();
}

void HintController::Hide() {
    HideHintButton();
    HideHintSprites();
}

// Acts on the button's node alone, so the controller and its sprites keep their state.
void HintController::HideHintButton() {
    if (HintButton* button = m_hintButton.Get()) button->GetNode()->SetActive(false);
}

void HintController::HideHintSprites() {
    if (HintSprites* sprites = m_hintSprites.Get()) sprites->GetNode()->SetActive(false);
}

}  // namespace MyProject::Work::Machigaisagashi2Controller

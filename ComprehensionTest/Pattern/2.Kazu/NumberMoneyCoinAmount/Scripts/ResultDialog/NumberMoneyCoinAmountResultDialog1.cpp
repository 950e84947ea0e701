/*
 * Shows the choices of a finished question in a dialog, each with its money, its amount and a
 * spoken reading on tap. Open starts OpenAsync without waiting; that opens the shell, lets Build
 * fill it and then waits for the scope to close. Build needs the choices and layouts in the same
 * order, and its three member lists share that index.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/ResultDialog/NumberMoneyCoinAmountResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/Common/NumberMoneyCoinAmountChoiceButton.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberMoneyCoinAmount {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberMoneyCoinAmountResultDialog1);

// The lists are moved into the coroutine's own parameters, so they outlive this call and the
// caller's variables.
void ResultDialog1::Open(std::vector<const SetRow*> choices, std::vector<const CommonLayoutMaster*> layouts) {
    OpenAsync(std::move(choices), std::move(layouts)).Forget();
}

Platform::Task<> ResultDialog1::OpenAsync(std::vector<const SetRow*> choices, std::vector<const CommonLayoutMaster*> layouts) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("NumberMoneyCoinAmountResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    std::exception_ptr failure;
    try {
        Build(choices, layouts);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    // C++ allows no co_await inside a catch handler, so the failure is stored and this one wait
    // serves both the built and the failed dialog.
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(const std::vector<const SetRow*>& choices, const std::vector<const CommonLayoutMaster*>& layouts) {
    if (!m_choiceButtonSource || !m_nameTextSource) throw Platform::NullReferenceException("NumberMoneyCoinAmountResultDialog1 has no set or amount template");
    if (layouts.size() < choices.size()) throw Platform::ArgumentException("one layout per choice");
    const int count = static_cast<int>(choices.size());
    // Sets and amounts are cloned with the same count and spacing, which keeps amount i in step
    // with set i.
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), count, m_layoutSpacing);
    // The other two lists are replaced as a whole, but this one grows by push_back; without the
    // clear, a second build would leave old pieces at the front and shift the index.
    m_pieces.clear();
    for (size_t i = 0; i < choices.size(); ++i) {
        // The template is looked up in the copied button, not in the source, so the pieces are
        // made from this set's own child.
        Platform::Node* source = m_buttons[i]->GetNode()->Find("Piece");
        auto* piece = source ? source->GetComponent<Platform::UI::Image>() : nullptr;
        // One missing piece template or null layout ends the whole build; the sets before it are
        // already filled.
        if (!piece || !layouts[i]) throw Platform::InvalidOperationException("NumberMoneyCoinAmountResultDialog1: a set has no piece template or layout");
        const auto sprites = SpritesOf(m_moneySpriteSetting, MoneyMasterTable::FindByValues(choices[i]->Values()));
        m_pieces.push_back(CommonLayoutExtensionMethods::InstantiatesFromSceneObject(piece, *layouts[i], m_pieceSpacing));
        for (size_t k = 0; k < m_pieces.back().size() && k < sprites.size(); ++k)
            SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(m_pieces.back()[k], sprites[k]);
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_buttons[i], m_workVoicePlayer.Get(), m_nameTexts[i], choices[i]->VoiceFileNames(), true);
        m_nameTexts[i]->SetText(choices[i]->TotalValueWithYen());
    }
}

}  // namespace MyProject::NumberMoneyCoinAmount

/*
 * Fills and runs one result dialog: Open starts a coroutine and returns, and RunAsync opens the
 * shell, clones a picture and a label for each choice, wires each picture to its voice and label,
 * then waits on the scope until the dialog is closed. The clones stay in members, where Images and
 * Names expose them.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/ResultDialog/NumberMoneyCoinNameResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberMoneyCoinName {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberMoneyCoinNameResultDialog1);

void ResultDialog1::Open(std::vector<const MoneyMaster*> choices) { RunAsync(std::move(choices)).Forget(); }

Platform::Task<> ResultDialog1::RunAsync(std::vector<const MoneyMaster*> choices) {
    if (!m_resultDialogComponent) throw Platform::NullReferenceException("NumberMoneyCoinNameResultDialog1 has no shell");
    ResultDialogComponentScope scope = m_resultDialogComponent->Open();
    // A catch handler may not contain co_await, so the exception is parked here and rethrown once
    // the scope has been awaited.
    std::exception_ptr failure;
    try {
        if (!m_spriteImageSource || !m_nameTextSource) throw Platform::NullReferenceException("NumberMoneyCoinNameResultDialog1 has no picture or label template");
        // Both clone calls take the same choices and spacing, so picture i, label i and names[i]
        // all belong to choices[i]; the loop below relies on that.
        m_images = CloneExtensionMethods::Clone(m_spriteImageSource.Get(), choices, m_layoutSpacing);
        m_names = CloneExtensionMethods::Clone(m_nameTextSource.Get(), choices, m_layoutSpacing);
        const std::vector<std::string> names = MoneyMasterExtensionMethods::GetNameHalf(choices);
        for (size_t i = 0; i < choices.size(); ++i) {
            Sorvel::UIExtensionMethods::SetSpriteAndFitWidthByHeight(m_images[i], m_moneySpriteSetting.SharedSprite(choices[i]->GetMoneyType()));
            CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_images[i], m_workVoicePlayer.Get(), m_names[i], choices[i]->VoiceFileName(), true);
            m_names[i]->SetText(names[i]);
        }
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject::NumberMoneyCoinName

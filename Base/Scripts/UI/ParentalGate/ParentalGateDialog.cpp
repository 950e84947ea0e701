/*
 * Opening and closing both go through Dialog(), which picks the gate from the saved option anew at
 * each call, so the option has to stay the same from an open to its close.
 */
#include "Base/Scripts/UI/ParentalGate/ParentalGateDialog.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ParentalGateDialog, ParentalGateDialog);

IParentalGateDialog* ParentalGateDialog::Dialog() const {
    IParentalGateDialog* dialog = nullptr;
    if (OptionSaveDataManager::ParentalGateDialogType() == ParentalGateDialogType::HARD) dialog = m_hardParentalGateDialog.Get();
    else dialog = m_normalParentalGateDialog.Get();
    // An unset reference to the chosen kind ends here; the other gate is not taken in its place.
    if (!dialog) throw Platform::NullReferenceException();
    return dialog;
}

Platform::Task<bool> ParentalGateDialog::OpenAsync() const { return Dialog()->OpenAsync(); }

Platform::Task<void> ParentalGateDialog::CloseAsync() const { return Dialog()->CloseAsync(); }

}  // namespace MyProject

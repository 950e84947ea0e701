#pragma once
#include "Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialog.h"
#include "Base/Scripts/UI/ParentalGate/IParentalGateDialog.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A screen's one parental gate: forwards to the kind the device's options name, read at every call.
class ParentalGateDialog final : public Sorvel::CacheableBehaviour {
public:
    // The hard gate for HARD, else the normal gate (also for NONE).
    IParentalGateDialog* Dialog() const;
    Platform::Task<bool> OpenAsync() const;
    Platform::Task<void> CloseAsync() const;

private:
    Platform::Ref<NormalParentalGateDialog> m_normalParentalGateDialog;
    Platform::Ref<HardParentalGateDialog> m_hardParentalGateDialog;
    PLATFORM_FIELDS(ParentalGateDialog, m_normalParentalGateDialog, m_hardParentalGateDialog)
};

}  // namespace MyProject

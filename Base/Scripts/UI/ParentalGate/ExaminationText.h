#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class IParentalGateDialogData;

class TextIdComponent;

// The question line of a long-press gate: the text id on the same node is a format of the two numbers.
class ExaminationText final : public Sorvel::CacheableBehaviour {
public:
    void SetText(const IParentalGateDialogData& parentalGateDialogData);

private:
    Platform::Ref<TextIdComponent> m_textIdComponent;
};

}  // namespace MyProject

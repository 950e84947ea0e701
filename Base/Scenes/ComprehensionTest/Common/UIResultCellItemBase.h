#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Platform/Core/Component.h"

namespace MyProject {

// A piece of a result cell that fills itself from the question's result, so a cell needs no code for it.
// Items keep no state: each set-up sets them anew.
class UIResultCellItemBase : public Platform::Component, public ISetup<IComprehensionTestWorkPatternResultData> {
public:
    void Setup(const IComprehensionTestWorkPatternResultData& data) final { DoSetup(data); }

protected:
    virtual void DoSetup(const IComprehensionTestWorkPatternResultData& data) = 0;
};

namespace UIResultCellItemBaseExtensionMethods {

// Every item on the component's node and below, inactive ones included, in hierarchy order.
void SetupResultCellItems(const Platform::Component* component, const IComprehensionTestWorkPatternResultData& data);

}  // namespace UIResultCellItemBaseExtensionMethods

}  // namespace MyProject

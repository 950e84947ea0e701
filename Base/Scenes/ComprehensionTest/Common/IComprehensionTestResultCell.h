#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Node;
}

namespace MyProject {

// The cell of one answered question on the result screen. A family's cell shows the result its question
// made; tapped, it opens the family's result dialog under resultDialogParent.
class IComprehensionTestResultCell {
public:
    virtual ~IComprehensionTestResultCell() = default;
    virtual Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) = 0;
};

}  // namespace MyProject

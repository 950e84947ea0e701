#pragma once
#include "Base/Scripts/UI/Dialog/DialogHandle.h"

namespace MyProject {

class YesNoDialogInstance;

// Keeps an answered yes/no dialog on screen until disposed. Its task gives the answer: true for yes.
class YesNoDialogHandle final : public DialogHandle<YesNoDialogInstance, bool> {
public:
    using DialogHandle::DialogHandle;
};

extern template class DialogHandle<YesNoDialogInstance, bool>;

}  // namespace MyProject

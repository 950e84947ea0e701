#pragma once
#include "Base/Scripts/UI/Dialog/DialogHandle.h"

namespace MyProject {

class CloseDialogInstance;

// Keeps an answered close dialog on screen until disposed. Its task ends when the dialog is
// answered (backdrop, close button or Back key).
class CloseDialogHandle final : public DialogHandle<CloseDialogInstance, void> {
public:
    using DialogHandle::DialogHandle;
};

extern template class DialogHandle<CloseDialogInstance, void>;

}  // namespace MyProject

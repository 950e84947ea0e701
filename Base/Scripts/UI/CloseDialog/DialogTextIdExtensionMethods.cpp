/*
 * Opens the shared dialogs from a text id. Each function resolves the id at the call and passes
 * the text on as the message, so the dialog code deals with plain strings and never sees the id.
 */
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogHandle.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogHandle.h"

namespace MyProject::TextIdExtensionMethods {

Platform::Task<void> OpenCloseDialogAsync(const Sorvel::TextId& textId, Platform::Component* parent) {
    return CloseDialog::OpenAsync(textId.Value(), parent);
}
std::shared_ptr<CloseDialogHandle> OpenCloseDialog(const Sorvel::TextId& textId, Platform::Component* parent) {
    // The caller gets the handle and decides with it how long the dialog stays up.
    return CloseDialog::Open(textId.Value(), parent);
}
Platform::Task<void> OpenChildCloseDialogAsync(const Sorvel::TextId& textId, bool isRuby, Platform::Component* parent) {
    // The same text goes in with or without reading aids; isRuby just selects how the dialog shows
    // it.
    return ChildCloseDialog::OpenAsync(textId.Value(), isRuby, parent);
}
std::shared_ptr<YesNoDialogHandle> OpenYesNoDialog(const Sorvel::TextId& textId, Platform::Component* parent) {
    return YesNoDialog::Open(textId.Value(), parent);
}

}  // namespace MyProject::TextIdExtensionMethods

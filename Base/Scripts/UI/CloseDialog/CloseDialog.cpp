/*
 * Implements the normal and the child close dialog on the same two helpers. Each dialog has its
 * own slot for a registered template, and opening one copies that template under the caller's
 * node. The async form sees the copy through to its destruction, while the handle form returns
 * with the copy still on screen.
 */
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogHandle.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"

namespace MyProject {

namespace {
using CloseSlot = InstanceSlot<CloseDialog, CloseDialogInstance>;
using ChildCloseSlot = InstanceSlot<ChildCloseDialog, CloseDialogInstance>;
}  // namespace

CloseDialogInstance* CloseDialog::Copy(CloseDialogInstance* dialogTemplate, Platform::Component* parent) {
    // Checked first because the parent's node is needed as the place for the copy.
    if (!parent) throw Platform::ArgumentNullException("parent");
    return Platform::Instantiate(dialogTemplate, parent->GetNode());
}

Platform::Task<void> CloseDialog::OpenCopyAsync(CloseDialogInstance* dialogTemplate, std::string message, bool isRuby,
                                                Platform::Component* parent) {
    CloseDialogInstance* copy = Copy(dialogTemplate, parent);
    // The copy can be destroyed together with its screen during the wait, so its node is held as a
    // Ref and tested before the destroy.
    Platform::Ref<Platform::Node> node(copy->GetNode());
    co_await copy->OpenAsync(std::move(message), isRuby);
    if (node) Platform::Destroy(node.Get());
}

void CloseDialog::SetInstance(Platform::Node* node, CloseDialogInstance* dialogTemplate) {
    CloseSlot::Set(node, dialogTemplate);
}
CloseDialogInstance* CloseDialog::Instance() { return CloseSlot::Get(); }

Platform::Task<void> CloseDialog::OpenAsync(std::string message, Platform::Component* parent) {
    // This dialog never asks for reading aids; the child dialog passes the caller's choice.
    return OpenCopyAsync(CloseSlot::Get(), std::move(message), false, parent);
}

std::shared_ptr<CloseDialogHandle> CloseDialog::Open(std::string message, Platform::Component* parent) {
    // Nothing is destroyed here, since the copy has to stay up behind the returned handle.
    return Copy(CloseSlot::Get(), parent)->Open(std::move(message));
}

void ChildCloseDialog::SetInstance(Platform::Node* node, CloseDialogInstance* dialogTemplate) {
    ChildCloseSlot::Set(node, dialogTemplate);
}
CloseDialogInstance* ChildCloseDialog::Instance() { return ChildCloseSlot::Get(); }

Platform::Task<void> ChildCloseDialog::OpenAsync(std::string message, bool isRuby, Platform::Component* parent) {
    return CloseDialog::OpenCopyAsync(ChildCloseSlot::Get(), std::move(message), isRuby, parent);
}

std::shared_ptr<CloseDialogHandle> ChildCloseDialog::Open(std::string message, Platform::Component* parent) {
    return CloseDialog::Copy(ChildCloseSlot::Get(), parent)->Open(std::move(message));
}

}  // namespace MyProject

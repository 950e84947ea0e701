#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/System/GlobalInstance/InstanceSlot.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogHandle.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"

namespace MyProject {

namespace {
Platform::Ref<CloseDialogInstance> s_closeDialog;
Platform::Ref<CloseDialogInstance> s_childCloseDialog;
}  // namespace

CloseDialogInstance* CloseDialog::Copy(CloseDialogInstance* dialogTemplate, Platform::Component* parent) {
    if (!parent) throw Platform::ArgumentNullException("parent");
    return Platform::Instantiate(dialogTemplate, parent->GetNode());
}

Platform::Task<void> CloseDialog::OpenCopyAsync(CloseDialogInstance* dialogTemplate, std::string message, bool isRuby,
                                                Platform::Component* parent) {
    CloseDialogInstance* copy = Copy(dialogTemplate, parent);
    Platform::Ref<Platform::Node> node(copy->GetNode());
    co_await copy->OpenAsync(std::move(message), isRuby);
    if (node) Platform::Destroy(node.Get());
}

void CloseDialog::SetInstance(Platform::Node* node, CloseDialogInstance* dialogTemplate) {
    InstanceSlot::Set(s_closeDialog, node, dialogTemplate);
}
CloseDialogInstance* CloseDialog::Instance() { return s_closeDialog.Get(); }

Platform::Task<void> CloseDialog::OpenAsync(std::string message, Platform::Component* parent) {
    return OpenCopyAsync(s_closeDialog.Get(), std::move(message), false, parent);
}

std::shared_ptr<CloseDialogHandle> CloseDialog::Open(std::string message, Platform::Component* parent) {
    return Copy(s_closeDialog.Get(), parent)->Open(std::move(message));
}

void ChildCloseDialog::SetInstance(Platform::Node* node, CloseDialogInstance* dialogTemplate) {
    InstanceSlot::Set(s_childCloseDialog, node, dialogTemplate);
}
CloseDialogInstance* ChildCloseDialog::Instance() { return s_childCloseDialog.Get(); }

Platform::Task<void> ChildCloseDialog::OpenAsync(std::string message, bool isRuby, Platform::Component* parent) {
    return CloseDialog::OpenCopyAsync(s_childCloseDialog.Get(), std::move(message), isRuby, parent);
}

std::shared_ptr<CloseDialogHandle> ChildCloseDialog::Open(std::string message, Platform::Component* parent) {
    return CloseDialog::Copy(s_childCloseDialog.Get(), parent)->Open(std::move(message));
}

}  // namespace MyProject

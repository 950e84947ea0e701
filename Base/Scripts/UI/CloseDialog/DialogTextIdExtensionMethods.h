#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class CloseDialogHandle;
class YesNoDialogHandle;
}  // namespace MyProject

// The common dialogs with a text id's resolved text as the message.
namespace MyProject::TextIdExtensionMethods {

Platform::Task<void> OpenCloseDialogAsync(const Sorvel::TextId& textId, Platform::Component* parent);
std::shared_ptr<CloseDialogHandle> OpenCloseDialog(const Sorvel::TextId& textId, Platform::Component* parent);
Platform::Task<void> OpenChildCloseDialogAsync(const Sorvel::TextId& textId, bool isRuby, Platform::Component* parent);
std::shared_ptr<YesNoDialogHandle> OpenYesNoDialog(const Sorvel::TextId& textId, Platform::Component* parent);

}  // namespace MyProject::TextIdExtensionMethods

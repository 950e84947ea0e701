#pragma once
#include <memory>
#include <utility>
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject {

// Every tap of the cell makes a fresh dialog from the template under the parent and hands it to open
// (which opens it with the cell's words); nothing when the template or the parent has gone.
template <class Dialog, class Open>
void BindResultDialogTap(Platform::Component* cell, const Platform::AssetRef<Platform::TemplateAsset>& resultDialog, Platform::Node* resultDialogParent,
                         Open open) {
    std::shared_ptr<Platform::TemplateAsset> dialogTemplate = resultDialog.Shared();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, open = std::move(open)] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<Dialog>()) open(*dialog);
    });
}

}  // namespace MyProject

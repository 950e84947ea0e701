#pragma once
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::ComprehensionTestSupport {

// A result screen's canvas with the pictures' bundles started: cells are set up on it and open their
// dialogs under its dialog parent.
struct ResultCellScreen {
    ResultCellScreen() {
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        auto init = AssetBundleManager::InitializeAsync(screen.dialogParent);
        screen.engine->RunUntil([&] { return init.IsCompleted(); }, 100'000);
        init.GetResult();
    }
    // The cell template `name` set up with the result; nullptr when its root carries none of Cells.
    template <class... Cells>
    Platform::Node* Cell(const std::string& name, ComprehensionTestResultPtr result) {
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/ResultCell/" + name);
        if (!asset) return nullptr;
        Platform::Node* cell = Platform::Instantiate(asset->Get(), screen.canvas);
        IComprehensionTestResultCell* component = nullptr;
        ((component = component ? component : cell->GetComponent<Cells>()), ...);
        if (!component) return nullptr;
        // The level's row, as the result screen hands it.
        if (result) component->SetLevelRow(WorkRows::Shipped(WorkRows::Set::Levels).Find(result->Status().ComprehensionTestId()));
        auto setup = component->SetupAsync(std::move(result), screen.dialogParent->GetNode());
        screen.engine->RunUntil([&] { return setup.IsCompleted(); }, 100'000);
        setup.GetResult();
        return cell;
    }
    DialogTest::DialogScreen screen;
};

}  // namespace MyProject::ComprehensionTestSupport

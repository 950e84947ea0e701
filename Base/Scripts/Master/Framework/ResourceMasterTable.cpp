#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Packages/Sorvel.ResourcesWithLog/Runtime/ResourcesWithLog.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Resources/TextDecoding.h"

namespace MyProject::MasterTableDetail {

std::shared_ptr<std::string> LoadTableText(const std::string& resourceName) {
    std::shared_ptr<Platform::TextAsset> asset = Sorvel::ResourcesWithLog::Load<Platform::TextAsset>(resourceName);
    if (!asset) return nullptr;
    // Decoded from the bytes here: the asset's own decoded copy would be a second table-sized buffer,
    // let go with the asset a line later.
    auto text = std::make_shared<std::string>(Platform::DecodeTextWithBom(asset->bytes()));
    // The parsed rows are what stays; the file bytes need not stay cached beside them.
    Platform::Resources::Unload(asset.get());
    return text;
}

void LogError(const std::string& message) { Platform::Log::Error(message); }
std::string DuplicateKeyLine(const std::string& tableName, const std::string& keyName) { return tableName + " マスタの " + keyName + " に重複があります"; }

}  // namespace MyProject::MasterTableDetail

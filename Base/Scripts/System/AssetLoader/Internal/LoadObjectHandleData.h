#pragma once
#include <memory>
#include <string>
#include "Packages/Sorvel.AssetLoaderLogger/Runtime/AssetLoaderLogger.h"
#include "Packages/Sorvel.Library/Runtime/AssetReference/LoadObjectReferenceList.h"
#include "Platform/Core/Object.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

using AssetReferenceList = Sorvel::LoadObjectReferenceList<Platform::Object>;
using AssetReferenceData = Sorvel::LoadObjectReferenceData<Platform::Object>;

// What a load handle is made from.
struct LoadObjectHandleData {
    std::string Path;  // the key in the list and the path the source loads
    Platform::CancellationToken CancellationToken;
    // Shared: a handle kept past its engine still releases into the list it came from.
    std::shared_ptr<AssetReferenceList> ReferenceList;
    std::shared_ptr<Sorvel::AssetLoaderLogger> Logger;
    bool WithLog = true;
};

}  // namespace MyProject

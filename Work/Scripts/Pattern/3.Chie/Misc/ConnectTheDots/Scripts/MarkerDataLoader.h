#pragma once
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"

namespace Platform {
class Component;
}

namespace MyProject::ConnectTheDots {

// The marker file of the id from the asset bundles, bound to the component's lifetime. A missing file
// fails like a faulty one, naming its path: a task without its picture cannot be played.
Platform::Task<MarkerDataAsset> LoadMarkerDataAssetAsync(const Platform::Component* component, int markerId);

}  // namespace MyProject::ConnectTheDots

#pragma once
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoader.h"

namespace MyProject {

// Holds one asset from built-in resources at a time.
template <class T>
using ReusableAssetLoaderFromResources = ReusableAssetLoader<T, ReusableAssetSource::Resources>;

}  // namespace MyProject

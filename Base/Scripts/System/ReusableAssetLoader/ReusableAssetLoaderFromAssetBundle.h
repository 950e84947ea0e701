#pragma once
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoader.h"

namespace MyProject {

// Holds one asset from asset bundles at a time.
template <class T>
using ReusableAssetLoaderFromAssetBundle = ReusableAssetLoader<T, ReusableAssetSource::AssetBundle>;

}  // namespace MyProject

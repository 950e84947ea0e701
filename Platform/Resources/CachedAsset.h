#pragma once
#include <string>

namespace Platform {

// One entry of an asset cache, for inspection and tests.
struct CachedAsset {
    std::string path;
    std::string typeName;
    long useCount = 0;  // holders other than caches
};

}  // namespace Platform

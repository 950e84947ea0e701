#pragma once
#include <string>
#include <utility>

namespace Sorvel {

// What a loader report carries: the caller's log wish and the path of the load.
struct AssetLoaderLoggerParameter {
    AssetLoaderLoggerParameter(bool withLog, std::string path) : WithLog(withLog), Path(std::move(path)) {}
    bool WithLog;
    std::string Path;
};

}  // namespace Sorvel

// The handwriting reference patterns (the feature points of each pattern-table row, gzip in the bundle;
// the text behind the gzip is the input here, the gzip reader has its own harness).
#include "Base/Scripts/MyProject.MojiDevTool/Data/JsonFeaturePoints.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::Refusing([&] { MyProject::MojiDevTool::JsonFeaturePoints::FromJson(std::string(Fuzz::Text(data, size)), "fuzz_pattern.json"); });
}

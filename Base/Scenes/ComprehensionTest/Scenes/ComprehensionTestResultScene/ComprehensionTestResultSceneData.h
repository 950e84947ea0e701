#pragma once
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"

namespace MyProject {

// Entry record of the result screen: the level (it exists), whether the run was a review, and one result
// per question in task order (may be empty: the screen then draws forced results).
struct ComprehensionTestResultSceneData final {
    static constexpr const char* TypeName = "ComprehensionTestResultSceneData";

    ComprehensionTestResultSceneData() = default;
    ComprehensionTestResultSceneData(std::string comprehensionTestId, bool isReview, std::vector<ComprehensionTestResultPtr> resultDatas)
        : ComprehensionTestId(std::move(comprehensionTestId)), IsReview(isReview), ResultDatas(std::move(resultDatas)) {}

    std::string ComprehensionTestId;
    bool IsReview = false;
    std::vector<ComprehensionTestResultPtr> ResultDatas;
};

}  // namespace MyProject

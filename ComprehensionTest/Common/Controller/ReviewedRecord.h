#pragma once
#include <memory>
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"

namespace MyProject {

// The record of a re-taken choice question, or nothing for a new one; a review of another record type
// throws. A drawer gives it back unchanged, drawing nothing.
template <class T>
std::optional<T> ReviewedRecord(const ComprehensionTestWorkPatternSetupData& setupData) {
    std::shared_ptr<const ChoiceIndexResultData<T>> review;
    if (!setupData.GetReviewData(review)) return std::nullopt;
    return review->SetupData();
}

// The record of a re-taken question when the review is one of T; a review of another type is passed
// over and the question drawn anew.
template <class T>
std::optional<T> ReviewedRecordIfOfType(const ComprehensionTestWorkPatternSetupData& setupData) {
    const auto review = std::dynamic_pointer_cast<const ChoiceIndexResultData<T>>(setupData.ReviewData());
    if (!review) return std::nullopt;
    return review->SetupData();
}

}  // namespace MyProject

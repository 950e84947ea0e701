#pragma once
#include <string>

namespace MyProject {
class WorkNumberAddition1PatternMasterBase;
}

// What a formula asks, for AskedInScene::DrawNew: its sign and its terms in any order but a
// subtraction's first, so 5 - 1 - 2 and 5 - 2 - 1 (or 1 + 2 + 1 and 2 + 1 + 1) count as one question.
namespace MyProject::NumberTermsQuestion {

std::string Of(const WorkNumberAddition1PatternMasterBase& formula);

}  // namespace MyProject::NumberTermsQuestion

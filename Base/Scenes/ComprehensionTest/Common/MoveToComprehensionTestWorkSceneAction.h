#pragma once
#include <functional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

class ComprehensionTestData;
class PlayerData;

// The one way into the test scene: the level select starts a level with it, the result screen a review of
// the questions not answered right. Each run stores its play log (counted over the questions it asked,
// kept only when it beats the child's best), then opens the result screen with its own results; leaving
// the test calls onBackFromWorkScene.
class MoveToComprehensionTestWorkSceneAction final : public Sorvel::CacheableBehaviour {
public:
    void Run(const PlayerData& playerData, const ComprehensionTestData& comprehensionTestData, const std::vector<int>& taskNumbers, bool isReview,
             std::vector<ComprehensionTestResultPtr> resultDatas, std::function<void()> onBackFromWorkScene);
};

}  // namespace MyProject

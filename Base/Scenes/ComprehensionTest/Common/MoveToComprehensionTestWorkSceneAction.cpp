/*
 * Starts a test run by loading the test scene with a record of callbacks that share one heap
 * context, through which the run's data passes from the test to the result screen. The play log
 * callback puts the results in the context and returns the task that stores the count of right
 * answers. The clear callback then reads those results to open the result screen, so the log
 * callback has to come first; otherwise the result screen gets an empty list. Run itself returns
 * without waiting for any of this.
 */
#include "Base/Scenes/ComprehensionTest/Common/MoveToComprehensionTestWorkSceneAction.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultSceneData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkSceneData.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MoveToComprehensionTestWorkSceneAction, MoveToComprehensionTestWorkSceneAction);

namespace {

// One run, from Run until the scene it opened has gone: the record lives in the player's data, which
// outlives the scenes.
struct RunContext {
    std::function<void()> onBackFromWorkScene;
    std::string comprehensionTestId;
    bool isReview = false;
    // Empty until AddPlayLogAsync fills it; the results handed to Run go into the scene's record
    // and never come here.
    std::vector<ComprehensionTestResultPtr> clearedResultDatas;
    const ComprehensionTestData* comprehensionTestData = nullptr;
};

Platform::Task<> AddPlayLogAsync(std::shared_ptr<RunContext> context, const Platform::Component* scene,
                                 std::vector<ComprehensionTestResultPtr> results) {
    // Counted from the context below, because the parameter has been moved from.
    context->clearedResultDatas = std::move(results);
    // The automatic-play test counts every finished run as all right.
    const int count = WorkAgingTest::IsEnable()
                          ? static_cast<int>(context->clearedResultDatas.size())
                          : IComprehensionTestWorkPatternResultDataExtensionMethods::GetCorrectAnswerCount(context->clearedResultDatas);
    // With ten entries of which seven are right, one partly right and two wrong, count is 7; under
    // the automatic test it is 10, null entries included.
    co_await context->comprehensionTestData->AddComprehensionTestPlayLogAsync(scene, count);
}

Platform::Task<> OpenResultAsync(std::shared_ptr<RunContext> context) {
    // A local of the coroutine, so the block is held across the await until the load has
    // completed.
    auto block = TapBlocker::Block("MoveToComprehensionTestWorkSceneAction.Clear");
    co_await SceneBaseLoader::LoadWithFadeAsync(
        std::make_shared<ComprehensionTestResultSceneData>(context->comprehensionTestId, context->isReview, context->clearedResultDatas));
}

}  // namespace

void MoveToComprehensionTestWorkSceneAction::Run(const PlayerData& playerData, const ComprehensionTestData& comprehensionTestData,
                                                 const std::vector<int>& taskNumbers, bool isReview, std::vector<ComprehensionTestResultPtr> resultDatas,
                                                 std::function<void()> onBackFromWorkScene) {
    auto context = std::make_shared<RunContext>();
    context->onBackFromWorkScene = std::move(onBackFromWorkScene);
    context->comprehensionTestId = comprehensionTestData.ComprehensionTestId();
    context->isReview = isReview;
    // Only the address is kept, so the data must live until the play log has been stored.
    context->comprehensionTestData = &comprehensionTestData;

    auto onBack = [context](const Platform::Component*) {
        auto block = TapBlocker::Block("MoveToComprehensionTestWorkSceneAction.Back");
        if (context->onBackFromWorkScene) context->onBackFromWorkScene();
    };
    // The callbacks start free coroutines that own the context: a coroutine lambda's captures would die
    // with the record.
    auto onAddPlayLog = [context](const Platform::Component* scene, std::vector<ComprehensionTestResultPtr> results) {
        return AddPlayLogAsync(context, scene, std::move(results));
    };
    // Nobody awaits this task; its own copy of the context pointer keeps the results alive even
    // after the record and this lambda are gone.
    auto onClear = [context](const Platform::Component*) { OpenResultAsync(context).Forget(); };
    auto record = std::make_shared<ComprehensionTestWorkSceneData>(context->comprehensionTestId, taskNumbers, playerData.IsLeftHanded(),
                                                                   std::move(resultDatas), std::move(onBack), std::move(onClear),
                                                                   std::move(onAddPlayLog), nullptr);
    SceneBaseLoader::LoadWithFade(std::move(record));
}

}  // namespace MyProject

/*
 * Shows a level's figures and builds its first question beside the level list. A call fills in the
 * score, question count and category colours at once, then loads the question template, places a
 * copy off screen, sets it up and swaps it for the question shown before. m_comprehensionTestData
 * records the latest request, which lets a run that resumes from loading notice that it has been
 * overtaken.
 */
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/PreviewPanel.h"
#include <exception>
#include <memory>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMasterExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestLevelHost.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PreviewComponent, PreviewComponent);
PLATFORM_REGISTER_COMPONENT(PreviewPanel, PreviewPanel);

// The level list goes unused. Nobody awaits the task, so load and setup errors are logged inside
// SetupAsync instead of reaching a caller.
void PreviewPanel::Setup(const PlayerData& playerData, const ComprehensionTestData& comprehensionTestData,
                         const std::vector<const ComprehensionTestData*>&) {
    SetupAsync(playerData, comprehensionTestData).Forget();
}

Platform::Task<> PreviewPanel::SetupAsync(const PlayerData& playerData, const ComprehensionTestData& comprehensionTestData) {
    // Lives in the coroutine frame, so it spans the awaits below and ends on whichever exit is
    // taken.
    auto block = TapBlocker::Block("PreviewPanel.Setup");
    if (m_comprehensionTestData == &comprehensionTestData) co_return;
    // Set before the first co_await, since a later call can start while this one is suspended; the
    // check after loading compares against it.
    m_comprehensionTestData = &comprehensionTestData;
    ++m_setupCount;
    Platform::Ref<PreviewPanel> self(this);
    const bool isLeftHanded = playerData.IsLeftHanded();
    // The preview mirrors like the real test.
    LeftHandedComponent::SetIsLeft(isLeftHanded);
    if (auto* base = m_highScoreActiveBase.Get()) base->SetActive(comprehensionTestData.IsPlayed());
    if (auto* text = m_highScoreText.Get()) text->SetText(std::to_string(comprehensionTestData.Score()));
    if (auto* text = m_questionCountText.Get()) text->SetText(std::to_string(comprehensionTestData.QuestionCount()));
    const auto colors = WorkCategoryColorMaster::LoadTableObject(m_colorMasterTable);
    // A missing table, or one without a row for this level, leaves the images as they are.
    if (const WorkCategoryColorMaster* color =
            colors ? WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(colors->All(), comprehensionTestData) : nullptr)
        for (const auto& image : m_workCategoryColorImages)
            if (image) image->Setup(*color);

    std::shared_ptr<ComprehensionTestLevelHost> host;
    std::shared_ptr<Platform::TemplateAsset> loaded;
    try {
        host = std::make_shared<ComprehensionTestLevelHost>(comprehensionTestData.ComprehensionTestId());
        loaded = co_await host->LoadAsync(this);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        // Falls through with loaded still null, so a failed load also removes the old preview
        // below.
        Platform::Log::Error(std::string("PreviewPanel: ") + e.what());
    }
    if (!self) co_return;
    // Picking level A and then B during A's load leaves m_comprehensionTestData on B: A's run
    // stops here and B's goes on.
    if (m_comprehensionTestData != &comprehensionTestData) co_return;  // another level was chosen meanwhile
    if (!loaded) {
        Platform::Log::Warning("問題のテンプレートが存在しません。\ncomprehension_test_id: " + comprehensionTestData.ComprehensionTestId());
        if (Platform::Node* old = m_controllerNode.Get()) Platform::Destroy(old);
        m_controllerNode = nullptr;
        co_return;
    }
    const ComprehensionTestLevelHost::Question question = host->Place(m_previewParent.Get());
    Platform::Node* node = question.node;
    // Built out of sight; the previous preview stays until this one is ready.
    node->SetLocalPosition({9999.0f, 9999.0f, 0.0f});
    try {
        // The 1 is the task number, which makes this the level's first question; the null in the
        // setup data means there is no earlier result to show.
        ComprehensionTestWorkPatternStatus status(comprehensionTestData.ComprehensionTestId(), comprehensionTestData.WorkType(), 1, isLeftHanded);
        co_await host->SetupAsync(question, ComprehensionTestWorkPatternSetupData(std::move(status), m_previewComponent.Get(), nullptr));
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("PreviewPanel: ") + e.what());
        Platform::Destroy(node);
        co_return;
    }
    if (!self) co_return;
    // The old question goes first and its host is released two lines later, because the question
    // depends on the host's tables.
    if (Platform::Node* old = m_controllerNode.Get()) Platform::Destroy(old);
    m_controllerNode = node;
    m_levelHost = std::move(host);
    node->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace MyProject

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestPreviewScene.h"
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class ComprehensionTestData;
class ComprehensionTestLevelHost;
class PlayerData;

// The level select's stand-in test scene: the previewed question is built on it, never played.
class PreviewComponent final : public Platform::Component, public ComprehensionTestPreviewScene {};

// Beside the level list: the selected level's question count, the child's score once played, and its
// first question built by the level's own controller, taking no input.
class PreviewPanel final : public Platform::Component {
public:
    // Starts the preview without waiting; the same level again does nothing. Taps are blocked until the
    // new preview is up (the previous one stays on screen meanwhile).
    void Setup(const PlayerData& playerData, const ComprehensionTestData& comprehensionTestData,
               const std::vector<const ComprehensionTestData*>& comprehensionTestDatas);
    Platform::Task<> SetupAsync(const PlayerData& playerData, const ComprehensionTestData& comprehensionTestData);

    const ComprehensionTestData* Previewed() const { return m_comprehensionTestData; }
    Platform::Node* ControllerNode() const { return m_controllerNode.Get(); }
    int SetupCount() const { return m_setupCount; }

private:
    Platform::Ref<Platform::Node> m_highScoreActiveBase;
    Platform::Ref<Platform::Text> m_highScoreText;
    Platform::Ref<Platform::Text> m_questionCountText;
    Platform::Ref<PreviewComponent> m_previewComponent;
    Platform::Ref<Platform::Node> m_previewParent;
    std::vector<Platform::Ref<WorkCategoryColorImageBase>> m_workCategoryColorImages;
    std::string m_colorMasterTable = "Master/work_category_color";
    const ComprehensionTestData* m_comprehensionTestData = nullptr;
    Platform::Ref<Platform::Node> m_controllerNode;
    // The shown question's host, held with it: its tables live as long as the question.
    std::shared_ptr<ComprehensionTestLevelHost> m_levelHost;
    int m_setupCount = 0;

public:
    PLATFORM_FIELDS(PreviewPanel, m_highScoreActiveBase, m_highScoreText, m_questionCountText, m_previewComponent, m_previewParent,
                    m_workCategoryColorImages, m_colorMasterTable)
};

}  // namespace MyProject

#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/WalkThroughPages.h"
#include "Base/Scenes/Parent/WalkThroughScene/Scripts/SceneData/WalkThroughSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// The app's introduction again, for a parent after the first run: a paged picture book with one voice
// per page, left with Back.
class WalkThroughScene final : public MenuSceneBase<WalkThroughScene, WalkThroughSceneData> {
public:
    // Lays out the current page; runs on every page change.
    void Setup();
    int Count() const { return static_cast<int>(m_images.size()); }
    int SelectedIndex() const { return m_selectedIndex.Value(); }
    bool IsVoicePlaying() const { return m_pages.IsVoicePlaying(); }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void OnDestroy() override;

private:
    // The page dots and the buttons, then the first page.
    void Wire();

    Platform::Ref<ButtonEvent> m_backButton;
    Platform::Ref<ButtonEvent> m_prevButton;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<ButtonEvent> m_screenButton;
    Platform::Ref<Dot> m_dotSource;
    std::vector<std::string> m_resourcesPaths;
    std::vector<Platform::Ref<Platform::UI::Image>> m_images;
    std::vector<std::string> m_voiceFileNames;

public:
    PLATFORM_FIELDS(WalkThroughScene, m_backButton, m_prevButton, m_nextButton, m_screenButton, m_dotSource, m_resourcesPaths, m_images,
                    m_voiceFileNames)

private:
    std::function<void()> m_onBack;
    Sorvel::Selectable<int> m_selectedIndex{0};
    std::vector<Platform::Ref<Dot>> m_dots;
    WalkThroughPages m_pages;
};

}  // namespace MyProject

#pragma once
#include <functional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanel.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject {

class ButtonEvent;
class WorkMixPatternSetupData;

// The canvas's complete button: its click starts the judging; once right it keeps the correct look.
class PaintCompleteButton final : public Sorvel::CacheableBehaviour {
public:
    void SetOnClick(std::function<void()> action);
    void PlayCorrect();
};

// Clears the drawing, then calls OnClick when set.
class PaintDeleteButton final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override;
    std::function<void()> OnClick;

private:
    Platform::Ref<PaintManager> m_paintManager;
    PLATFORM_FIELDS(PaintDeleteButton, m_paintManager)
};

// Buttons of the comprehension tests' write levels: the click calls OnClick when set.
class PaintCheckButton final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override;
    std::function<void()> OnClick;
};

class PaintDecideButton final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override;
    std::function<void()> OnClick;
};

// Holds the paint manager whose records are uploaded.
class PaintCsvSender final : public Sorvel::CacheableBehaviour {
public:
    void Send(const std::string& character, const WorkMixPatternSetupData& setupData, bool isDisplayOriginal) const;
    PaintManager* GetPaintManager() const { return m_paintManager.Get(); }

private:
    Platform::Ref<PaintManager> m_paintManager;
    PLATFORM_FIELDS(PaintCsvSender, m_paintManager)
};

// The canvas's developer panel: in a build with the debug tools, two entries that save the drawing under
// DIRECTORY_NAME in the app's data folder (as the upload's JSON and as record text); elsewhere nothing.
class PaintDebugPanel final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* DIRECTORY_NAME = "paint_debug";

    void Setup(const std::string& character, const WorkMixPatternSetupData& setupData);
    PaintManager* GetPaintManager() const { return m_paintManager.Get(); }
    Sorvel::DebugPanel* Panel() const { return m_debugPanel.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<PaintManager> m_paintManager;
    Platform::Ref<Sorvel::DebugPanel> m_debugPanel;
    Platform::Ref<Platform::Node> m_canvas;
    PLATFORM_FIELDS(PaintDebugPanel, m_paintManager, m_debugPanel)
};

}  // namespace MyProject

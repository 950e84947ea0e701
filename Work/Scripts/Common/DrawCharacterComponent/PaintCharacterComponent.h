#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace Platform {
class Camera;
}

namespace MyProject {

class IWorkMixScene;

// The drawing surface of a canvas: who may draw (nobody while taps are blocked, the warning is open or
// the task is answered), its fades and the drawing's data.
class PaintCharacterComponent final : public Sorvel::CacheableBehaviour {
public:
    // The host scene's work area; the getter is not consulted.
    void Setup(IWorkMixScene& workMixScene, std::function<Platform::Rect()> getWorkArea, std::function<bool()> isAnswer);
    void Setup(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea, std::function<bool()> isAnswer);

    bool IsDraw() const;
    uint64_t AddOnDraw(std::function<void()> handler);
    void RemoveOnDraw(uint64_t id);
    uint64_t AddOnUp(std::function<void()> handler);
    void RemoveOnUp(uint64_t id);
    void ResetPaint();
    std::vector<MojiDevTool::StrokePoint> CreateStrokeData() const;
    PaintManager* GetPaintManager() const { return m_paintManager.Get(); }

    // The drawing's opacity from 1 to 0 (out) or 0 to 1 (in), out-sine; ends with the component.
    Platform::Task<> PlayOutAsync(float duration);
    Platform::Task<> PlayInAsync(float duration);

private:
    void InstallDrawingRule(std::function<bool()> isAnswer);
    Platform::Task<> FadeAsync(float from, float to, float duration);

    Platform::Ref<PaintManager> m_paintManager;
    Platform::Ref<PaintWarningDialog> m_paintWarningDialog;
    PLATFORM_FIELDS(PaintCharacterComponent, m_paintManager, m_paintWarningDialog)
};

}  // namespace MyProject

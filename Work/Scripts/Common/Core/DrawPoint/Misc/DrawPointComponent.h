#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointDot.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointLine.h"

namespace Sorvel {
class SingleTouchEvent;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::DrawPoint {

// Turns one finger into straight lines from dot to dot. A line starts on a dot's begin area and is
// reported every time it arrives on another dot's end area; what is right is the owner's to say. A right
// line is handed to the owner and the next one starts under the finger; a wrong one stays with the
// finger. Works without a work scene too: then every touch counts, at the main camera's world point.
class DrawPointComponent final : public Sorvel::CacheableBehaviour {
public:
    using OnBeginDelegate = std::function<void(DrawPointDot* startDot)>;
    using OnIsCorrectDelegate = std::function<bool(DrawPointDot* startDot, DrawPointDot* endDot)>;
    using OnHitDelegate = std::function<void(DrawPointDot* startDot, DrawPointDot* endDot, DrawPointLine* line)>;

    // Once per grid. Every argument but the colour may be absent; without onIsCorrect every line is wrong.
    void Setup(IWorkMixScene* workMixScene, Platform::Color color, OnBeginDelegate onBegin, OnHitDelegate onHit, OnIsCorrectDelegate onIsCorrect);

    DrawPointLine* CurrentLine() const { return m_currentLine.Get(); }

protected:
    void OnDestroy() override;

private:
    bool CanTouch() const;
    bool IsStartedTouch() const { return m_startDot.Get() != nullptr; }
    void OnStarted(glm::vec2 screenPoint);
    void OnMoved(glm::vec2 screenPoint);
    void OnEnded(glm::vec2 screenPoint);
    void StopTouch();
    glm::vec2 GetTouchPosition(glm::vec2 screenPoint) const;
    template <class T>
    static DrawPointDot* GetOverlappedDot(glm::vec2 worldPoint);

    Platform::Ref<DrawPointLine> m_line;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    IWorkMixScene* m_workMixScene = nullptr;
    Platform::Color m_color{1, 1, 1, 1};
    OnBeginDelegate m_onBegin;
    OnHitDelegate m_onHit;
    OnIsCorrectDelegate m_onIsCorrect;
    Platform::Ref<DrawPointDot> m_startDot;
    Platform::Ref<DrawPointLine> m_currentLine;
    // The finger rests on a dot already reported; one flag for every dot.
    bool m_isHit = false;
    uint64_t m_startedId = 0;
    uint64_t m_movedId = 0;
    uint64_t m_endedId = 0;
    PLATFORM_FIELDS(DrawPointComponent, m_line)
};

}  // namespace MyProject::DrawPoint

#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"

namespace Sorvel {
class SingleTouchEvent;
}

namespace MyProject {

class IWorkMixScene;

// Runs the line gesture of a matching screen: a press on a start dot opens a line that follows one
// finger; arriving on an end dot judges the pair once. A right pair keeps its line and both dots go
// dead; a wrong or unfinished line goes when the finger lifts. What is right is the work's to say.
class DragConnectComponent final : public Sorvel::CacheableBehaviour {
public:
    using OnBeginDelegate = std::function<void(DragConnectDot* startDot)>;
    using OnHitDelegate = std::function<void(DragConnectDot* startDot, DragConnectDot* endDot, DragConnectComponentLine* line, bool isCorrect)>;
    using OnIsCorrectDelegate = std::function<bool(DragConnectDot* startDot, DragConnectDot* endDot)>;

    // Only touches inside the host's work area count. onHit and onIsCorrect are required.
    void Setup(IWorkMixScene* workMixScene, OnBeginDelegate onBegin, OnHitDelegate onHit, OnIsCorrectDelegate onIsCorrect);

    // Judged by the panels on or above the two dots, asked from the side where the line started;
    // onHit's task runs on its own.
    template <class TPanel>
        requires std::derived_from<TPanel, IDragConnectPanel<TPanel>>
    void Setup(IWorkMixScene* workMixScene, std::function<void(TPanel*)> onBegin,
               std::function<Platform::Task<>(TPanel*, TPanel*, DragConnectComponentLine*, bool)> onHit) {
        Setup(
            workMixScene,
            [onBegin = std::move(onBegin)](DragConnectDot* start) {
                if (onBegin) onBegin(PanelOf<TPanel>(start));
            },
            [onHit = std::move(onHit)](DragConnectDot* start, DragConnectDot* end, DragConnectComponentLine* line, bool isCorrect) {
                onHit(PanelOf<TPanel>(start), PanelOf<TPanel>(end), line, isCorrect).Forget();
            },
            [](DragConnectDot* start, DragConnectDot* end) {
                TPanel* from = PanelOf<TPanel>(start);
                return from != nullptr && from->CanConnect(PanelOf<TPanel>(end));
            });
    }

    // False while taps are blocked or the finger is over the work's input layer (the header).
    bool CanTouch() const;
    // A start dot is held.
    bool IsStartedTouch() const { return m_startDot.Get() != nullptr; }
    DragConnectComponentLine* CurrentLine() const { return m_currentLine.Get(); }

protected:
    void OnDestroy() override;

private:
    template <class TPanel>
    static TPanel* PanelOf(DragConnectDot* dot) {
        return dot ? dot->GetNode()->template GetComponentInParent<TPanel>(true) : nullptr;
    }

    Sorvel::SingleTouchEvent& SingleTouchEvent();
    glm::vec2 WorldPoint(glm::vec2 screenPoint) const;
    void OnStarted(glm::vec2 screenPoint);
    void OnMoved(glm::vec2 screenPoint);
    void OnEnded(glm::vec2 screenPoint);

    Platform::Ref<DragConnectComponentLine> m_line;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEventCache;
    IWorkMixScene* m_workMixScene = nullptr;
    Platform::Ref<DragConnectDot> m_startDot;
    OnBeginDelegate m_onBegin;
    OnHitDelegate m_onHit;
    OnIsCorrectDelegate m_onIsCorrect;
    bool m_isHit = false;
    Platform::Ref<DragConnectComponentLine> m_currentLine;
    uint64_t m_startedId = 0;
    uint64_t m_movedId = 0;
    uint64_t m_endedId = 0;
    PLATFORM_FIELDS(DragConnectComponent, m_line, m_dragTutorial)
};

}  // namespace MyProject

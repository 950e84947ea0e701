#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/System/CellView/CellGridViewBase.h"
#include "Base/Scripts/UI/DevelopmentDisplay/WorkIdText.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Work/WorkFileButton.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerData;
class WorkData;

struct SimilarWorkGridViewContext {
    std::function<void(const WorkData*)> OnClick;
};

// One work of the similar-works grid.
class SimilarWorkCell final : public CellBase<const WorkData*, SimilarWorkGridViewContext> {
public:
    void Start() override;
    void UpdateContent(const WorkData* const& workData) override;
    const WorkData* Work() const { return m_workData; }

    Platform::Ref<WorkFileButton> m_workFileButton;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<WorkIdText> m_workIdText;

private:
    const WorkData* m_workData = nullptr;
    PLATFORM_FIELDS(SimilarWorkCell, m_workFileButton, m_workNameText, m_workIdText)
};

// The scrolling grid of works that share a tag with the shown one.
class SimilarWorkGridView final : public CellGridViewBase<const WorkData*, SimilarWorkGridViewContext> {
public:
    void SetOnClick(std::function<void(const WorkData*)> onClick) { Context().OnClick = std::move(onClick); }
};

// Opens with the similar works; answers the chosen one, or none for the backdrop, close or Back. The
// caller closes it (or leaves it to the next scene).
class SimilarWorkDialog final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<const WorkData*> OpenAsync(std::shared_ptr<PlayerData> playerData, std::vector<const WorkData*> similarWorkDatas);
    Platform::Task<void> CloseAsync();
    bool IsOpen() const { return m_isOpen; }
    SimilarWorkGridView* GridView() const { return m_gridView.Get(); }

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<SimilarWorkGridView> m_gridView;

private:
    bool m_isOpen = false;
    PLATFORM_FIELDS(SimilarWorkDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_gridView)
};

}  // namespace MyProject

/*
 * Declares the work list, its cells and the context that joins them. The owner sets the hidden
 * list and the two callbacks on the scroll rect, which stores them in the context its cells read.
 * Changes flow back through OnChange, and the owner is the one to update the list.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/System/CellView/CellScrollRectBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Toggle/SlideToggle.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Base/Scripts/UI/Work/WorkTypeImage.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace Sorvel {
class IDisposable;
}

namespace MyProject {
class WorkMaster;
}

namespace MyProject::WorkShowSetting {

// Sent when many works changed their shown state at once; the cells on screen follow it.
struct ChangeAllShowSignal {};

// Shared by the cells: the live hidden list of the scene and what a cell's taps do.
struct WorkCellScrollRectContext {
    // Not owned: the vector must stay alive while cells can read it. Edits made in place are seen
    // by the next IsShow.
    const std::vector<std::string>* HideWorkIds = nullptr;
    std::function<void(const WorkMaster&)> OnClickDetailButton;
    // The bool is the switch's value after the tap, true for shown, matching what IsShow feeds
    // into the switch.
    std::function<void(const WorkMaster&, bool)> OnChange;

    bool IsShow(const WorkMaster& work) const;
};

// The listed works, one row each with its show switch.
class WorkCellScrollRect final : public CellScrollRectBase<const WorkMaster*, WorkCellScrollRectContext> {
public:
    // Stores the pointer and redraws nothing; cells pick up the new list on their next
    // UpdateContent or ChangeAllShowSignal.
    void SetHideWorkIds(const std::vector<std::string>* hideWorkIds) { Context().HideWorkIds = hideWorkIds; }
    void SetOnClickDetailButton(std::function<void(const WorkMaster&)> action) { Context().OnClickDetailButton = std::move(action); }
    void SetOnChange(std::function<void(const WorkMaster&, bool)> action) { Context().OnChange = std::move(action); }
};

class WorkCell final : public CellBase<const WorkMaster*, WorkCellScrollRectContext> {
public:
    void UpdateContent(const WorkMaster* const& work) override;
    void OnChangeAllShow(const ChangeAllShowSignal& signal);

    const WorkMaster* Work() const { return m_workMaster; }
    SlideToggle* Toggle() const { return m_slideToggle.Get(); }
    ButtonEvent* DetailButton() const { return m_detailButton.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<ButtonEvent> m_detailButton;
    Platform::Ref<Platform::Text> m_numberText;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<WorkTypeImage> m_workTypeImage;
    Platform::Ref<WorkThumbnailImage> m_workThumbnailImage;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<SlideToggle> m_slideToggle;
    // Null until the first UpdateContent with a work, which is why the handlers test it. Works are
    // compared by address, so a new object for the same work causes a full redraw of the cell.
    const WorkMaster* m_workMaster = nullptr;
    // The signal subscription, taken in Awake and disposed in OnDestroy.
    std::shared_ptr<Sorvel::IDisposable> m_signal;

public:
    PLATFORM_FIELDS(WorkCell, m_detailButton, m_numberText, m_levelIcon, m_workTypeImage, m_workThumbnailImage, m_workNameText, m_slideToggle)
};

}  // namespace MyProject::WorkShowSetting

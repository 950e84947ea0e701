/*
 * Fills a work's button from any type that has the needed getters. The template Setup remembers
 * which object it was given, passes plain values on to SetupParts and gives the object itself to
 * the thumbnail. Dispose releases the loaded parts and forgets the object, so the next Setup runs
 * in full.
 */
#pragma once
#include <functional>
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Icon/MedalIcon.h"
#include "Base/Scripts/UI/Work/WorkFileImage.h"
#include "Base/Scripts/UI/Work/WorkNewIcon.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Base/Scripts/UI/Work/WorkUpdateIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/CanvasGroup.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"

namespace MyProject {

// A work's button in the work grids: frame, level, medal, thumbnail, badges and speaker mark.
class WorkFileButton final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void SetOnClick(std::function<void()> action);
    // A child's work (WorkType, WorkLevel, IsCompleted, IsNew, IsUpdate, IsSpeaker and a thumbnail);
    // the same object again does nothing.
    template <class T>
    void Setup(const T& workData);
    // Hidden: transparent and deaf to taps.
    void SetVisible(bool isVisible);
    void Dispose() override;

private:
    // Takes plain values, so the work on the parts stays out of the template and does not depend
    // on T.
    void SetupParts(bool canAging, WorkType workType, int workLevel, bool isCompleted, bool isNew, bool isUpdate, bool isSpeaker);

    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<Sorvel::UIAgingButton> m_agingButton;
    Platform::Ref<WorkFileImage> m_workFileImage;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<MedalIcon> m_medalIcon;
    Platform::Ref<WorkThumbnailImage> m_thumbnailImage;
    Platform::Ref<WorkNewIcon> m_workNewIcon;
    Platform::Ref<WorkUpdateIcon> m_workUpdateIcon;
    Platform::Ref<Platform::CanvasGroup> m_speakerIcon;
    // Address of the last object set up; it is compared, never dereferenced, and not owned.
    // Changes inside that object go unnoticed until Dispose clears this.
    const void* m_workData = nullptr;

public:
    PLATFORM_FIELDS(WorkFileButton, m_canvasGroup, m_buttonEvent, m_agingButton, m_workFileImage, m_levelIcon, m_medalIcon,
                    m_thumbnailImage, m_workNewIcon, m_workUpdateIcon, m_speakerIcon)
};

// Defined in the header because each caller's own T has to be instantiated from it.
template <class T>
void WorkFileButton::Setup(const T& workData) {
    if (m_workData == &workData) return;
    m_workData = &workData;
    // IsCompleted is tested first, so CanAging is not asked about a completed work and its aging
    // button is off.
    SetupParts(!workData.IsCompleted() && WorkAgingTest::CanAging(workData), workData.WorkType(), workData.WorkLevel(),
               workData.IsCompleted(), workData.IsNew(), workData.IsUpdate(), workData.IsSpeaker());
    if (auto* thumbnail = m_thumbnailImage.Get()) thumbnail->Setup(workData, true);
}

}  // namespace MyProject

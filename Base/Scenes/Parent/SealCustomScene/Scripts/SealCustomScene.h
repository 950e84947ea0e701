#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/Action/ChangeSealIdsAction.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/SceneData/SealCustomSceneData.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SealCategoryDialogs.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SealIconButton.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SelectedSealIconButton.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryFilterType.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Navigation/ScrollTutorial.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace Platform {
class MultiTouchOffScope;
}

namespace MyProject {
class PlayerData;
class SealMaster;
}

namespace MyProject::SealCustom {

// The parent arranges the 22 seals a child is offered after a clear: a palette of every seal, a page
// at a time, dragged onto the slots; Back saves a changed list.
class SealCustomScene final : public MenuSceneBase<SealCustomScene, SealCustomSceneData> {
public:
    ~SealCustomScene() override;

    // Redraws the slots, the page controls, the palette page and the Back sound.
    void Setup();
    void Filter(CommonSpriteCategoryFilterType filterType);
    const std::vector<const SealMaster*>& GetFilterSealMasters() const { return m_filterSealMasters; }
    std::vector<int> SelectedSealIds() const { return m_selectedSealIds.ToList(); }
    int PageIndex() const { return m_selectedPageIndex.Value(); }
    int PageCount() const { return m_pageCount; }
    CommonSpriteCategoryFilterType FilterType() const { return m_selectedFilterType.Value(); }

    // The seal row's category tag for a filter ("" for ALL); a value outside the nine throws.
    static const std::string& GetFilterTag(CommonSpriteCategoryFilterType filterType);
    // The palette's colour key; a colour outside the seven the palette sorts by throws.
    static int GetOrderByColorType(CommonSpriteColorType colorType);
    // The list on entry: the stored one, else the default; cut or padded with empty slots to the slot count.
    static std::vector<int> FirstSealIds(const std::vector<int>* storedSealIds, int slotCount);
    // Seals per page, rounded up, at least one page.
    static int PageCountOf(int sealCount, int perPage);

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}
    void OnDestroy() override;

private:
    void Wire();
    void OnBackStep();
    void DropOntoSlot(int sealId, const SelectedSealIconButton* target);
    void SwapSlots(const SelectedSealIconButton* from, const SelectedSealIconButton* to);
    void RemoveSlot(const SelectedSealIconButton* slot);
    void Recommend(CommonSpriteCategoryFilterType filterType);
    int SlotIndexOf(const SelectedSealIconButton* slot) const;
    Platform::Task<void> OnClickedRecommendButtonAsync();
    Platform::Task<void> OnClickedFilterButtonAsync();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    std::vector<Platform::Ref<SelectedSealIconButton>> m_selectedSealIconButtons;
    std::vector<Platform::Ref<SealIconButton>> m_sealIconButtons;
    Platform::Ref<ButtonEvent> m_prevButton;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<Platform::Text> m_pageText;
    Platform::Ref<ButtonEvent> m_resetButton;
    Platform::Ref<ButtonEvent> m_recommendButton;
    Platform::Ref<ButtonEvent> m_filterButton;
    Platform::Ref<RecommendDialog> m_recommendDialog;
    Platform::Ref<FilterDialog> m_filterDialog;
    Platform::Ref<ChangeSealIdsAction> m_changeSealIdsAction;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    Platform::Ref<ScrollTutorial> m_scrollTutorial;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    int m_sealIconButtonCount = 0;

public:
    PLATFORM_FIELDS(SealCustomScene, m_backButton, m_playerIcon, m_selectedSealIconButtons, m_sealIconButtons, m_prevButton, m_nextButton, m_pageText,
                    m_resetButton, m_recommendButton, m_filterButton, m_recommendDialog, m_filterDialog, m_changeSealIdsAction, m_singleTouchEvent,
                    m_scrollTutorial, m_playerRestTimeChecker, m_restStartDialog, m_sealIconButtonCount)

private:
    Sorvel::Selectable<int> m_selectedPageIndex{0};
    Sorvel::Selectable<CommonSpriteCategoryFilterType> m_selectedFilterType{CommonSpriteCategoryFilterType::ALL};
    Sorvel::SelectableList<int> m_selectedSealIds;
    std::shared_ptr<PlayerData> m_currentPlayerData;
    std::vector<const SealMaster*> m_sealMasters;
    std::vector<const SealMaster*> m_filterSealMasters;
    int m_pageCount = 1;
    std::vector<int> m_firstSealIds;
    bool m_isCheckRestTime = false;
    std::function<void()> m_onBack;
    uint64_t m_touchSubscription = 0;
    std::unique_ptr<Platform::MultiTouchOffScope> m_multiTouchOff;
};

}  // namespace MyProject::SealCustom

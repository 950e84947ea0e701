/*
 * Declares the collection scene, whose display depends on two selectable values: whether hidden
 * looks are listed too, and which category filter is chosen. Setup turns them into the picture
 * list and may be repeated at any time after the start. Beside that, the scene keeps track of the
 * last tapped cell, to which the shared name pop is attached, and of one voice. The touch
 * subscription lasts until OnDestroy.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Scenes/SpriteCollectionScene/Scripts/Data/SpriteCollectionData.h"
#include "Base/Scenes/SpriteCollectionScene/Scripts/SceneData/SpriteCollectionSceneData.h"
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/CommonSpriteCellGridView.h"
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/SpriteCollectionFilterButton.h"
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryFilterType.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Navigation/ScrollTutorial.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableBool.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// Declared only, since this header uses the type through pointers and references; the source file
// includes the full definition.
class CommonSpriteCell;
class PlayerData;

// The shared pictures as a scrolling grid under category filters; a tap pops the picture's name above
// it and says it. Back goes to mode select.
class SpriteCollectionScene final : public MenuSceneBase<SpriteCollectionScene, SpriteCollectionSceneData> {
public:
    // Rebuilds the list (each picture's look drawn anew) and the filter buttons, back at the top.
    void Setup();

    // Refers to the live list, whose contents are replaced by the next Setup.
    const SpriteCollectionData::List& SpriteCollectionDatas() const { return m_spriteCollectionDatas; }
    CommonSpriteCategoryFilterType SelectedFilterType() const { return m_selectedFilterType.Value(); }
    // Null before the first tap, and again once the cell no longer exists.
    CommonSpriteCell* TappedCell() const { return m_commonSpriteCell.Get(); }
    bool IsPlayingVoice() const { return m_voice.IsPlaying(); }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}
    // Moves the name pop after the frame's other updates, when the grid has its position for this
    // frame.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnClickCell(const SpriteCollectionData& data, CommonSpriteCell* cell);

    // Unlike a required reference, each of these may be unset; the methods test it and leave out
    // the part that depends on it.
    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<CommonSpriteCellGridView> m_commonSpriteCellGridView;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    Platform::Ref<ScrollTutorial> m_scrollTutorial;
    // Paired by index with m_filterTypes, so the order of both lists must match. Surplus entries
    // in either one are ignored.
    std::vector<Platform::Ref<SpriteCollectionFilterButton>> m_filterButtons;
    std::vector<CommonSpriteCategoryFilterType> m_filterTypes;

    // Starts with all pictures, including those drawn in the hidden look. When false, only the
    // ones drawn visible are listed.
    Sorvel::SelectableBool m_isAll{true};
    // ALL applies only until DoStart selects the first entry of m_filterTypes, or for good if that
    // list is empty.
    Sorvel::Selectable<CommonSpriteCategoryFilterType> m_selectedFilterType{CommonSpriteCategoryFilterType::ALL};
    std::shared_ptr<PlayerData> m_currentPlayerData;
    // One voice for the whole scene, so a new tap replaces the one still speaking; OnDestroy stops
    // it.
    OwnedVoice m_voice;
    // Compared with a plain pointer, the Ref lets OnClickCell notice that the last tapped cell is
    // gone.
    Platform::Ref<CommonSpriteCell> m_commonSpriteCell;
    // The anchor inside the tapped cell that LateUpdate reads. It is replaced together with
    // m_commonSpriteCell, so both refer to the same cell.
    Platform::Ref<Platform::RectTransform> m_nameTextParent;
    SpriteCollectionData::List m_spriteCollectionDatas;
    // Given by the touch event in DoStart; it stays 0 when no touch source is set, and OnDestroy
    // then skips the unsubscribing.
    uint64_t m_touchSubscription = 0;

public:
    PLATFORM_FIELDS(SpriteCollectionScene, m_backButton, m_playerIcon, m_playTimePanel, m_restStartDialog, m_commonSpriteCellGridView, m_nameText,
                    m_tweenTextInOut, m_playerRestTimeChecker, m_singleTouchEvent, m_scrollTutorial, m_filterButtons, m_filterTypes)
};

}  // namespace MyProject

/*
 * Declares the mission button, the data it is set up from, and the array that copies it per
 * mission. The array's base class makes the copies, each button takes its look and tap handler in
 * Setup, and the array's Play methods then animate them together or singly. The references and
 * sprite lists are serialized fields, while whether a button can be chosen is worked out at run
 * time.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/System/CellView/IHasColumns.h"
#include "Base/Scripts/UI/Button/ButtonSe.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Scripts/UI/Navigation/TweenNumberScaleLoop.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"

namespace MyProject {

class MissionData;
class WorkData;

// What one button needs for Setup. The types are written with their namespace because the members
// carry the same names and would otherwise hide them.
struct MissionButtonData {
    // Borrowed, not owned: the work has to live at least until Setup has run. Setup reads its type
    // to choose the sprite list.
    const MyProject::WorkData* WorkData = nullptr;
    std::shared_ptr<MyProject::MissionData> MissionData;
    // Reaches the button only when the mission can be selected.
    std::function<void()> OnClick;
};

// One numbered mission of mission select: selectable or grayed, with its seal.
class MissionButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<MissionButtonData> {
public:
    void Setup(const MissionButtonData& data) override;
    Platform::Tween Play();
    Platform::Tween PlayFadeIn();
    void ReadyScaleLoop();
    void PlayScaleLoop();
    // The return type is qualified because the method has the same name as the type. Null when no
    // seal tween is assigned.
    MyProject::TweenSealIcon* TweenSealIcon() const { return m_tweenSealIcon.Get(); }
    TweenFadeInPlayer* FadeInPlayer() const { return m_tweenFadeInPlayer.Get(); }
    TweenNumberScaleLoop* NumberScaleLoop() const { return m_tweenNumberScaleLoop.Get(); }
    ButtonEvent* Button() const { return m_buttonEvent.Get(); }
    // False until Setup has run, then the answer CanSelect gave at that moment. It does not follow
    // later changes of the mission; that takes another Setup.
    bool IsSelectable() const { return m_isSelectable; }

    Platform::Ref<TweenFadeInPlayer> m_tweenFadeInPlayer;
    Platform::Ref<TweenScaleInPlayer> m_tweenButton;
    Platform::Ref<TweenNumberScaleLoop> m_tweenNumberScaleLoop;
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<ButtonSe> m_buttonSe;
    Platform::Ref<Platform::UI::Image> m_baseImage;
    Platform::Ref<SealIcon> m_sealIcon;
    Platform::Ref<MyProject::TweenSealIcon> m_tweenSealIcon;
    // One list per work type, each in the order of MissionIndex: entry 0 belongs to index 0. A
    // list that is too short leaves the template's picture on the remaining buttons.
    std::vector<Platform::AssetRef<Platform::Sprite>> m_baseSpritesMoji;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_baseSpritesKazu;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_baseSpritesChie;

private:
    // Left out of the field list below, as Setup derives it from the mission.
    bool m_isSelectable = false;
    PLATFORM_FIELDS(MissionButton, m_tweenFadeInPlayer, m_tweenButton, m_tweenNumberScaleLoop, m_buttonEvent, m_buttonSe, m_baseImage, m_sealIcon,
                    m_tweenSealIcon, m_baseSpritesMoji, m_baseSpritesKazu, m_baseSpritesChie)
};

// The ten mission buttons, one copy of the button template per mission. Their grid takes as many per
// row as the window's shape gives it.
class MissionButtonArray final : public Sorvel::CloneableComponentLayoutBase<MissionButton, MissionButtonData>, public IHasColumns {
public:
    int Columns() const override;
    void SetColumns(int columns) override;

    // The staggered fade-in unless skipped.
    void Play(bool isSkipTween);
    // Returns the sequence so that a caller can wait on it or join it to others.
    Platform::Sequence Play();
    // The button of that mission scales in; no number, nothing.
    void Play(std::optional<int> missionNumber);
    // Takes a 0-based place in Buttons(), unlike the overload above, which takes a mission number
    // from 1.
    void PlayIndex(int index);
    void PlayScaleLoop(int index);
    std::vector<MyProject::TweenSealIcon*> GetTweenSealIconArray() const;
    std::vector<MissionButton*> Buttons() const;

    // Time before the first button fades in; the setting below supplies the step from each button
    // to the next.
    float m_delay = 0.4f;
    TweenFadeInPlayerSetting m_tweenFadeInPlayerSetting;

    // Written out by hand so that it can include the fields of the base class.
    void VisitFields(Platform::FieldVisitor& visitor) override;
};

}  // namespace MyProject

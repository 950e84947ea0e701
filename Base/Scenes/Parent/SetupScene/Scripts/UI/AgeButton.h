/*
 * Pairs a button with a check mark for one age choice; the owner supplies the click action and
 * calls Setup whenever the selection changes.
 */
#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// One age to choose, with a check mark that pops in when chosen.
class AgeButton final : public Sorvel::CacheableBehaviour {
public:
    void SetOnClick(std::function<void()> action);
    void Setup(bool isSelected);
    bool IsChecked() const;
    ButtonEvent* Button() const { return m_button.Get(); }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::UI::Image> m_checkMark;

public:
    PLATFORM_FIELDS(AgeButton, m_button, m_checkMark)

private:
    void KillTween();
    // The pop in progress, kept so that the next Setup or OnDestroy can stop it; KillTween leaves
    // it empty.
    Platform::Tween m_tween;
};

}  // namespace MyProject

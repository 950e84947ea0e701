#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementDetailCard.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableBool.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class AchievementMaster;
class PlayerData;

// The content of the detail dialog: the turnable card, the day it was unlocked and its condition.
class AchievementDetailPanel final : public Sorvel::CacheableBehaviour {
public:
    // "2024 ねん 3 がつ 10 にち" in this device's local time; empty without a time.
    static std::string FormatUnlockDateTime(const std::optional<std::chrono::system_clock::time_point>& unlockDateTime);

    // Fails when a picture cannot be loaded; taps are blocked until it ends, on every path.
    Platform::Task<void> SetupAsync(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster, bool isReset);
    void Dispose();

    bool IsBack() const { return m_isBack.Value(); }
    AchievementDetailCard* Card() const { return m_cardImage.Get(); }
    ButtonEvent* RotateButton() const { return m_rotateButton.Get(); }
    ButtonEvent* CardButton() const { return m_cardButton.Get(); }
    bool HasPictures() const { return m_frontHandle && m_backHandle; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Flip();

    Platform::Ref<AchievementDetailCard> m_cardImage;
    Platform::Ref<Platform::Text> m_unlockDateTimeText;
    Platform::Ref<Platform::Text> m_conditionText;
    Platform::Ref<ButtonEvent> m_cardButton;
    Platform::Ref<ButtonEvent> m_rotateButton;
    // The turning sound, an SE path.
    std::string m_audioClip;

    Sorvel::SelectableBool m_isBack{false};
    std::shared_ptr<Platform::Sprite> m_frontHandle;
    std::shared_ptr<Platform::Sprite> m_backHandle;

public:
    PLATFORM_FIELDS(AchievementDetailPanel, m_cardImage, m_unlockDateTimeText, m_conditionText, m_cardButton, m_rotateButton, m_audioClip)
};

}  // namespace MyProject

/*
 * Fills the detail view with a card, an unlock date and a condition, and lets the player turn the
 * card. SetupAsync loads both pictures before it changes what is shown, then connects the buttons.
 * A tap goes through Flip to m_isBack, whose change callback tells the card to rotate. Dispose
 * drops the pictures and stops the turn, and runs before each new load as well as at the end.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementDetailPanel.h"
#include <ctime>
#include <utility>
#include <vector>
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementDetailPanel, AchievementDetailPanel);

std::string AchievementDetailPanel::FormatUnlockDateTime(const std::optional<std::chrono::system_clock::time_point>& unlockDateTime) {
    if (!unlockDateTime) return {};
    // The tm fields count years from 1900 and months from 0: tm_year 124 and tm_mon 2 give 2024
    // and 3.
    const std::time_t time = std::chrono::system_clock::to_time_t(*unlockDateTime);
    std::tm local{};
    localtime_r(&time, &local);
    return std::to_string(local.tm_year + 1900) + " ねん " + std::to_string(local.tm_mon + 1) + " がつ " + std::to_string(local.tm_mday) + " にち";
}

Platform::Task<void> AchievementDetailPanel::SetupAsync(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster, bool isReset) {
    Platform::Ref<AchievementDetailPanel> self(this);
    auto block = TapBlocker::Block("AchievementDetailPanel.SetupAsync");
    const AchievementMaster* row = &achievementMaster;
    // Set silently, because a callback left from an earlier setup would start a turn on the card.
    // With isReset false the side stays as it was.
    if (isReset) m_isBack.SetValueWithoutCallback(false);

    // Clears the old handles first, so HasPictures stays false until the new pair has arrived.
    Dispose();
    // Both loads are awaited, so a failed one leaves no load behind whose failure nobody observes.
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    loads.push_back(row->LoadFrontSpriteAsync(this));
    loads.push_back(row->LoadBackSpriteAsync(this));
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> both = Platform::WhenAll(std::move(loads));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(both);
    if (!self) throw Platform::OperationCanceledException();
    // The results are read in the order the loads were pushed: front first, back second.
    std::shared_ptr<Platform::Sprite> front = sprites[0];
    std::shared_ptr<Platform::Sprite> back = sprites[1];
    m_frontHandle = front;
    m_backHandle = back;

    auto flip = [self] {
        if (auto* panel = self.Get()) panel->Flip();
    };
    if (auto* button = m_cardButton.Get()) button->SetOnClick(flip);
    if (auto* button = m_rotateButton.Get()) button->SetOnClick(flip);
    m_isBack.OnChange() = [self] {
        if (auto* panel = self.Get())
            if (auto* card = panel->m_cardImage.Get()) card->Rotate(panel->m_isBack.Value());
    };
    // Given the current side, so a card showing its back stays on its back, without a turn.
    if (auto* card = m_cardImage.Get()) card->Setup(*row, front, back, m_isBack.Value());
    if (auto* text = m_unlockDateTimeText.Get()) text->SetText(FormatUnlockDateTime(playerData->GetAchievementUnlockDateTime(row->AchievementId())));
    if (auto* text = m_conditionText.Get()) text->SetText(row->Condition());
}

void AchievementDetailPanel::Flip() {
    // An empty path means a silent turn.
    if (!m_audioClip.empty()) SePlayer::PlayAsync(m_audioClip, 1.0f).Forget();
    m_isBack.Not();
}

void AchievementDetailPanel::Dispose() {
    if (auto* card = m_cardImage.Get()) card->Dispose();
    m_frontHandle.reset();
    m_backHandle.reset();
}

}  // namespace MyProject

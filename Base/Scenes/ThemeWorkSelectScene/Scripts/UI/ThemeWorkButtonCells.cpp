/*
 * Fills the theme work buttons inside a folder, in an open and a locked form. Setup copies a
 * linked theme's state into the widgets and starts its picture load. Taps on an open cell go from
 * the handlers wired in Awake to static callbacks, which the scene supplies, together with the
 * theme held by the cell. The static selected id is used up by the first matching cell.
 */
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkButtonCells.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Platform/UI/Image.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ThemeWorkButtonCellProgressStar, ThemeWorkButtonCellProgressStar);
PLATFORM_REGISTER_COMPONENT(ThemeWorkButtonUnlockCell, ThemeWorkButtonUnlockCell);
PLATFORM_REGISTER_COMPONENT(ThemeWorkButtonLockCell, ThemeWorkButtonLockCell);

// Empty means no cell is to pop.
std::string ThemeWorkButtonUnlockCell::SelectedThemeWorkId;
std::function<void(const ThemeWorkData&)> ThemeWorkButtonUnlockCell::OnClick;
std::function<void(const ThemeWorkData&)> ThemeWorkButtonUnlockCell::OnClickCertificateButton;

namespace {
constexpr int STAGES_PER_STAR = 10;
}  // namespace

void ThemeWorkButtonCellProgressStar::Setup(bool isOn) {
    if (auto* off = m_offBase.Get()) off->SetActive(!isOn);
    if (auto* on = m_onBase.Get()) on->SetActive(isOn);
}

void ThemeWorkButtonUnlockCell::Awake() {
    Platform::Ref<ThemeWorkButtonUnlockCell> self(this);
    // The static callback is looked up at tap time, not captured, so a scene can assign it after
    // its cells exist. A tap before Setup or before the callback is set does nothing.
    if (auto* button = m_button.Get()) button->SetOnClick([self] {
        auto* cell = self.Get();
        if (cell && cell->m_themeWorkData && OnClick) OnClick(*cell->m_themeWorkData);
    });
    if (auto* button = m_certificateButton.Get()) button->SetOnClick([self] {
        auto* cell = self.Get();
        if (cell && cell->m_themeWorkData && OnClickCertificateButton) OnClickCertificateButton(*cell->m_themeWorkData);
    });
}

void ThemeWorkButtonUnlockCell::Setup(const ThemeWorkLinkedData& data) {
    // Kept for the tap handlers and not owned. The link must carry a theme, as it is dereferenced
    // at once.
    m_themeWorkData = data.ThemeWorkData();
    const ThemeWorkData& theme = *m_themeWorkData;
    if (auto* name = m_nameText.Get()) name->SetText(theme.ThemeWorkName());
    if (auto* level = m_levelIcon.Get()) level->Setup(theme.WorkLevel());
    const bool isCompleted = theme.IsCompleted();
    // Offered only where the theme supports it and is not finished yet.
    if (auto* aging = m_agingButton.Get()) aging->GetNode()->SetActive(WorkAgingTest::CanAging(theme) && !isCompleted);
    if (auto* arrow = m_arrowImage.Get()) arrow->SetColor(data.ThemeWorkFolderData().TextColor());
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_arrowCanvasGroup.Get(), data.HasNext());
    if (auto* on = m_certificateOnBase.Get()) on->SetActive(isCompleted);
    if (auto* off = m_certificateOffBase.Get()) off->SetActive(!isCompleted);
    const int progress = theme.Progress();
    // Star k needs 10 * (k + 1) stages: a progress of 25 lights the first two, and the third waits
    // for 30.
    for (size_t k = 0; k < m_progressStars.size(); ++k)
        if (auto* star = m_progressStars[k].Get()) star->Setup(progress >= STAGES_PER_STAR * static_cast<int>(k + 1));
    // The picture arrives in the background; the image stays off until it does.
    if (auto* thumbnail = m_thumbnailImage.Get()) {
        const std::string path = theme.ThumbnailSpriteResourcesPath();
        // The path is captured by value, so the callback does not depend on this local after Setup
        // returns.
        ImageSpriteLoad::Start(this, thumbnail, m_spriteLoader, [path] { return path; });
    }
    // Only the first cell of the selected theme pops.
    if (!SelectedThemeWorkId.empty() && theme.ThemeWorkId() == SelectedThemeWorkId) {
        if (auto* tween = m_tweenButton.Get()) tween->Play();
        // Cleared so that a later cell with the same theme, or another Setup of this one, does not
        // pop again.
        SelectedThemeWorkId.clear();
    }
}

void ThemeWorkButtonLockCell::Setup(const ThemeWorkLinkedData& data) {
    const Platform::Color color = data.ThemeWorkFolderData().TextColor();
    if (auto* dot = m_dotImage.Get()) dot->SetColor(color);
    if (auto* arrow = m_arrowImage.Get()) arrow->SetColor(color);
    if (auto* silhouette = m_silhouetteImage.Get()) {
        Platform::Color half = color;
        // Replaces the folder colour's own alpha on a copy; the dot and arrow keep the colour
        // unchanged.
        half.a = 0.5f;
        silhouette->SetColor(half);
        const std::string path = data.ThemeWorkData()->SilhouetteSpriteResourcesPath();
        ImageSpriteLoad::Start(this, silhouette, m_spriteLoader, [path] { return path; });
    }
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_arrowCanvasGroup.Get(), data.HasNext());
}

}  // namespace MyProject

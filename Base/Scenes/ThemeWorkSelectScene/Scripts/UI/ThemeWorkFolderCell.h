#pragma once
#include <vector>
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

class ThemeWorkFolderData;
class ThemeWorkSelectSceneUtils;

// Layout numbers of the folder list: folders one under another, theme works of a folder side by side.
class ThemeWorkSelectSceneUtils final : public Sorvel::CacheableBehaviour {
public:
    float GetFolderCellY(int index) const { return -(m_height + m_intervalY) * static_cast<float>(index); }
    float GetFolderListHeight(int count) const { return m_padding + (m_height + m_intervalY) * static_cast<float>(count); }
    float GetThemeWorkCellX(int index) const { return (m_width + m_intervalX) * static_cast<float>(index); }
    float GetThemeWorkRowWidth(int count) const { return (m_width + m_intervalX) * static_cast<float>(count); }

private:
    float m_height = 594;
    float m_intervalY = 0;
    float m_padding = 160;
    float m_width = 580;
    float m_intervalX = 104;

public:
    PLATFORM_FIELDS(ThemeWorkSelectSceneUtils, m_height, m_intervalY, m_padding, m_width, m_intervalX)
};

// One folder: its name and level over the row of its theme works, a lock cell for each one still locked.
class ThemeWorkFolderCell final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const ThemeWorkFolderData& themeWorkFolderData, const ThemeWorkSelectSceneUtils& utils);
    const ThemeWorkFolderData* Data() const { return m_themeWorkFolderData; }
    Platform::RectTransform* Root() const { return m_root.Get(); }
    // Hidden cells take no taps.
    void SetVisible(bool isVisible);
    bool IsVisible() const;
    // Centres the row on the cell of the folder's theme work at `index`; any other index does nothing.
    void JumpTo(int index);
    void ResetScrollPosition();
    // The entrance: the body slides in from the side and fades in, `m_delay` x index seconds after the call.
    void Play(int index);
    // The rectangles of the row's cells, in the folder's order.
    const std::vector<Platform::Ref<Platform::RectTransform>>& Cells() const { return m_cells; }

private:
    Platform::Ref<Platform::RectTransform> m_root;
    Platform::Ref<Platform::CanvasGroup> m_rootCanvasGroup;
    Platform::Ref<Platform::RectTransform> m_tweenTarget;
    Platform::Ref<Platform::CanvasGroup> m_tweenTargetCanvasGroup;
    Platform::Ref<Platform::Graphic> m_backgroundImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::Text> m_detailText;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<Platform::RectTransform> m_themeWorkButtonCellParent;
    Platform::Ref<Platform::Node> m_themeWorkButtonUnlockCellSource;
    Platform::Ref<Platform::Node> m_themeWorkButtonLockCellSource;
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    float m_duration = 0.4f;
    float m_delay = 0.1f;
    float m_fromValue = 400.0f;
    Platform::Ease m_ease = Platform::Ease::OutCubic;
    std::vector<Platform::Ref<Platform::RectTransform>> m_cells;
    const ThemeWorkFolderData* m_themeWorkFolderData = nullptr;

public:
    PLATFORM_FIELDS(ThemeWorkFolderCell, m_root, m_rootCanvasGroup, m_tweenTarget, m_tweenTargetCanvasGroup, m_backgroundImage, m_nameText,
                    m_detailText, m_levelIcon, m_themeWorkButtonCellParent, m_themeWorkButtonUnlockCellSource, m_themeWorkButtonLockCellSource,
                    m_scrollRect, m_duration, m_delay, m_fromValue, m_ease)
};

}  // namespace MyProject

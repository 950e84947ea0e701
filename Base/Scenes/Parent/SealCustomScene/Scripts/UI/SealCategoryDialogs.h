#pragma once
#include <functional>
#include <optional>
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/FilterButton.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryFilterType.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::SealCustom {

// A column of the nine seal categories; every button, the backdrop, the close button and the Back key
// close it. The first answer counts, later taps are ignored.
class CategoryDialogBase : public Sorvel::CacheableBehaviour {
public:
    FilterButtonArray* ButtonArray() const { return m_filterButtonArray.Get(); }
    CloseButton* Close() const { return m_closeButton.Get(); }
    DialogFade* Fade() const { return m_dialogFade.Get(); }

protected:
    // onAnswer runs with the answer (closeAnswer for a close without a pick) while the dialog still shows.
    Platform::Task<void> ChooseAsync(std::optional<CommonSpriteCategoryFilterType> marked, std::optional<CommonSpriteCategoryFilterType> closeAnswer,
                                     bool isRecommendLabel, std::function<void(std::optional<CommonSpriteCategoryFilterType>)> onAnswer);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<FilterButtonArray> m_filterButtonArray;

public:
    PLATFORM_FIELDS(CategoryDialogBase, m_dialogAnimation, m_dialogFade, m_closeButton, m_filterButtonArray)
};

// Chooses the category the palette shows; the current one is marked.
class FilterDialog final : public CategoryDialogBase {
public:
    // onSetup runs only for a category other than filterType.
    Platform::Task<void> OpenAsync(CommonSpriteCategoryFilterType filterType, std::function<void(CommonSpriteCategoryFilterType)> onSetup);
};

// Offers a pack of seals per category (all seals for the first button); nothing is marked.
class RecommendDialog final : public CategoryDialogBase {
public:
    // onSetup does not run when the dialog is closed without a pick.
    Platform::Task<void> OpenAsync(std::function<void(CommonSpriteCategoryFilterType)> onSetup);
};

}  // namespace MyProject::SealCustom

/*
 * Runs a category dialog as one awaited question. ChooseAsync opens the animation, hands copies of
 * one completion source to the buttons, backdrop and close button, and suspends until one of them
 * sets it; it then reports the answer and plays the closing animation. The two OpenAsync methods
 * differ in the mark, the label set, the value a plain close gives and the answers they pass on.
 */
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SealCategoryDialogs.h"
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject::SealCustom {

PLATFORM_REGISTER_COMPONENT(FilterDialog, SealCustomFilterDialog);
PLATFORM_REGISTER_COMPONENT(RecommendDialog, RecommendDialog);

namespace {
// The buttons are set up in this order, with ALL first.
constexpr CommonSpriteCategoryFilterType kCategories[] = {
    CommonSpriteCategoryFilterType::ALL,  CommonSpriteCategoryFilterType::ANIMAL,          CommonSpriteCategoryFilterType::INSECT,
    CommonSpriteCategoryFilterType::WATER_ANIMAL, CommonSpriteCategoryFilterType::FOOD,    CommonSpriteCategoryFilterType::FRUIT_VEGETABLE,
    CommonSpriteCategoryFilterType::PLANT, CommonSpriteCategoryFilterType::VEHICLE,        CommonSpriteCategoryFilterType::OBJECT,
};
}  // namespace

Platform::Task<void> CategoryDialogBase::ChooseAsync(std::optional<CommonSpriteCategoryFilterType> marked,
                                                     std::optional<CommonSpriteCategoryFilterType> closeAnswer, bool isRecommendLabel,
                                                     std::function<void(std::optional<CommonSpriteCategoryFilterType>)> onAnswer) {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_filterButtonArray) throw Platform::NullReferenceException();
    Platform::Ref<CategoryDialogBase> self(this);
    m_dialogAnimation->Open();
    using Answer = std::optional<CommonSpriteCategoryFilterType>;
    Platform::TaskCompletionSource<Answer> result;
    // Takes the dialog off the Back key on any way out of the coroutine, a throw included. On the
    // normal path that is after CloseAsync has finished.
    struct BackKeyScope {
        std::shared_ptr<Sorvel::IDisposable> handle;
        ~BackKeyScope() {
            if (handle) handle->Dispose();
        }
    } backKey{AndroidBackKey::Add(this, m_closeButton.Get())};
    auto close = [result, closeAnswer]() mutable { result.TrySetResult(closeAnswer); };
    m_dialogFade->SetOnClick(close);
    m_closeButton->SetOnClick(close);
    std::vector<FilterButtonData> datas;
    for (CommonSpriteCategoryFilterType type : kCategories) {
        const std::string& label = isRecommendLabel ? CommonSpriteCategoryFilterTypeExtensionMethods::GetNameForParent2(type)
                                                    : CommonSpriteCategoryFilterTypeExtensionMethods::GetNameForParent(type);
        // With marked empty the comparison is false for every type, so no button is marked.
        datas.emplace_back(label, marked == type, [result, type]() mutable { result.TrySetResult(type); });
    }
    m_filterButtonArray->Setup(datas);
    // Ends the wait if the node is destroyed before an answer; otherwise the coroutine would stay
    // suspended.
    GetNode()->DestroyToken().Register([result]() mutable { result.TrySetCanceled(); });

    const Answer answer = co_await result.GetTask();
    if (!self) throw Platform::OperationCanceledException();
    if (onAnswer) onAnswer(answer);
    // onAnswer may have destroyed the dialog, so it is checked again before m_dialogAnimation is
    // touched.
    if (!self) throw Platform::OperationCanceledException();
    Platform::Task<void> closing = m_dialogAnimation->CloseAsync();
    co_await std::move(closing);
}

Platform::Task<void> FilterDialog::OpenAsync(CommonSpriteCategoryFilterType filterType, std::function<void(CommonSpriteCategoryFilterType)> onSetup) {
    // filterType doubles as the close answer: opened on FOOD, closing gives FOOD and onSetup is
    // skipped, while picking PLANT runs onSetup(PLANT).
    Platform::Task<void> choose = ChooseAsync(filterType, filterType, false, [filterType, onSetup](std::optional<CommonSpriteCategoryFilterType> answer) {
        if (answer && *answer != filterType && onSetup) onSetup(*answer);
    });
    co_await std::move(choose);
}

Platform::Task<void> RecommendDialog::OpenAsync(std::function<void(CommonSpriteCategoryFilterType)> onSetup) {
    // A close answers nullopt rather than ALL, because ALL is a real pick that must reach onSetup.
    Platform::Task<void> choose = ChooseAsync(std::nullopt, std::nullopt, true, [onSetup](std::optional<CommonSpriteCategoryFilterType> answer) {
        if (answer && onSetup) onSetup(*answer);
    });
    co_await std::move(choose);
}

}  // namespace MyProject::SealCustom

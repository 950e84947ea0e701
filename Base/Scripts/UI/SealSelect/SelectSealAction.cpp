/*
 * Runs the seal choices one after another, then pops the chosen seals onto their icons. RunAsync
 * gathers a number and seal pair for each pick that returned a seal, FinishAsync closes the dialog
 * and hands the pairs on, and TweenSealIcons starts the matching icons one by one. Matching goes
 * by number, so Setup has to give the icons their numbers before PlayAsync runs.
 */
#include "Base/Scripts/UI/SealSelect/SelectSealAction.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenSealIcon, TweenSealIcon);
PLATFORM_REGISTER_COMPONENT(TweenSealIcons, TweenSealIcons);
PLATFORM_REGISTER_COMPONENT(SelectSealAction, SelectSealAction);

Platform::EngineLocal<std::function<void()>> TweenSealIcon::OnPopStart = [] { SeTypeExtensionMethods::Play(SeType::STAR_DISAPPEAR); };

// Hides the icon until PlayAsync fades it in; an icon that gets no new seal stays hidden.
void TweenSealIcon::Ready() {
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
}

Platform::Task<void> TweenSealIcon::PlayAsync(TweenSealIconData data) {
    if (auto* seal = m_sealIcon.Get()) seal->Setup(data.Seal, true);
    Platform::Node* node = GetNode();
    auto sequence = Platform::Sequence::Create();
    // Joined tweens run side by side: the seal shrinks from 2 to 1 while it fades in, both over
    // 0.25 s. Without a canvas group only the scale runs.
    sequence.Join(Platform::DOScale(node, 1.0f, SCALE_DURATION).From(SCALE_FROM).SetEase(SCALE_EASE).OnStart([] {
        if (OnPopStart) OnPopStart();
    }));
    if (auto* group = m_canvasGroup.Get()) sequence.Join(Platform::DOFade(group, 1.0f, FADE_DURATION).From(0.0f).SetEase(FADE_EASE));
    sequence.SetLink(node);
    co_await Platform::ToTask(sequence, node->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
}

void TweenSealIcons::SetValues(std::vector<TweenSealIcon*> icons) {
    m_tweenSealIcons.clear();
    for (auto* icon : icons) m_tweenSealIcons.emplace_back(icon);
}

void TweenSealIcons::Setup(const std::vector<int>& numbers) {
    // Checked before the loop, so a short list throws with no icon renumbered. Surplus numbers are
    // ignored: three icons given {4, 5, 6, 7} take 4, 5 and 6.
    if (numbers.size() < m_tweenSealIcons.size()) throw Platform::ArgumentOutOfRangeException("numbers");
    for (size_t i = 0; i < m_tweenSealIcons.size(); ++i)
        if (auto* icon = m_tweenSealIcons[i].Get()) icon->SetNumber(numbers[i]);
}

void TweenSealIcons::Ready() {
    for (const auto& icon : m_tweenSealIcons)
        if (auto* i = icon.Get()) i->Ready();
}

Platform::Task<void> TweenSealIcons::PlayAsync(std::vector<TweenSealIconData> datas) {
    if (datas.empty()) co_return;
    std::vector<std::pair<Platform::Ref<TweenSealIcon>, TweenSealIconData>> selected;
    // The pops follow icon order, not the order of the picks. With two entries for one number the
    // first wins, and an entry that matches no icon is dropped.
    for (const auto& icon : m_tweenSealIcons) {
        auto* i = icon.Get();
        if (!i) continue;
        for (const auto& d : datas)
            if (d.Number == i->Number()) {
                selected.emplace_back(icon, d);
                break;
            }
    }
    Platform::CancellationToken token = GetNode()->DestroyToken();
    co_await Platform::DelaySeconds(DELAY, false, Platform::PlayerLoopTiming::Update, token);
    for (auto& [icon, data] : selected) {
        // Not awaited, so the pops overlap: three icons start at about 0.1, 0.19 and 0.28 s, while
        // the first runs until about 0.35 s. The Ref is read again here because an icon may go
        // during the waits.
        if (auto* i = icon.Get()) i->PlayAsync(data).Forget();
        co_await Platform::DelaySeconds(INTERVAL, false, Platform::PlayerLoopTiming::Update, token);
    }
}

Platform::Task<void> SelectSealAction::FinishAsync(ISealSelectDialog* sealSelectDialog, bool isTapBlock, std::vector<TweenSealIconData> list) {
    // Held as a local, so it spans both the close and the staggered start of the pops.
    auto block = TapBlocker::BlockIf(isTapBlock);
    co_await sealSelectDialog->CloseAsync();
    auto* icons = m_tweenSealIcons.Get();
    if (!icons) co_return;
    Platform::Task<void> play = icons->PlayAsync(std::move(list));
    co_await play;
}

Platform::Task<bool> SelectSealAction::RunAsync(ISealSelectDialog* sealSelectDialog, std::vector<const IHasSealId*> datas, bool isClear,
                                                int clearNumber, int oldSealId, bool isTapBlock,
                                                OpenSelectSealDialogAsync onOpenSelectSealDialogAsync) {
    if (!sealSelectDialog || !onOpenSelectSealDialogAsync) throw Platform::ArgumentNullException("sealSelectDialog");
    std::vector<TweenSealIconData> list;
    if (isClear) {
        Platform::Task<const SealMaster*> open = onOpenSelectSealDialogAsync(true, clearNumber, oldSealId);
        const SealMaster* seal = co_await open;
        // A kept old seal comes back as nullptr and adds no pop.
        if (seal) list.push_back({clearNumber, seal});
    }
    // Read now: the cleared item's choice has been saved by its callback.
    std::vector<const IHasSealId*> waiting;
    for (const IHasSealId* item : datas)
        if (item && item->CanAffix()) waiting.push_back(item);

    if (!waiting.empty()) {
        for (size_t i = 0; i < waiting.size(); ++i) {
            const int number = waiting[i]->Number();
            Platform::Task<const SealMaster*> open = onOpenSelectSealDialogAsync(false, number, std::nullopt);
            const SealMaster* seal = co_await open;
            if (seal) list.push_back({number, seal});
            // Closes only between two waiting items. After the last one the dialog stays open for
            // FinishAsync, which closes it under the tap block.
            if (i + 1 < waiting.size()) co_await sealSelectDialog->CloseAsync();
        }
        co_await FinishAsync(sealSelectDialog, isTapBlock, std::move(list));
        co_return true;
    }
    // Nothing else was waiting. The result is true even when the old seal was kept and the list is
    // empty.
    if (isClear) {
        co_await FinishAsync(sealSelectDialog, isTapBlock, std::move(list));
        co_return true;
    }
    co_await sealSelectDialog->CloseAsync();
    co_return false;
}

}  // namespace MyProject

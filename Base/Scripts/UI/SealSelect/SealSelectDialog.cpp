/*
 * Runs the choice of a seal: fills the position icons and the seal buttons, waits for a tap and
 * returns the seal. OpenSelectSealDialogAsync drives the sequence through OpenAsync and the fade,
 * then waits for a button to complete m_tcs. It does not close the dialog; CloseAsync or
 * CompleteClose does that, stopping the voice and disposing the pictures. The dialog can be
 * destroyed during an await, so a Ref to itself is tested before members are used again.
 */
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberIcon, NumberIcon);
PLATFORM_REGISTER_COMPONENT(NumberIcons, NumberIcons);
PLATFORM_REGISTER_COMPONENT(SealButton, SealButton);
PLATFORM_REGISTER_COMPONENT(TweenCircle, TweenCircle);
PLATFORM_REGISTER_COMPONENT(SealSelectDialog, SealSelectDialog);

// ---- Positions ----

void NumberIcon::Setup(const NumberIconData& data) {
    const bool hasSeal = data.Seal != nullptr;
    if (auto* base = m_baseImage.Get()) {
        base->GetNode()->SetActive(!hasSeal);
        // Numbers start at 1 and sprites at 0, so position 3 uses sprite 2. A number without a
        // sprite keeps the picture already set.
        const int index = data.Number - 1;
        if (!hasSeal && index >= 0 && index < static_cast<int>(m_baseSprites.size()))
            base->SetSprite(m_baseSprites[static_cast<size_t>(index)].Shared());
    }
    if (auto* seal = m_sealIcon.Get()) {
        seal->GetNode()->SetActive(hasSeal);
        if (hasSeal) seal->Setup(data.Seal, false);
    }
    if (auto* circle = m_circleIcon.Get()) circle->GetNode()->SetActive(data.IsSelected);
    if (auto* text = m_numberText.Get()) text->SetText(std::to_string(data.Number));
}

void NumberIcon::Dispose() {
    // Only the seal icon is disposed; the number sprite stays assigned.
    if (auto* seal = m_sealIcon.Get()) seal->Dispose();
}

// These three read the node's current active flag, and a part that is not assigned counts as not
// shown.
bool NumberIcon::ShowsNumber() const { return m_baseImage && m_baseImage->GetNode()->ActiveSelf(); }
bool NumberIcon::ShowsSeal() const { return m_sealIcon && m_sealIcon->GetNode()->ActiveSelf(); }
bool NumberIcon::IsRinged() const { return m_circleIcon && m_circleIcon->GetNode()->ActiveSelf(); }

void NumberIcons::Dispose() {
    // A null element list or an element that is gone is skipped.
    if (const auto* elements = Elements())
        for (const auto& e : *elements)
            if (auto* icon = e.Get()) icon->Dispose();
}

// ---- Seal buttons ----

void SealButton::Setup(const SealButtonData& data) {
    if (auto* button = m_button.Get()) button->SetOnClick(data.OnClick);
    if (auto* circle = m_keepCircle.Get()) circle->SetActive(data.IsSelected);
    if (auto* label = m_keepText.Get()) label->SetActive(data.IsSelected);
    if (auto* seal = m_sealIcon.Get()) seal->Setup(data.Seal, false);
}

void SealButton::Dispose() {
    if (auto* seal = m_sealIcon.Get()) seal->Dispose();
}

bool SealButton::ShowsKeep() const { return m_keepCircle && m_keepCircle->ActiveSelf(); }

namespace {
// The one angle that every TweenCircle copies.
float s_circleValue = 0.0f;
Platform::Tween s_circleTween;
}  // namespace

float TweenCircle::Value() { return s_circleValue; }

void TweenCircle::Awake() {
    // One turn shared by every decoration, on unscaled time, never stopped.
    if (!s_circleTween.IsActive()) {
        // A full turn takes 30 seconds, so after 10 the angle is -120. Restarting from -360 to 0
        // shows no jump, as both are the same direction.
        s_circleTween = Platform::Virtual::Float(0.0f, -360.0f, 30.0f, [](float v) { s_circleValue = v; })
                            .SetEase(Platform::Ease::Linear)
                            .SetLoops(-1, Platform::LoopType::Restart)
                            .SetUpdate(true);
    }
    // Applied at once, so a decoration that wakes in mid-turn does not show its template angle
    // first.
    SetLocalEulerAngles({0.0f, 0.0f, s_circleValue});
}

void TweenCircle::LateUpdate() { SetLocalEulerAngles({0.0f, 0.0f, s_circleValue}); }

// ---- Dialog ----

Platform::EngineLocal<std::function<Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>>(const SealSelectDialog*)>> SealSelectDialog::OnPlayVoiceAsync =
    [](const SealSelectDialog* dialog) { return VoicePlayer::PlayAsync(dialog, VOICE_FILE_NAME, 1.0f, true); };

Platform::Task<const SealMaster*> SealSelectDialog::OpenSelectSealDialogAsync(bool isCompleteOpen, int number,
                                                                              std::vector<const IHasSealId*> datas,
                                                                              std::vector<const SealMaster*> sealMasters,
                                                                              std::optional<int> oldSealId, UpdateAsync onUpdateAsync,
                                                                              bool isSkipVoice) {
    auto scope = AndroidBackKey::DisableScope();
    m_disableAndroidBackKeyScope = scope;
    // Gives the Back key back on every way out of the coroutine, exceptions included. Dispose()
    // can release the same scope earlier, so the scope has to stand being disposed twice.
    struct ScopeEnd {
        std::shared_ptr<Sorvel::IDisposable> scope;
        ~ScopeEnd() { scope->Dispose(); }
    } scopeEnd{scope};
    Platform::Ref<SealSelectDialog> self(this);

    // Null when no old id is given or the table has no row for it.
    const SealMaster* preselected = oldSealId ? SealMasterTable::FindBySealIdCanBeNull(*oldSealId) : nullptr;
    co_await OpenAsync(isCompleteOpen, number, std::move(datas), std::move(sealMasters), preselected, isSkipVoice);
    co_await Fade::FadeInAsync();
    // The wait below belongs to this object, so a dialog destroyed during the fade ends in a
    // cancellation.
    if (!self) throw Platform::OperationCanceledException();
    const SealMaster* chosen = co_await Task();
    // Tapping the seal the item already had means no change: the caller gets null and
    // onUpdateAsync is not run.
    if (chosen == preselected) co_return nullptr;
    if (onUpdateAsync) {
        Platform::Task<void> update = onUpdateAsync(chosen);
        // The caller gets the seal only after its update has finished; if the update throws, no
        // seal is returned.
        co_await update;
    }
    co_return chosen;
}

Platform::Task<void> SealSelectDialog::OpenAsync(bool isCompleteOpen, int number, std::vector<const IHasSealId*> sealDatas,
                                                 std::vector<const SealMaster*> sealMasters, const SealMaster* selectedSealMaster,
                                                 bool isSkipVoice) {
    // Both checks come before m_isOpen is set, so a refused opening leaves the dialog marked as
    // closed.
    if (!m_dialogAnimation || !m_numberIcons) throw Platform::NullReferenceException();
    // Each button needs a seal. Surplus seals are not offered: with 3 buttons and 5 seals, the
    // last 2 are left out.
    if (sealMasters.size() < m_sealButtons.size()) throw Platform::ArgumentOutOfRangeException("sealMasters");
    Platform::Ref<SealSelectDialog> self(this);
    // Set before the first await, so a close that arrives during the opening is not skipped.
    m_isOpen = true;
    {
        // The braces limit the block to the voice start; it has ended before the opening animation
        // begins.
        auto block = TapBlocker::Block("SealSelectDialog.OpenAsync");
        if (!isSkipVoice) {
            // An earlier voice is stopped before the next one is requested, so the two do not
            // overlap.
            if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
            m_stoppableAudioHandle = nullptr;
            if (OnPlayVoiceAsync) {
                Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> voice = OnPlayVoiceAsync(this);
                auto handle = co_await voice;
                // Tested before the handle is stored, because the member is gone along with the
                // dialog.
                if (!self) throw Platform::OperationCanceledException();
                m_stoppableAudioHandle = std::move(handle);
            }
        }
    }

    // A fresh source for each opening: one completed by an earlier choice would end the new wait
    // at once.
    m_tcs = Platform::TaskCompletionSource<const SealMaster*>();
    std::vector<NumberIconData> positions;
    for (size_t i = 0; i < sealDatas.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        // A null entry or an id without a row leaves seal null, and NumberIcon then shows the
        // number.
        const SealMaster* seal = sealDatas[i] ? SealMasterTable::FindBySealIdCanBeNull(sealDatas[i]->SealId()) : nullptr;
        // The ring follows the place in the list, not IHasSealId::Number(): number 3 rings the
        // third entry.
        positions.push_back({position, seal, position == number});
    }
    m_numberIcons->Setup(positions);
    // The buttons capture this copy rather than the dialog, so a leftover handler cannot complete
    // a later opening's source.
    auto tcs = m_tcs;
    for (size_t i = 0; i < m_sealButtons.size(); ++i) {
        // Button i offers seal i. The "keep" mark compares addresses, so the list and the
        // preselected seal must point to the same row objects.
        const SealMaster* seal = sealMasters[i];
        if (auto* button = m_sealButtons[i].Get())
            button->Setup({seal, seal == selectedSealMaster, [tcs, seal]() mutable { tcs.TrySetResult(seal); }});
    }
    co_await m_dialogAnimation->OpenOrCompleteOpenAsync(isCompleteOpen);
}

void SealSelectDialog::ReleasePictures() {
    if (auto* icons = m_numberIcons.Get()) icons->Dispose();
    for (const auto& button : m_sealButtons)
        if (auto* b = button.Get()) b->Dispose();
}

Platform::Task<void> SealSelectDialog::CloseAsync() {
    if (!m_isOpen) co_return;
    // Cleared before the await, so a second close during the animation returns at once.
    m_isOpen = false;
    if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
    m_stoppableAudioHandle = nullptr;
    Platform::Ref<SealSelectDialog> self(this);
    co_await m_dialogAnimation->CloseAsync();
    // The pictures are released only after the animation, so they stay visible while the dialog
    // closes.
    if (self) ReleasePictures();
}

void SealSelectDialog::CompleteClose() {
    if (!m_isOpen) return;
    m_isOpen = false;
    if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
    m_stoppableAudioHandle = nullptr;
    // Closes without waiting, so the pictures can be released straight away.
    m_dialogAnimation->CompleteClose();
    ReleasePictures();
}

void SealSelectDialog::Dispose() {
    // Releases only the Back key; voice and pictures belong to the close methods. The reset makes
    // a second call do nothing.
    if (m_disableAndroidBackKeyScope) m_disableAndroidBackKeyScope->Dispose();
    m_disableAndroidBackKeyScope = nullptr;
}

}  // namespace MyProject

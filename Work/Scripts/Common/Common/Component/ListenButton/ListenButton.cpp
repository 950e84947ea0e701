/*
 * Plays a button's voices on a press and calls the reveal after the first complete listening.
 * Setup stores the voices and the reveal and wires the click to ListenAsync; the other Setup forms
 * all reduce to the one taking a list of names and a function. What a run changes is kept in a Run
 * shared by the coroutine and m_run, so a newer press or OnDestroy can undo it without waiting for
 * the coroutine. Setup has to come before ListenAsync, as a first listening without a reveal
 * function throws.
 */
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include <exception>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererColorScope.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ListenButton, ListenButton);

// What one run changed. A new press ends the old run here and now, before its coroutine learns of
// the cancellation, so the new run's tint, music and collider are never undone by the old one.
struct ListenButton::Run {
    Platform::CancellationTokenSource cts;
    std::shared_ptr<Sorvel::IDisposable> collider;
    std::shared_ptr<Sorvel::IDisposable> color;
    // End is reached both from whoever cuts the run and from the coroutine's own last steps, and
    // only the first call counts. With an option volume of 0.8 a new run plays at 0.36; a second
    // End of the old run would lift the music back to 0.8 in the middle of it.
    bool ended = false;

    void End() {
        if (ended) return;
        ended = true;
        if (collider) collider->Dispose();
        if (color) color->Dispose();
        // The option is read afresh, so a volume changed during the listening is the one restored.
        BgmPlayer::SetOptionVolume(OptionSaveDataManager::BgmVolumeAmount());
    }
};

namespace {
// The pointers are held until the reveal, which may come long after Setup, and they do not own the
// components.
std::function<void()> PopIn(std::vector<const Platform::Component*> components) {
    return [components = std::move(components)] {
        for (const Platform::Component* c : components) TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(c);
    };
}
}  // namespace

Platform::SpriteRenderer* ListenButton::SpriteRenderer() { return m_spriteRendererCache.Get(this).Get(); }

// m_isListen is left as it is, so a button already heard to its end does not run a newly given
// reveal. The reveal is read from m_onListen when it is due, so a Setup during the first listening
// changes which one is called.
void ListenButton::Setup(IWorkMixScene* workMixScene, std::vector<std::string> voiceFileNames, std::function<void()> onListen) {
    m_workMixScene = workMixScene;
    m_voiceFileNames = std::move(voiceFileNames);
    m_onListen = std::move(onListen);
    if (!m_button) throw Platform::NullReferenceException("listen button without its button");
    m_button->SetOnClick([this] { ListenAsync().Forget(); });
}

void ListenButton::Setup(IWorkMixScene* workMixScene, std::string voiceFileName, std::function<void()> onListen) {
    Setup(workMixScene, std::vector<std::string>{std::move(voiceFileName)}, std::move(onListen));
}

void ListenButton::Setup(IWorkMixScene* workMixScene, const IHasVoiceFileName& voiceFileName, std::function<void()> onListen) {
    Setup(workMixScene, voiceFileName.VoiceFileName(), std::move(onListen));
}

void ListenButton::Setup(IWorkMixScene* workMixScene, std::string voiceFileName, std::vector<const Platform::Component*> components) {
    Setup(workMixScene, std::move(voiceFileName), PopIn(std::move(components)));
}

void ListenButton::Setup(IWorkMixScene* workMixScene, std::vector<std::string> voiceFileNames,
                         std::vector<const Platform::Component*> components) {
    Setup(workMixScene, std::move(voiceFileNames), PopIn(std::move(components)));
}

void ListenButton::Setup(IWorkMixScene* workMixScene, const IHasVoiceFileName& voiceFileName,
                         std::vector<const Platform::Component*> components) {
    Setup(workMixScene, voiceFileName.VoiceFileName(), PopIn(std::move(components)));
}

Platform::Task<> ListenButton::ListenAsync() {
    if (Platform::IsNull(this)) co_return;
    // The button may go while a voice or a pause is awaited: after an await it is touched only while it lives.
    Platform::Ref<ListenButton> self(this);
    // The old run has to end before the new one turns the music down: its End sets the full option
    // volume and would otherwise override the lowered one.
    if (m_run) {
        m_run->cts.Cancel();
        m_run->End();
    }
    auto run = std::make_shared<Run>();
    m_run = run;
    // Fixed for the whole run. A first listening that is cut short leaves m_isListen false, so the
    // next press counts as the first again.
    const bool isFirst = !m_isListen;
    BgmPlayer::SetOptionVolume(OptionSaveDataManager::BgmVolumeAmount() * BGM_VOLUME_RATE);
    // Keeping the exception lets success, cancellation and failure share the cleanup below, after
    // which it is passed on to the awaiter.
    std::exception_ptr error;
    try {
        run->color = SpriteRendererColorScopeExtensionMethods::ColorScope(SpriteRenderer(), LISTEN_COLOR);
        // Later runs keep the collider on, as a press during them is meant to restart the voice.
        if (isFirst) run->collider = m_button->DisableCollider2DScope();
        // Asked before Stop, so that the answer describes the moment of the press.
        const bool wasTitleSpeaking = m_workMixScene && IWorkMixSceneExtensionMethods::IsPlayingHeaderVoice(*m_workMixScene);
        m_workVoicePlayer->Stop();
        // Linked to the node's destruction, so the pauses below end with the button as well as
        // with a new press.
        run->cts = Platform::CancellationTokenSource::CreateLinkedTokenSource(
            GetNode()->DestroyToken(), Platform::CancellationToken::None());
        Platform::CancellationToken token = run->cts.Token();
        if (wasTitleSpeaking && isFirst)
            co_await Platform::DelaySeconds(BEFORE_DELAY_SECONDS, false, Platform::PlayerLoopTiming::Update, token);
        // A stop of this player from anywhere ends the list's wait as cancelled.
        co_await m_workVoicePlayer->PlayForWorkAgingTestAsync(m_voiceFileNames);
        // The playback is not handed the token, so a run cancelled while it was playing is caught
        // here.
        token.ThrowIfCancellationRequested();
        if (isFirst) {
            co_await Platform::DelaySeconds(AFTER_DELAY_SECONDS, false, Platform::PlayerLoopTiming::Update, token);
            // Set before the reveal is called, so the reveal already sees IsListen() as true, and
            // the listening counts even if the reveal throws.
            m_isListen = true;
            if (!m_onListen) throw Platform::NullReferenceException("listen button without a reveal");
            m_onListen();
        }
    } catch (...) {
        error = std::current_exception();
    }
    // The local shared_ptr keeps the run alive even if the button is gone. m_run is touched only
    // while the button lives, and cleared only if it still holds this run, so an old coroutine
    // cannot drop a newer one.
    run->End();
    if (self && m_run == run) m_run.reset();
    if (error) std::rethrow_exception(error);
}

// Ends the run at once, so the music is restored without waiting for the coroutine to resume.
void ListenButton::OnDestroy() {
    if (!m_run) return;
    m_run->cts.Cancel();
    m_run->End();
}

namespace ListenButtonExtensionMethods {

// Here and in the forms below, at() throws std::out_of_range when a list is shorter than the row:
// with three buttons and two names, buttons 0 and 1 are set up before the third throws. Each
// closure holds its own copy of onListen and of the index.
void Setup(const std::vector<ListenButton*>& self, IWorkMixScene* workMixScene, const std::vector<std::string>& voiceFileNames,
           const std::function<void(int)>& onListen) {
    for (size_t i = 0; i < self.size(); ++i) {
        const int index = static_cast<int>(i);
        self[i]->Setup(workMixScene, voiceFileNames.at(i), [onListen, index] { onListen(index); });
    }
}

void Setup(const std::vector<ListenButton*>& self, IWorkMixScene* workMixScene,
           const std::vector<std::vector<std::string>>& voiceFileNamesArray, const std::function<void(int)>& onListen) {
    for (size_t i = 0; i < self.size(); ++i) {
        const int index = static_cast<int>(i);
        self[i]->Setup(workMixScene, voiceFileNamesArray.at(i), [onListen, index] { onListen(index); });
    }
}

void Setup(const std::vector<ListenButton*>& self, IWorkMixScene* workMixScene, const std::vector<std::string>& voiceFileNames,
           const std::vector<const Platform::Component*>& components) {
    for (size_t i = 0; i < self.size(); ++i)
        self[i]->Setup(workMixScene, voiceFileNames.at(i), std::vector<const Platform::Component*>{components.at(i)});
}

void Setup(const std::vector<ListenButton*>& self, IWorkMixScene* workMixScene,
           const std::vector<std::vector<std::string>>& voiceFileNamesArray,
           const std::vector<const Platform::Component*>& components) {
    for (size_t i = 0; i < self.size(); ++i)
        self[i]->Setup(workMixScene, voiceFileNamesArray.at(i), std::vector<const Platform::Component*>{components.at(i)});
}

}  // namespace ListenButtonExtensionMethods

}  // namespace MyProject

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class SpriteRenderer;
}

namespace MyProject {

class IHasVoiceFileName;
class IWorkMixScene;

// The button a child presses to hear the question. While it plays the button is green and the
// music is turned down; the reveal runs once, after the first listening heard to its end. The first
// listening cannot be pressed again; later ones restart on a press.
class ListenButton final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float BEFORE_DELAY_SECONDS = 0.25f;
    static constexpr float AFTER_DELAY_SECONDS = 0.5f;
    static constexpr float BGM_VOLUME_RATE = 0.45f;
    static constexpr Platform::Color LISTEN_COLOR = Platform::Color::FromBytes(0x23, 0xAD, 0x56);

    // Each replaces the button's click action.
    void Setup(IWorkMixScene* workMixScene, std::string voiceFileName, std::function<void()> onListen);
    void Setup(IWorkMixScene* workMixScene, std::vector<std::string> voiceFileNames, std::function<void()> onListen);
    void Setup(IWorkMixScene* workMixScene, const IHasVoiceFileName& voiceFileName, std::function<void()> onListen);
    // The reveal pops in every component of the list.
    void Setup(IWorkMixScene* workMixScene, std::string voiceFileName, std::vector<const Platform::Component*> components);
    void Setup(IWorkMixScene* workMixScene, std::vector<std::string> voiceFileNames,
               std::vector<const Platform::Component*> components);
    void Setup(IWorkMixScene* workMixScene, const IHasVoiceFileName& voiceFileName,
               std::vector<const Platform::Component*> components);

    bool IsListen() const { return m_isListen; }
    // What a press says: the question of a task asked aloud.
    const std::vector<std::string>& VoiceFileNames() const { return m_voiceFileNames; }
    // One listening run, as a press starts it; ends cancelled when a press or the button's end cuts it.
    Platform::Task<> ListenAsync();

protected:
    void OnDestroy() override;

private:
    struct Run;

    Platform::SpriteRenderer* SpriteRenderer();

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    PLATFORM_FIELDS(ListenButton, m_button, m_workVoicePlayer)

    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
    bool m_isListen = false;
    std::shared_ptr<Run> m_run;
    IWorkMixScene* m_workMixScene = nullptr;
    std::vector<std::string> m_voiceFileNames;
    std::function<void()> m_onListen;
};

// Sets up a row of listen buttons, button i with entry i of the voices and of the reveal; extra
// entries are ignored.
namespace ListenButtonExtensionMethods {
void Setup(const std::vector<ListenButton*>& self, IWorkMixScene* workMixScene, const std::vector<std::string>& voiceFileNames,
           const std::function<void(int)>& onListen);
void Setup(const std::vector<ListenButton*>& self, IWorkMixScene* workMixScene,
           const std::vector<std::vector<std::string>>& voiceFileNamesArray, const std::function<void(int)>& onListen);
// Button i pops in component i only.
void Setup(const std::vector<ListenButton*>& self, IWorkMixScene* workMixScene, const std::vector<std::string>& voiceFileNames,
           const std::vector<const Platform::Component*>& components);
void Setup(const std::vector<ListenButton*>& self, IWorkMixScene* workMixScene,
           const std::vector<std::vector<std::string>>& voiceFileNamesArray,
           const std::vector<const Platform::Component*>& components);
}  // namespace ListenButtonExtensionMethods

}  // namespace MyProject

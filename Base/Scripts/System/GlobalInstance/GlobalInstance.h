#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class Engine;
class IEventSystemHandler;
class Node;
class PointerEventData;
}  // namespace Platform

namespace MyProject {

class Fade;
class WhiteFade;
class BgmPlayer;
class SePlayer;
class VoicePlayer;
class CloseDialogInstance;
class YesNoDialogInstance;

// The app's persistent root: made once per engine, kept across scene loads, it registers the
// app-wide services it carries, loads the local save files and installs the app's static hooks
// while it wakes, so everything is in place before the first scene runs a frame.
class GlobalInstance final : public Sorvel::CacheableBehaviour {
public:
    struct Services {
        Platform::Ref<Fade> fade;
        Platform::Ref<WhiteFade> whiteFade;
        Platform::Ref<BgmPlayer> bgmPlayer;
        Platform::Ref<SePlayer> sePlayer;
        Platform::Ref<VoicePlayer> voicePlayer;
        Platform::Ref<CloseDialogInstance> closeDialogInstance;
        Platform::Ref<CloseDialogInstance> childCloseDialogInstance;
        Platform::Ref<YesNoDialogInstance> yesNoDialogInstance;
        // The app's error dialog, or any component that opens error messages (IErrorDialog).
        Platform::Ref<Platform::Component> errorDialogInstance;
        // Why a dialog could not be built (its files damaged), naming the file; reported once the error
        // manager listens.
        std::vector<std::string> failures;
    };
    // Set by the template before the node wakes.
    void SetServices(Services services) { m_services = std::move(services); }
    const Services& GetServices() const { return m_services; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void OnChangedApplicationBackground(bool isBackground);

    // Sets the registered players to the option screen's saved volumes.
    static void ApplyOptionVolumes();
    static void OnLowMemory();
    static void OnMemoryUsageChanged(int usage);
    static float GetTextToSpeechVolume();
    static bool CanClickAndroidBackKey();
    static bool CanClickAgingButton();
    // A tap of the automatic-play test on the handler: a click when it takes clicks, else a press
    // and, one frame later, a release at a drop target or a random point. Runs on without the caller.
    static void OnClickAgingButton(Platform::IEventSystemHandler* handler, const Platform::PointerEventData& data);
    // Told the name of each wake-up step as it begins (start-up checks).
    static Platform::EngineLocal<std::function<void(std::string_view step)>> OnWakeStep;

private:
    void Step(std::string_view name);
    void RegisterServices();
    void InstallHooks();

    static void UnsubscribeMemoryNotices();

    Services m_services;
};

}  // namespace MyProject

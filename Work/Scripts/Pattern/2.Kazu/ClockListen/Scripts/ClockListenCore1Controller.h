#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkMixPatternSetupData;

// Listen and choose: the child hears a time from the listen button, then the clocks pop in and the
// child taps the one that shows it. Works for any clock button; the right time's text shows after.
class ClockListenCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    using FaceLoader = std::function<Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>>(int count)>;

    // One copy of clockButtonSource per time, in a centred row under m_clockButtonParent. A right index outside the times fails
    // the setup with ArgumentOutOfRangeException. Ends once the screen is built; the core reports the answer.
    template <class Button>
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, int rightIndex, Button* clockButtonSource,
                                FaceLoader loadFaces) {
        const std::vector<Button*> copies = CloneExtensionMethods::Clone(clockButtonSource, static_cast<int>(times.size()), m_clockButtonParent.Get(), m_layoutSpacing);
        return BuildAsync(setupData, std::move(times), rightIndex, std::vector<Platform::Component*>(copies.begin(), copies.end()),
                          std::vector<IClockButton*>(copies.begin(), copies.end()), std::move(loadFaces));
    }

    const std::vector<Platform::Component*>& Buttons() const { return m_buttons; }

    Platform::Ref<Platform::Node> m_clockButtonParent;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ListenButton> m_listenButton;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_layoutSpacing = 6.0f;

private:
    static void CheckRightIndex(const std::vector<ClockTime>& times, int rightIndex);
    Platform::Task<> BuildAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, int rightIndex,
                                std::vector<Platform::Component*> buttons, std::vector<IClockButton*> clocks, FaceLoader loadFaces);
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    std::vector<ClockTime> m_times;
    ClockTime m_correct;
    std::vector<Platform::Component*> m_buttons;
    std::vector<IClockButton*> m_clocks;
    std::shared_ptr<TweenSequenceIn> m_listenEntrance;

public:
    PLATFORM_FIELDS(ClockListenCore1Controller, m_clockButtonParent, m_sentenceText, m_listenButton, m_workVoicePlayer, m_layoutSpacing)
};

// The listening screen on analog clocks: faces of size id at most 1 in different colours. The kind of the
// listening rows on analog clocks: the row's pick draws the times (ClockListenRows::Draw).
class ClockAnalogListenCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, int rightIndex);

    Platform::Ref<ClockListenCore1Controller> m_coreController;
    Platform::Ref<ClockWithNumberButton> m_clockButtonSource;
    PLATFORM_FIELDS(ClockAnalogListenCore1Controller, m_coreController, m_clockButtonSource)
};

// The listening screen on digital clocks: different faces. The kind of the listening rows on digital clocks.
class ClockDigitalListenCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, int rightIndex);

    Platform::Ref<ClockListenCore1Controller> m_coreController;
    Platform::Ref<DigitalClockButton> m_clockButtonSource;
    PLATFORM_FIELDS(ClockDigitalListenCore1Controller, m_coreController, m_clockButtonSource)
};

}  // namespace MyProject

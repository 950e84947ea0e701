#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/Common/ListenSelectChoices.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class ClockMaster;
class WorkMixPatternSetupData;

// One clock and two spoken times: the child hears both, then taps the answer button of the time the
// clock shows. The time's text shows after the right tap. Its face comes from the digital or the
// analog core below; the title is set once the screen is built.
class ClockListenSelectCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    using SpritesLoader = std::function<Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>>()>;

    // The two times in random order; the clock shows the right one on the first loaded face.
    template <class ClockSpriteRenderer>
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const ClockMaster& correctClockMaster,
                                const ClockMaster& incorrectClockMaster, ClockSpriteRenderer* clockSpriteRenderer, SpritesLoader onLoadSpritesAsync) {
        return BuildAsync(setupData, correctClockMaster, incorrectClockMaster, clockSpriteRenderer, clockSpriteRenderer, std::move(onLoadSpritesAsync));
    }

    const ListenSelectChoices& Choices() const { return m_choices; }

    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<Platform::Node> m_clockParent;
    Platform::Ref<ListenButton> m_listenButtonSource;
    Platform::Ref<ButtonEvent> m_answerButtonSource;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_layoutSpacing = 6.0f;
    PLATFORM_FIELDS(ClockListenSelectCore1Controller, m_nameText, m_clockParent, m_listenButtonSource, m_answerButtonSource, m_workVoicePlayer,
                    m_layoutSpacing)

private:
    Platform::Task<> BuildAsync(const WorkMixPatternSetupData& setupData, const ClockMaster& correct, const ClockMaster& incorrect,
                                Platform::Component* clock, IClockSpriteRenderer* face, SpritesLoader loadSprites);

    ListenSelectChoices m_choices;
};

// What a clock face core offers its works: the screen for a right and a wrong time.
class IClockListenSelectCore {
public:
    virtual ~IClockListenSelectCore() = default;
    virtual Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const ClockMaster& correctClockMaster,
                                        const ClockMaster& incorrectClockMaster) = 0;
    virtual const ClockListenSelectCore1Controller& Core() const = 0;
};

// The screen on a digital clock, its face one of the digital faces not shown lately.
class ClockDigitalListenSelectCore1Controller final : public Sorvel::CacheableBehaviour, public IClockListenSelectCore {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const ClockMaster& correctClockMaster,
                                const ClockMaster& incorrectClockMaster) override;
    const ClockListenSelectCore1Controller& Core() const override { return *m_coreController; }

    Platform::Ref<ClockListenSelectCore1Controller> m_coreController;
    Platform::Ref<DigitalClockSpriteRenderer> m_clockSpriteRenderer;
    PLATFORM_FIELDS(ClockDigitalListenSelectCore1Controller, m_coreController, m_clockSpriteRenderer)
};

// The screen on an analog clock with numbers, its face a small one not shown lately.
class ClockAnalogListenSelectCore1Controller final : public Sorvel::CacheableBehaviour, public IClockListenSelectCore {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const ClockMaster& correctClockMaster,
                                const ClockMaster& incorrectClockMaster) override;
    const ClockListenSelectCore1Controller& Core() const override { return *m_coreController; }

    Platform::Ref<ClockListenSelectCore1Controller> m_coreController;
    Platform::Ref<ClockWithNumberSpriteRenderer> m_clockSpriteRenderer;
    PLATFORM_FIELDS(ClockAnalogListenSelectCore1Controller, m_coreController, m_clockSpriteRenderer)
};

}  // namespace MyProject

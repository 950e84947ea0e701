/*
 * Puts one clock beside two spoken times and hands the judging of taps to the shared choices
 * object. The digital and analog cores differ in the renderer and the face loader they pass on;
 * the rest of the screen is built in one place. The build shuffles the times, clones the buttons,
 * waits for the face, and wires the choices only once the clock stands in its parent. After the
 * wait it first checks that the component still exists.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ClockListenSelectCore1/ClockListenSelectCore1Controller.h"

#include <array>
#include <utility>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockListenSelectCore1Controller, ClockListenSelectCore1Controller);
PLATFORM_REGISTER_COMPONENT(ClockDigitalListenSelectCore1Controller, ClockDigitalListenSelectCore1Controller);
PLATFORM_REGISTER_COMPONENT(ClockAnalogListenSelectCore1Controller, ClockAnalogListenSelectCore1Controller);

namespace {
// Small analog faces only: one clock stands beside the buttons.
constexpr int kMaxFaceSizeId = 1;
}  // namespace

// clock and face are the same renderer passed twice by the header's template: as a component to
// place it in the scene, and as the interface that draws the time.
Platform::Task<> ClockListenSelectCore1Controller::BuildAsync(const WorkMixPatternSetupData& setupData, const ClockMaster& correct,
                                                             const ClockMaster& incorrect, Platform::Component* clock, IClockSpriteRenderer* face,
                                                             SpritesLoader loadSprites) {
    // A copy: the caller's record need not outlive the face load, and the title is set after it.
    const WorkMixPatternSetupData data = setupData;
    // Copies too, as the caller's times may be temporaries.
    const ClockMaster right = correct;
    const ClockMaster wrong = incorrect;
    // Pointers to the two local copies are shuffled, not the times themselves, so the right one
    // can be found again by address without comparing times.
    std::array<const ClockMaster*, 2> times{&right, &wrong};
    Sorvel::EnumerableExtensionMethods::Shuffle(times);
    std::vector<std::vector<std::string>> voices;
    for (const ClockMaster* time : times) voices.push_back(time->VoiceFileNames());
    // If the shuffle gives {&wrong, &right}, this is 1 and voices[1] holds the right time's
    // voices. The same index names the right answer button.
    const int rightIndex = times[0] == &right ? 0 : 1;
    m_choices.Clone(m_listenButtonSource.Get(), m_answerButtonSource.Get(), m_layoutSpacing);

    // The load can outlast the screen. This reference tells whether the component is still there,
    // and it must be tested before any member is touched after the await.
    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loadSprites();
    if (!alive) co_return;
    // front() on an empty vector is undefined, so an empty load has to stop here.
    if (sprites.empty()) throw Platform::InvalidOperationException("ClockListenSelectCore1: no clock face was loaded");
    // The clock hops and shakes with the node that holds it: the face's own node belongs to the clock's template.
    const Platform::Component* feedback = m_clockParent->GetComponent<TweenSpriteCorrect>();
    if (!feedback) throw Platform::InvalidOperationException("ClockListenSelectCore1: the clock parent has no TweenSpriteCorrect");

    // The parent is set first because the local position is measured from it; resetting before the
    // move would not place the clock at the parent's origin.
    Sorvel::ComponentExtensionMethods::SetParent(clock, m_clockParent.Get());
    Sorvel::ComponentExtensionMethods::ResetLocalPosition(clock);
    face->Setup(sprites.front(), right);
    // voices is moved away here, so it cannot be read afterwards. The clock and the label both
    // take their time from right, which keeps them in agreement with rightIndex.
    m_choices.Setup(this, data.WorkMixScene(), m_nameText.Get(), m_workVoicePlayer.Get(), feedback, right.Text(), std::move(voices), rightIndex);
    data.SetRowTitle({});
}

Platform::Task<> ClockDigitalListenSelectCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const ClockMaster& correctClockMaster,
                                                                    const ClockMaster& incorrectClockMaster) {
    // Returns the core's task rather than awaiting it. The core calls the loader later, and the
    // lambda then uses this component; just the first face it yields is drawn.
    return m_coreController->SetupAsync(setupData, correctClockMaster, incorrectClockMaster, m_clockSpriteRenderer.Get(),
                                        [this] { return ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(this, 1); });
}

Platform::Task<> ClockAnalogListenSelectCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const ClockMaster& correctClockMaster,
                                                                   const ClockMaster& incorrectClockMaster) {
    // Same hand-over as the digital core, with kMaxFaceSizeId passed as an extra limit on the
    // face.
    return m_coreController->SetupAsync(setupData, correctClockMaster, incorrectClockMaster, m_clockSpriteRenderer.Get(),
                                        [this] { return ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 1, kMaxFaceSizeId); });
}

}  // namespace MyProject

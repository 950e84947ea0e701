/*
 * Forwards fade calls to the image of the one registered cover of each kind, with separate slots
 * for Fade and WhiteFade. Every call looks the image up again through Image(), so a missing cover
 * turns queries into false, operations into nothing and waits into finished tasks.
 */
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Fade/FadeImage.h"
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include "Platform/Core/Node.h"

namespace MyProject {

namespace {
// Gives callers a real task to await or forget when there is nothing to wait for.
Platform::Task<> Completed() { co_return; }
}  // namespace

template <class Self>
void FadeFacade<Self>::SetInstance(Platform::Node* node, Self* instance) {
    InstanceSlot<Self>::Set(node, instance);
}

template <class Self>
bool FadeFacade<Self>::HasInstance() {
    return InstanceSlot<Self>::Get() != nullptr;
}

template <class Self>
FadeImage* FadeFacade<Self>::Image() {
    auto* fade = InstanceSlot<Self>::Get();
    // A registered fade without an image counts as no cover, which leaves callers a single pointer
    // to test.
    return fade != nullptr && !Platform::IsNull(fade->m_fadeImage) ? fade->m_fadeImage : nullptr;
}

template <class Self>
bool FadeFacade<Self>::IsPlaying() {
    return Image() != nullptr && Image()->IsPlaying();
}

template <class Self>
bool FadeFacade<Self>::IsFadeOut() {
    return Image() != nullptr && Image()->IsFadeOut();
}

template <class Self>
Platform::Task<> FadeFacade<Self>::FadeOutAsync() {
    if ((Self::kSkipWhileAging && WorkAgingTest::IsEnable()) || Image() == nullptr) return Completed();
    return Image()->FadeOutAsync();
}

template <class Self>
Platform::Task<> FadeFacade<Self>::FadeInAsync() {
    if (Image() == nullptr) return Completed();
    // Unlike the fade-out, this cannot simply return: a cover that is already up would stay over
    // the screen.
    if (Self::kSkipWhileAging && WorkAgingTest::IsEnable()) {
        Image()->CompleteFadeIn();
        return Completed();
    }
    return Image()->FadeInAsync();
}

template <class Self>
Platform::Task<> FadeFacade<Self>::UntilCoverCanLiftAsync() {
    if (Image() == nullptr) return Completed();
    return Image()->UntilCoverCanLiftAsync();
}

template <class Self>
void FadeFacade<Self>::CompleteFadeOut() {
    if (Image() != nullptr) Image()->CompleteFadeOut();
}

template <class Self>
void FadeFacade<Self>::CompleteFadeIn() {
    if (Image() != nullptr) Image()->CompleteFadeIn();
}

// The header declares these instantiations extern and the member bodies are here, so a new kind of
// cover needs its own line in both places or it will not link.
template class FadeFacade<Fade>;
template class FadeFacade<WhiteFade>;

}  // namespace MyProject

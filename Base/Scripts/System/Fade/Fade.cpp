#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Fade/FadeImage.h"
#include "Base/Scripts/System/GlobalInstance/InstanceSlot.h"
#include "Platform/Core/Node.h"

namespace MyProject {

namespace {
Platform::Task<> Completed() { co_return; }
}  // namespace

Platform::Ref<Fade> Fade::ms_instance;
Platform::Ref<WhiteFade> WhiteFade::ms_instance;

void Fade::SetInstance(Platform::Node* node, Fade* instance) { InstanceSlot::Set(ms_instance, node, instance); }
bool Fade::HasInstance() { return static_cast<bool>(ms_instance); }
FadeImage* Fade::Image() {
    auto* fade = ms_instance.Get();
    return fade != nullptr && !Platform::IsNull(fade->m_fadeImage) ? fade->m_fadeImage : nullptr;
}
bool Fade::IsPlaying() { return Image() != nullptr && Image()->IsPlaying(); }
bool Fade::IsFadeOut() { return Image() != nullptr && Image()->IsFadeOut(); }
Platform::Task<> Fade::FadeOutAsync() {
    if (WorkAgingTest::IsEnable || Image() == nullptr) return Completed();
    return Image()->FadeOutAsync();
}
Platform::Task<> Fade::FadeInAsync() {
    if (Image() == nullptr) return Completed();
    if (WorkAgingTest::IsEnable) {
        Image()->CompleteFadeIn();
        return Completed();
    }
    return Image()->FadeInAsync();
}
void Fade::FadeOut() { FadeOutAsync().Forget(); }
void Fade::FadeIn() { FadeInAsync().Forget(); }
void Fade::CompleteFadeOut() {
    if (Image() != nullptr) Image()->CompleteFadeOut();
}
void Fade::CompleteFadeIn() {
    if (Image() != nullptr) Image()->CompleteFadeIn();
}

void WhiteFade::SetInstance(Platform::Node* node, WhiteFade* instance) { InstanceSlot::Set(ms_instance, node, instance); }
bool WhiteFade::HasInstance() { return static_cast<bool>(ms_instance); }
FadeImage* WhiteFade::Image() {
    auto* fade = ms_instance.Get();
    return fade != nullptr && !Platform::IsNull(fade->m_fadeImage) ? fade->m_fadeImage : nullptr;
}
bool WhiteFade::IsPlaying() { return Image() != nullptr && Image()->IsPlaying(); }
bool WhiteFade::IsFadeOut() { return Image() != nullptr && Image()->IsFadeOut(); }
Platform::Task<> WhiteFade::FadeOutAsync() { return Image() != nullptr ? Image()->FadeOutAsync() : Completed(); }
Platform::Task<> WhiteFade::FadeInAsync() { return Image() != nullptr ? Image()->FadeInAsync() : Completed(); }
void WhiteFade::FadeOut() { FadeOutAsync().Forget(); }
void WhiteFade::FadeIn() { FadeInAsync().Forget(); }
void WhiteFade::CompleteFadeOut() {
    if (Image() != nullptr) Image()->CompleteFadeOut();
}
void WhiteFade::CompleteFadeIn() {
    if (Image() != nullptr) Image()->CompleteFadeIn();
}

}  // namespace MyProject

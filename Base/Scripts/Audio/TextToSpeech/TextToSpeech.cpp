/*
 * Passes speech calls on to one ITextToSpeech and adds the volume to each utterance. The
 * implementation and the volume function sit in two separate slots of the current engine, so
 * replacing one leaves the other in place. Calls go through TEXT_TO_SPEECH(), which fills an empty
 * slot first.
 */
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"

#include "Base/Scripts/Audio/TextToSpeech/AndroidTextToSpeech.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {
// The running engine's.
struct ImplementationSlot final : Platform::EngineSystem {
    std::shared_ptr<ITextToSpeech> value;
};
// Returns the slot's pointer by reference, so that callers can fill or replace it in place.
std::shared_ptr<ITextToSpeech>& Implementation() {
    std::shared_ptr<ITextToSpeech>& implementation = Platform::Engine::Current().GetSystem<ImplementationSlot>().value;
    return implementation;
}
// The running engine's.
struct VolumeFunctionSlot final : Platform::EngineSystem {
    std::function<float()> value;
};
std::function<float()>& VolumeFunction() {
    std::function<float()>& onGetVolume = Platform::Engine::Current().GetSystem<VolumeFunctionSlot>().value;
    return onGetVolume;
}
}  // namespace

ITextToSpeech& TextToSpeech::TEXT_TO_SPEECH() {
    auto& implementation = Implementation();
    // Built on first need, so a test that sets its own implementation beforehand keeps this one
    // from being made. Setting null brings it back at the next call.
    if (!implementation) implementation = std::make_shared<AndroidTextToSpeech>();
    return *implementation;
}

void TextToSpeech::SetImplementationForTests(std::shared_ptr<ITextToSpeech> implementation) { Implementation() = std::move(implementation); }

void TextToSpeech::Ready() { TEXT_TO_SPEECH().Ready(); }
bool TextToSpeech::IsReady() { return TEXT_TO_SPEECH().IsReady(); }
bool TextToSpeech::IsSupportJapanese() { return TEXT_TO_SPEECH().IsSupportJapanese(); }
void TextToSpeech::Suspend() { TEXT_TO_SPEECH().Suspend(); }

void TextToSpeech::Speech(const std::string& text) {
    const auto& onGetVolume = VolumeFunction();
    // Asked anew for each utterance, so a changed volume counts from the next one. The check is
    // needed because calling an empty std::function throws.
    const float volume = onGetVolume ? onGetVolume() : 1.0f;
    TEXT_TO_SPEECH().Speech(text, volume);
}

void TextToSpeech::SetOnSpeechFinishedCallback(std::function<void()> callback, Platform::Node* node, const std::string& methodName) {
    TEXT_TO_SPEECH().SetOnSpeechFinishedCallback(std::move(callback), node, methodName);
}

// A reference to the slot itself: a later SetOnGetVolume changes what the holder sees.
const std::function<float()>& TextToSpeech::OnGetVolume() { return VolumeFunction(); }
void TextToSpeech::SetOnGetVolume(std::function<float()> onGetVolume) { VolumeFunction() = std::move(onGetVolume); }

}  // namespace MyProject

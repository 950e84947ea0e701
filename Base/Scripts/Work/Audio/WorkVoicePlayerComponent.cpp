/*
 * Forwards the voice calls of a component to a WorkVoicePlayer that is created when a play, a stop
 * or the accessor first needs it. Task() and Length() only look at the pointer, so asking for them
 * never creates a player.
 */
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkVoicePlayerComponent, WorkVoicePlayerComponent);

MyProject::WorkVoicePlayer& WorkVoicePlayerComponent::WorkVoicePlayer() {
    // Before "::" the name is looked up as a type, so the method of the same name does not hide
    // the class.
    if (!m_workVoicePlayer) m_workVoicePlayer = WorkVoicePlayer::Create(this);
    return *m_workVoicePlayer;
}

Platform::Task<> WorkVoicePlayerComponent::Task() {
    if (!m_workVoicePlayer) return Platform::Tasks::CompletedTask();
    return m_workVoicePlayer->Task();
}

float WorkVoicePlayerComponent::Length() const { return m_workVoicePlayer ? m_workVoicePlayer->Length() : 0.0f; }

Platform::Task<float> WorkVoicePlayerComponent::PlayAsync(std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) {
    return WorkVoicePlayer().PlayAsync(std::move(voiceFileNames), isIgnoreTimeScale);
}

Platform::Task<float> WorkVoicePlayerComponent::PlayAsync(std::string voiceFileName, bool isIgnoreTimeScale) {
    return WorkVoicePlayer().PlayAsync(std::move(voiceFileName), isIgnoreTimeScale);
}

// Even before the first play this makes the player and sends StopWorkVoiceSignal, so it still
// silences other work voices.
void WorkVoicePlayerComponent::Stop() { WorkVoicePlayer().Stop(); }

void WorkVoicePlayerComponent::Stop(bool isWithoutSignal) { WorkVoicePlayer().Stop(isWithoutSignal); }

void WorkVoicePlayerComponent::StopWithoutSignal() { WorkVoicePlayer().StopWithoutSignal(); }

}  // namespace MyProject

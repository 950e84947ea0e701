#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}  // namespace Platform

namespace MyProject {
class IWorkVoicePlayer;
}  // namespace MyProject

// What a tapped answer button reads on the screens whose row says it ("read_tapped").
namespace MyProject::TappedVoices {

// The button's voices one after the other, right or wrong; or, with rightOnly, a right button's only while its
// label hops. Nothing without a player.
Platform::Task<> ReadAsync(IWorkVoicePlayer* player, const Platform::Component* button, bool isCorrect, bool rightOnly, std::vector<std::string> voices);

}  // namespace MyProject::TappedVoices

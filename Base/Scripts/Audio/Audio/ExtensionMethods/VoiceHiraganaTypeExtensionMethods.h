#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}
namespace Sorvel {
class StoppableAudioHandle;
}

// The kana readings: 81 one-character hiragana keys over 72 table numbers.
namespace MyProject::VoiceHiraganaTypeExtensionMethods {

const std::map<std::string, int>& DICTIONARY();
// Katakana is read as hiragana; none for a text that is not one kana of the table.
std::optional<std::string> GetVoiceFileName(const std::string& hiraganaOrKatakana);
// "hiragana/000_hiragana.ogg" for any number.
std::string GetVoiceFileName(int index);
Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> PlayAsync(const Platform::Component* component, int index);
// Nothing plays for a text without a reading; not awaited.
void Play(const Platform::Component* component, const std::string& hiraganaOrKatakana);

}  // namespace MyProject::VoiceHiraganaTypeExtensionMethods

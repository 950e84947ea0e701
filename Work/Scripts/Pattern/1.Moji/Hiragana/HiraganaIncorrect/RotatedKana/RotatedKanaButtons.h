#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}
namespace MyProject {
class ClickableCharacterText;
class CommonSpriteMaster;
class IWorkVoicePlayer;
}  // namespace MyProject

// The name of the turned-kana works as a row of kana buttons, and its close after the right answer.
namespace MyProject::HiraganaIncorrect::RotatedKanaButtons {

using OnTap = std::function<void(int index, ClickableCharacterText* button)>;

// One copy of the source per character, in one centred row, each showing its character; a tap calls
// onTap with the button's index.
std::vector<ClickableCharacterText*> Create(ClickableCharacterText* source, const std::vector<std::string>& characters, float spacing,
                                            OnTap onTap);
// The picture's name read aloud while the buttons hop one after another over its length, then a short
// rest before the picture's last hop.
Platform::Task<> ReadNameAsync(const Platform::Component* owner, IWorkVoicePlayer* player, const CommonSpriteMaster& picture,
                               const std::vector<ClickableCharacterText*>& buttons);

}  // namespace MyProject::HiraganaIncorrect::RotatedKanaButtons

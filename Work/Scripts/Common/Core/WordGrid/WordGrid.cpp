/*
 * Hides a word in a square grid of characters, judges taps against it and plays the word's ending.
 * Place yields the target indices that the later steps work from, and the same row-by-row index
 * names a cell, a button in the button list and a tapped place. TakeTap passes a tap to Judge and
 * advances the caller's found counter, so progress lives with the caller and not here. When found
 * has reached the number of targets, CloseFoundAsync can run; it calls VanishOthers and then
 * CloseUp.
 */
#include "Work/Scripts/Common/Core/WordGrid/WordGrid.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::WordGrid {

Placement Place(const std::vector<std::string>& word, int size, const std::vector<std::string>& fillers) {
    const int length = static_cast<int>(word.size());
    if (length < 1 || length > size)
        throw Platform::ArgumentException("word grid: a word of " + std::to_string(length) + " in a grid of " + std::to_string(size));
    if (static_cast<int>(fillers.size()) < size * size)
        throw Platform::ArgumentException("word grid: " + std::to_string(fillers.size()) + " fillers for " + std::to_string(size * size) + " cells");
    // Only the axis the word runs along narrows the start. A vertical word of 3 in a grid of 4
    // draws its row from Range(0, 2), so row 0 or 1, and its last character lies in row 3 at the
    // latest.
    Placement placement;
    placement.isVertical = Sorvel::RandomUtils::FalseOrTrue();
    const int startRow = Sorvel::RandomUtils::Range(0, placement.isVertical ? size - length + 1 : size);
    const int startColumn = Sorvel::RandomUtils::Range(0, placement.isVertical ? size : size - length + 1);
    // Fillers take all the cells first and the word then overwrites its own. A filler may equal a
    // character of the word, which is why taps are judged by cell index and not by text.
    placement.cells = Sorvel::EnumerableExtensionMethods::RandomElements(fillers, size * size);
    for (int j = 0; j < length; ++j) {
        // With size 4, start row 1 and start column 2, a vertical word of 3 gets cells 6, 10 and
        // 14.
        const int cell = placement.isVertical ? (startRow + j) * size + startColumn : startRow * size + startColumn + j;
        placement.cells[static_cast<size_t>(cell)] = word[static_cast<size_t>(j)];
        placement.targets.push_back(cell);
    }
    return placement;
}

// With targets 6, 10, 14 and found at 1, a tap on 6 is Found, on 10 Next, and on 14 Wrong, since a
// later character of the word doesn't count before its turn. When found equals the number of
// targets there is no Next any more.
Tap Judge(const std::vector<int>& targets, size_t found, int tapped) {
    // The clamp keeps the iterator inside targets even if found is larger than the word.
    const auto foundEnd = targets.begin() + static_cast<std::ptrdiff_t>(std::min(found, targets.size()));
    if (std::find(targets.begin(), foundEnd, tapped) != foundEnd) return Tap::Found;
    return found < targets.size() && targets[found] == tapped ? Tap::Next : Tap::Wrong;
}

void VanishOthers(const std::vector<ClickableCharacterText*>& buttons, const std::vector<int>& targets) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (std::find(targets.begin(), targets.end(), static_cast<int>(i)) == targets.end()) TweenScaleOutOneShotExtensionMethods::PlayScaleOut(buttons[i]);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(buttons);
}

// Along the word's axis each letter's distance from the mean is scaled and the mean itself moves
// to local 0; the other axis goes straight to 0 and z is kept. Vertical letters at y 300, 100 and
// -100 have mean 100, so rate 0.5 sends them to 100, 0 and -100.
void CloseUp(const std::vector<ClickableCharacterText*>& word, bool isVertical, float rate, float seconds, Platform::Node* link) {
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(word);
    float averageX = 0.0f;
    float averageY = 0.0f;
    for (ClickableCharacterText* letter : word) {
        averageX += letter->GetNode()->LocalPosition().x / static_cast<float>(word.size());
        averageY += letter->GetNode()->LocalPosition().y / static_cast<float>(word.size());
    }
    for (ClickableCharacterText* letter : word) {
        const glm::vec3 at = letter->GetNode()->LocalPosition();
        const glm::vec3 to = isVertical ? glm::vec3(0.0f, (at.y - averageY) * rate, at.z) : glm::vec3((at.x - averageX) * rate, 0.0f, at.z);
        Platform::DOLocalMove(letter->GetNode(), to, seconds).SetEase(Platform::Ease::OutCubic).SetLink(link);
    }
}

std::string Progress(const std::vector<std::string>& characters, size_t found) {
    // A place not reached yet.
    static const std::string circle = "○";
    std::string text;
    // For three characters with one found this gives the first character, the aqua circle and one
    // plain circle; with all found, the bare word.
    for (size_t x = 0; x < characters.size(); ++x) text += x < found ? characters[x] : x == found ? SentenceLevel5Utils::AquaCircle() : circle;
    return text;
}

bool TakeTap(IWorkMixScene* scene, ClickableCharacterText* button, const std::vector<int>& targets, size_t& found, int tapped,
             const Platform::Component* progress) {
    const Tap tap = Judge(targets, found, tapped);
    // A second tap on a found cell ends here, without a sound, a miss or a change to found.
    if (tap == Tap::Found) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
        return false;
    }
    const bool isCorrect = tap == Tap::Next;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        scene->Miss();
        return false;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // Must come before the increment: found is still the index of the character just tapped.
    CharTweenerScaleExtensionMethods::PlayCharTweenerScale(progress, static_cast<int>(found));
    ++found;
    return true;
}

// Each target must be a valid index into buttons. The voice is a reference first used after two
// delays, so the caller has to keep it alive until the task ends.
Platform::Task<> CloseFoundAsync(const Platform::Component* owner, const std::vector<ClickableCharacterText*>& buttons, const std::vector<int>& targets,
                                 bool isVertical, float rate, float seconds, const Platform::Component* progress, IWorkVoicePlayer* player,
                                 const IHasVoiceFileName& voice) {
    std::vector<ClickableCharacterText*> word;
    for (int cell : targets) word.push_back(buttons[static_cast<size_t>(cell)]);
    VanishOthers(buttons, targets);
    SetColorComponentExtensionMethods::MarkAsRed2(progress);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    // Each found character's plate stays behind where it stood while the character slides away.
    for (ClickableCharacterText* letter : word)
        if (auto* plate = letter->GetNode()->GetComponentInChildren<TweenFadeOutOneShot>(true)) plate->GetNode()->SetParent(letter->GetNode()->Parent(), true);
    // Has to follow the reparenting above, as a plate still under its letter would slide along
    // with it.
    CloseUp(word, isVertical, rate, seconds, owner->GetNode());
    co_await WorkMixConst::DelayCorrectSecondsShort(owner);
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(progress, player, voice);
    for (ClickableCharacterText* letter : word) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(letter);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
}

}  // namespace MyProject::WordGrid

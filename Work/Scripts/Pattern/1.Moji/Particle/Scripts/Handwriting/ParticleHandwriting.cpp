/*
 * Prepares the texts around the handwriting canvas and plays the reveal once the writing is
 * accepted. Show sets the blanked sentence, the full one and the choices, and leaves the full one
 * hidden; PlayCorrectAsync later swaps the two. Both rely on the same hideIndex, a position
 * counted in characters of the full sentence.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Handwriting/ParticleHandwriting.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"

namespace MyProject::ParticleHandwriting {

namespace {
constexpr const char* kBlank = "○";
}

// For "ねこが\nいる" and index 2 the result is "ねこ", the coloured circle, then "\nいる". The split comes
// before the colour tag goes in, so the tag's own letters never shift the index.
std::string BlankAt(const std::string& sentence, int hideIndex) {
    std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(sentence);
    if (hideIndex < 0 || static_cast<size_t>(hideIndex) >= characters.size()) return sentence;
    characters[static_cast<size_t>(hideIndex)] = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, kBlank);
    std::string blanked;
    for (const std::string& c : characters) blanked += c;
    return blanked;
}

// For particle "から" with "か" hidden, wrong ones "まで", "か", "が" leave "が": the first is too long
// and the second is the answer itself.
std::vector<std::string> WrongSamples(const WorkParticle2PatternMaster& pattern, const std::string& hidden) {
    std::vector<std::string> samples;
    for (const std::string& wrong : pattern.IncorrectParticles())
        if (wrong != pattern.Particle() && wrong != hidden && MasterText::Length(wrong) == 1) samples.push_back(wrong);
    return samples;
}

// Goes through every character of the particle, since any of them may be hidden, and reports the
// first one left without a wrong choice. An empty result means the sentence passes.
std::string CheckWrongSamples(const WorkParticle2PatternMaster& pattern) {
    for (const std::string& hidden : Sorvel::StringExtensionMethods::SplitByOneCharacter(pattern.Particle()))
        if (WrongSamples(pattern, hidden).empty())
            return "no wrong particle of one character other than " + pattern.Particle() + " and " + hidden + " to write against it";
    return {};
}

std::vector<WorkTitleValue> TitleValues(const std::vector<std::string>& sampleCharacters) {
    static const char* const kNames[] = {"first", "second"};
    std::vector<WorkTitleValue> values;
    // There are two names, so further choices are ignored. A character without a voice file gets
    // an empty file name.
    for (size_t i = 0; i < sampleCharacters.size() && i < 2; ++i)
        values.push_back({kNames[i], sampleCharacters[i], VoiceUtils::GetVoiceFileName(sampleCharacters[i]).value_or("")});
    return values;
}

void Show(const Texts& texts, const std::string& sentence, int hideIndex, const std::vector<std::string>& sampleCharacters) {
    texts.defaultText->SetText(BlankAt(sentence, hideIndex));
    texts.correctText->SetText(sentence);
    std::string samples;
    for (const std::string& sample : sampleCharacters) samples += sample;
    texts.sampleText->SetText(samples);
    // Both states are set, so a new Show also undoes the swap of an earlier reveal.
    texts.defaultText->GetNode()->SetActive(true);
    texts.correctText->GetNode()->SetActive(false);
}

// Takes its argument by value: the callbacks and the character must outlive the waits, whatever
// the caller does with its own copy.
Platform::Task<> PlayCorrectAsync(Correct correct) {
    correct.hop();
    VoiceUtils::Play(correct.controller, correct.character, correct.workMixScene);
    // The index found for the blank also fits the full sentence, because the circle stands for
    // exactly one character.
    correct.charTweenerScale->Play(correct.hideIndex);
    correct.texts.defaultText->GetNode()->SetActive(false);
    correct.texts.correctText->GetNode()->SetActive(true);
    co_await WorkMixConst::DelayCorrectSeconds(correct.controller);

    Platform::Task<bool> read = correct.read();
    // False when the screen went while the sentence was read.
    if (!co_await std::move(read)) co_return;

    correct.hop();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(correct.controller, WorkMixConst::DELAY_SECONDS);
}

}  // namespace MyProject::ParticleHandwriting

#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class CharTweenerScale;
class IStoppableVoice;
class WorkParticle2PatternMaster;
}  // namespace MyProject

// What the handwriting works show around the canvas: the sentence with an aqua circle in place of
// the character to write, the title's two choices, and the reveal after the canvas took the writing.
namespace MyProject::ParticleHandwriting {

// The sentence with its character at hideIndex (counted over every character, line breaks too)
// replaced by the circle; an index outside the sentence leaves it as it is.
std::string BlankAt(const std::string& sentence, int hideIndex);

// The wrong choices a longer-particle sentence offers against its hidden kana: its wrong particles of
// one character that are neither the particle nor that kana.
std::vector<std::string> WrongSamples(const WorkParticle2PatternMaster& pattern, const std::string& hidden);
// The load check: what the sentence lacks for a kana of its particle that may be hidden, or nothing.
std::string CheckWrongSamples(const WorkParticle2PatternMaster& pattern);

// The title's values: "first" and "second" the two choices in shown order, each with its kana voice.
std::vector<WorkTitleValue> TitleValues(const std::vector<std::string>& sampleCharacters);

struct Texts {
    Platform::TextMesh* defaultText = nullptr;
    Platform::TextMesh* correctText = nullptr;
    Platform::TextMesh* sampleText = nullptr;
};

// The sentence with its circle shown, the full one waiting hidden under it, the choices side by side.
void Show(const Texts& texts, const std::string& sentence, int hideIndex, const std::vector<std::string>& sampleCharacters);

struct Correct {
    Platform::Component* controller = nullptr;
    IStoppableVoice* workMixScene = nullptr;
    std::string character;
    int hideIndex = -1;
    CharTweenerScale* charTweenerScale = nullptr;
    Texts texts;
    // The pictures' hop, and the sentence read while its characters jump (false: the screen went).
    std::function<void()> hop;
    std::function<Platform::Task<bool>()> read;
};

// The canvas took the writing: the pictures hop, the character is said and pops into the sentence,
// the sentence is read with its characters jumping, the pictures hop again.
Platform::Task<> PlayCorrectAsync(Correct correct);

}  // namespace MyProject::ParticleHandwriting

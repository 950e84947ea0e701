#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace MyProject {

class ButtonEvent;
class IWorkMixScene;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// The screen of the sentence-to-picture works: a sentence underlined in a colour, two picture panels,
// the picture that fits tapped. Both works show it alike from their own rows.
namespace SentencePictureChoice {

// What a row gives the screen.
struct Sentence {
    std::string spritePath;
    std::string incorrectSpritePath;
    std::string text;
    std::string voiceFileName;
};

// The template's parts.
struct Parts {
    std::vector<Platform::Node*> panels;
    Platform::TextMesh* sentenceText = nullptr;
    ButtonEvent* sentenceButton = nullptr;
    Platform::SpriteRenderer* underline = nullptr;
    float underlineSizeOffset = 0;
    std::vector<CommonSpriteColorType> underlineColorTypes;
};

// The parts from a template's fields.
Parts MakeParts(const std::vector<Platform::Ref<Platform::Node>>& panels, Platform::TextMesh* sentenceText, ButtonEvent* sentenceButton,
                Platform::SpriteRenderer* underline, float underlineSizeOffset, std::vector<CommonSpriteColorType> underlineColorTypes);

// Two pictures the same, or no underline colour to pick, fail the setup naming the row.
void Check(const Sentence& sentence, const Parts& parts, const std::string& rowName);

// One task of the screen. The sentence is read when tapped and once more after the right picture;
// a wrong picture is one miss and the task stays open.
class Screen {
public:
    Platform::Task<> SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData, Sentence sentence, Parts parts);

    int CorrectIndex() const { return m_correctIndex; }
    CommonSpriteColorType UnderlineColor() const { return m_color; }
    const Parts& ScreenParts() const { return m_parts; }

private:
    Platform::Task<> AnswerAsync(int index);
    void ReadSentence();

    Platform::Ref<Platform::Component> m_owner;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    Sentence m_sentence;
    Parts m_parts;
    int m_correctIndex = 0;
    CommonSpriteColorType m_color = CommonSpriteColorType::NONE;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
};

}  // namespace SentencePictureChoice

}  // namespace MyProject

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace MyProject {

class ButtonEvent;
class CommonSpriteMaster;
class IWorkMixScene;
class IWorkNumberAdditionSubtractPatternMaster;
class IWorkNumberAdditionSubtractSentencePatternMaster;
class TapBlocker;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

namespace NumberAdditionSubtractSentenceCore {

// The template parts every word-problem core has.
struct SentenceParts {
    Platform::SpriteRenderer* spriteRenderer = nullptr;
    Platform::TextMesh* sentenceText = nullptr;
    ButtonEvent* sentenceButton = nullptr;
};

// What every word-problem core shows before its own answer widgets: the voice player, the symbol the
// pattern decides (never the formula row's own operation), one picture of the pattern, the sentence
// and the button that reads it. The sentence is read only when that button is tapped. Also the steps
// every answer handler shares.
class SentenceScreen {
public:
    // Fails with the builder's errors, an empty picture list or a picture id the catalogue lacks.
    Platform::Task<> SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData,
                                const IWorkNumberAdditionSubtractPatternMaster& formula, const IWorkNumberAdditionSubtractSentencePatternMaster& pattern,
                                SentenceParts parts);

    bool IsSubtract() const { return m_isSubtract; }
    const std::string& Symbol() const { return m_symbol; }
    const std::string& Sentence() const { return m_sentence; }
    const std::vector<std::string>& VoiceFileNames() const { return m_voiceFileNames; }
    const CommonSpriteMaster* Picture() const { return m_picture; }
    // [left, right, result] of the formula row.
    const std::vector<int>& Numbers() const { return m_numbers; }
    IWorkMixScene* Scene() const { return m_scene; }
    WorkVoicePlayer* VoicePlayer() const { return m_voicePlayer.get(); }
    const SentenceParts& Parts() const { return m_parts; }

    // Reads the sentence again; a new read stops the one before.
    void ReadSentence() const;

    // An answer's first steps: taps blocked app-wide until the returned block goes, the sentence's
    // reading stopped (and with it the other work voices).
    std::shared_ptr<TapBlocker> BeginAnswer(const std::string& name) const;
    // The feedback of a tapped answer: its sound, the picture and the tapped part hopping or shaking.
    void PlayJudged(const Platform::Component* tapped, bool isCorrect) const;
    // A wrong tap: one miss, the task stays open.
    void Miss() const;

private:
    Platform::Ref<Platform::Component> m_owner;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    SentenceParts m_parts;
    bool m_isSubtract = false;
    std::string m_symbol;
    const CommonSpriteMaster* m_picture = nullptr;
    std::string m_sentence;
    std::vector<std::string> m_voiceFileNames;
    std::vector<int> m_numbers;
};

}  // namespace NumberAdditionSubtractSentenceCore
}  // namespace MyProject

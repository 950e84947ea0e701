#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class WorkSentenceAdjective3PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;

namespace SentenceAdjective::SentenceAdjective9 {

// The sentence as the screen shows it: the words one space apart, the adjective in its wrong form, and
// where the wrong character stands.
struct WrongCharacterSentence {
    std::vector<std::string> characters;  // one per button, spaces included
    int correctIndex = -1;                // the wrong form's last character
    std::string correctCharacter;         // what it becomes: the adjective's last character
};

// Only the first occurrence of the adjective takes the wrong form, so every wrong character shown is
// the one to find. InvalidOperationException naming the row when the adjective is not in the sentence
// or its wrong form is not another ending of it (a last character that differs, nothing else).
WrongCharacterSentence BuildWrongCharacterSentence(const WorkSentenceAdjective3PatternMaster& row);

using PatternTable = MasterTableObject<WorkSentenceAdjective3PatternMaster>;
using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

// Every task names sentences and each of them builds, so a bad row fails the first task of the scene,
// named; InvalidOperationException otherwise.
void ValidateSentences(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const std::string& patternTableName);

// A picture and a sentence of three words, one character per button, one character of its adjective
// wrong; the child taps it, and it turns red and becomes the right character.
class SentenceAdjective9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_textButtons; }
    int CorrectIndex() const { return m_sentence.correctIndex; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 0;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* textButton);

    const WorkSentenceAdjective3PatternMaster* m_patternMaster = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_workMixScene = nullptr;
    WrongCharacterSentence m_sentence;
    std::vector<ClickableCharacterText*> m_textButtons;

public:
    PLATFORM_FIELDS(SentenceAdjective9Controller, m_spriteRenderer, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace SentenceAdjective::SentenceAdjective9
}  // namespace MyProject

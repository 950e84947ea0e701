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
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class WorkSentenceVerbFind1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
enum class WordType : int32_t;

namespace SentenceVerbFind1::SentenceVerbFind1 {

// A picture, its subject phrase and an n by n grid of hiragana of which one whole row or column spells
// the movement or describing word that fits; the child taps its characters in order. A wrong tap is a
// miss; a found character tapped again only hops.
class SentenceVerbFind1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The filler pool of a table: the hiragana, voiced and semi-voiced ones after the basic ones,
    // without any character of any of the table's words, so no filler can be part of a word.
    static std::vector<std::string> Fillers(const MasterTableObject<WorkSentenceVerbFind1PatternMaster>& words);
    // InvalidOperationException naming the tables and the first task without words, a word id
    // without a row, a word of a type the title cannot ask for, a word longer than scales has
    // grid scales for, or a table whose fillers cannot fill the grid of its longest word.
    static void Validate(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                         const MasterTableObject<WorkSentenceVerbFind1PatternMaster>& words, const std::string& wordsName, size_t scales);
    // The title case of a word type; ArgumentOutOfRangeException for a type the title cannot ask for.
    static const char* TitleCase(WordType type);

    const WorkSentenceVerbFind1PatternMaster* Pattern() const { return m_patternMaster; }
    // Row by row, n to a row.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    // The cells of the word, in word order.
    const std::vector<int>& WordCells() const { return m_wordCells; }
    size_t FoundCount() const { return m_found; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_wordParticleText;
    Platform::Ref<Platform::TextMesh> m_verbText;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<Platform::Node> m_scaleBase;
    float m_layoutSpacing = 0.0f;
    float m_rate = 0.875f;
    // Entry n - 1: the grid's scale for a word of n characters.
    std::vector<float> m_scales;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const WorkSentenceVerbFind1PatternMaster* m_patternMaster = nullptr;
    std::vector<std::string> m_word;
    bool m_isVertical = false;
    std::vector<std::string> m_cells;
    std::vector<int> m_wordCells;
    std::vector<ClickableCharacterText*> m_buttons;
    std::vector<ClickableCharacterText*> m_wordButtons;
    size_t m_found = 0;

public:
    PLATFORM_FIELDS(SentenceVerbFind1Controller, m_spriteRenderer, m_wordParticleText, m_verbText, m_characterButtonSource, m_scaleBase, m_layoutSpacing,
                    m_rate, m_scales)
};

}  // namespace SentenceVerbFind1::SentenceVerbFind1
}  // namespace MyProject

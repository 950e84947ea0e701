#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkKanjiWordFind1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::KanjiWordFind::KanjiWordFind1 {

// A word's picture above a square grid of as many rows and columns as the word has characters: the
// word fills one whole row or column, every other cell a hiragana of none of the work's words. The
// child taps the word's characters first to last, a line of circles above the grid filling in; a tap
// out of turn is one miss, a found one only hops. Once found, the other cells vanish, the word closes
// up on the grid's middle line and is read, and the task is answered.
class KanjiWordFind1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Patterns = MasterTableObject<WorkKanjiWordFind1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The fillers a pattern table leaves: the basic and the voiced hiragana, in that order, less every
    // character of its words.
    static std::vector<std::string> Fillers(const Patterns& patterns);
    // MasterDataException "<table>: pattern N: ..." for a word without a kanji_word row, without a grid
    // scale for its length (scales: one per length from 1) or with fewer fillers than its grid's cells.
    static void CheckPatternRows(const Patterns& patterns, const std::string& name, size_t scales);
    // The progress line when `found` characters of the word are found.
    static std::string ProgressText(const std::vector<std::string>& characters, size_t found);

    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_kanjiWordText;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<Platform::Node> m_scaleBase;
    float m_layoutSpacing = 1.5f;
    float m_rate = 0.875f;
    std::vector<float> m_scales;

    const KanjiWordMaster* Word() const { return m_word; }
    bool IsVertical() const { return m_isVertical; }
    size_t Found() const { return m_found; }
    // Every cell in row order, and the word's cells in word order.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const std::vector<int>& Targets() const { return m_targets; }

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);
    void SetupWordText();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_word = nullptr;
    std::vector<std::string> m_characters;
    bool m_isVertical = false;
    size_t m_found = 0;
    std::vector<ClickableCharacterText*> m_buttons;
    std::vector<int> m_targets;

public:
    PLATFORM_FIELDS(KanjiWordFind1Controller, m_spriteButton, m_spriteRenderer, m_kanjiWordText, m_characterButtonSource, m_scaleBase, m_layoutSpacing,
                    m_rate, m_scales)
};

}  // namespace MyProject::KanjiWordFind::KanjiWordFind1

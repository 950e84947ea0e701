#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class WorkEmptyCharacter1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
template <class Row>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::EmptyCharacter::EmptyCharacter1 {

// Three pictures with their names, one kana (the same in all three) a circle in each; the child writes
// that kana on the handwriting canvas. When the canvas accepts it, the kana shows red in every word,
// where its circle was, and the pictures come to full colour.
class EmptyCharacter1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int WORD_COUNT = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table, the task or the pattern, and what breaks: a task
    // without patterns or with one the pattern table lacks; a pattern whose kana is not one kana, whose
    // word lists leave a draw without a word different from those drawn before, or with a word that
    // does not hold the kana or names no picture in the kana's script.
    static void Validate(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tableName,
                         const MasterTableObject<WorkEmptyCharacter1PatternMaster>& patterns);
    // Where the blank of a word stands: its first character that is the kana.
    static int BlankIndex(const std::vector<std::string>& characters, const std::string& kana);

    const std::vector<std::string>& Words() const { return m_words; }
    const std::string& Kana() const { return m_kana; }
    // The character texts of word i, in reading order.
    const std::vector<Platform::TextMesh*>& CharacterTexts(int i) const { return m_characterTexts.at(static_cast<size_t>(i)); }
    int BlankIndexOf(int i) const { return m_blankIndexes.at(static_cast<size_t>(i)); }

    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    std::vector<Platform::Ref<Platform::Node>> m_wordTextParents;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    float m_colorDuration = 0.5f;
    Platform::Ease m_colorEase = Platform::Ease::Linear;

private:
    Platform::Task<> PlayCorrectAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_kana;
    std::vector<std::string> m_words;
    std::vector<std::vector<Platform::TextMesh*>> m_characterTexts;
    std::vector<int> m_blankIndexes;

public:
    PLATFORM_FIELDS(EmptyCharacter1Controller, m_characterTextSource, m_wordTextParents, m_spriteRenderers, m_drawCharacterComponent,
                    m_colorDuration, m_colorEase)
};

}  // namespace MyProject::EmptyCharacter::EmptyCharacter1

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

class CommonSpriteMaster;
class IWorkMixScene;
class WorkCharacterTransform1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;

// A word and its picture on the left; on the right the picture of the word with one kana more, that
// kana hidden under the circle. The child taps the kana among five that makes the right word.
class CharacterTransform1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkCharacterTransform1PatternMaster>;
    static constexpr int CHOICE_COUNT = 5;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The two pictures of the row's names: the first word's, then the second's; nullptr where the
    // catalogue has none.
    static std::vector<const CommonSpriteMaster*> Pictures(const WorkCharacterTransform1PatternMaster& pattern);
    // The second word as shown with its kana at HideIndex under the hole mark.
    static std::string HiddenName(const WorkCharacterTransform1PatternMaster& pattern);
    // The wrong kana the row offers, without the right one and repeats.
    static std::vector<std::string> WrongCharacters(const WorkCharacterTransform1PatternMaster& pattern);
    // InvalidOperationException naming the table and the first pattern whose names have no picture,
    // whose hidden place lies outside either way the second word is written, whose second word is not
    // the first with that kana added, or that offers fewer than four wrong kana; then the first task
    // without pattern ids or with an id the pattern table lacks.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns);

    Platform::Ref<Platform::SpriteRenderer> m_defaultSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_hiddenSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_correctSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_defaultNameText;
    Platform::Ref<Platform::TextMesh> m_hiddenNameText;
    Platform::Ref<Platform::TextMesh> m_correctNameText;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.4f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    const PatternTable* m_patterns = nullptr;  // the row's, held by the host for the scene
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkCharacterTransform1PatternMaster* m_pattern = nullptr;
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::vector<std::string> m_choices;

public:
    PLATFORM_FIELDS(CharacterTransform1Controller, m_defaultSpriteRenderer, m_hiddenSpriteRenderer, m_correctSpriteRenderer, m_defaultNameText,
                    m_hiddenNameText, m_correctNameText, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject

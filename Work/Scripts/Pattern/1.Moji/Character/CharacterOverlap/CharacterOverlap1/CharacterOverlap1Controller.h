#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapController.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace CharacterOverlap::CharacterOverlap1 {

// The kana of a picture's name drawn on one another, each in its own colour; the child taps the
// picture whose name they are among picture buttons. Another picture is one miss.
class CharacterOverlap1Controller final : public ControllerBase {
public:
    CharacterOverlap1Controller() : ControllerBase(&Validate) {}

    // Two by two pictures with their labels fit beside the kana.
    static constexpr int MAX_CHOICES = 4;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static void Validate(const CharacterOverlapText::Table& table, const std::string& tableName);
    // The catalogue rows that may stand beside the answer: another group, a name as long, neither the
    // answer's name nor that name read backwards.
    static std::vector<const CommonSpriteMaster*> WrongChoices(const CommonSpriteMaster& answer, bool isKatakana);

    const CommonSpriteMaster* Answer() const { return m_commonSpriteMaster; }
    const std::vector<const CommonSpriteMaster*>& Choices() const { return m_choices; }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    int m_spriteButtonMaxColumn = 2;  // largest columns and rows of the choice layout
    int m_spriteButtonMaxRow = 2;
    float m_spriteButtonLayoutSpacing = 3.3f;
    float m_correctCharacterTextFontSize = 16.0f;
    float m_correctCharacterTextLayoutSpacing = 2.6f;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::vector<const CommonSpriteMaster*> m_choices;
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;

public:
    PLATFORM_FIELDS_BASE(CharacterOverlap1Controller, ControllerBase, m_spriteButtonSource, m_spriteButtonMaxColumn, m_spriteButtonMaxRow, m_spriteButtonLayoutSpacing, m_correctCharacterTextFontSize, m_correctCharacterTextLayoutSpacing)
};

}  // namespace CharacterOverlap::CharacterOverlap1

}  // namespace MyProject

#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapController.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace CharacterOverlap::CharacterOverlap2 {

// The kana of a picture's name drawn on one another, each in its own colour; the child taps every
// one of them among kana buttons. A kana not in the name is one miss; the last one found lines the
// kana up in reading order.
class CharacterOverlap2Controller final : public ControllerBase {
public:
    CharacterOverlap2Controller() : ControllerBase(&Validate) {}

    // The choice layouts hold eight places at most.
    static constexpr int MAX_CHOICES = 8;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static void Validate(const CharacterOverlapText::Table& table, const std::string& tableName);

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }

    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    int m_spriteButtonMaxColumn = 4;  // largest columns and rows of the choice layout
    int m_spriteButtonMaxRow = 2;
    float m_spriteButtonLayoutSpacing = 2.2f;
    float m_correctCharacterTextFontSize = 14.0f;
    float m_correctCharacterTextLayoutSpacing = 2.4f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::vector<std::string> m_name;
    std::vector<std::string> m_choices;
    std::vector<ClickableCharacterText*> m_characterButtons;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    std::vector<ClickableCharacterText*> m_found;

public:
    PLATFORM_FIELDS_BASE(CharacterOverlap2Controller, ControllerBase, m_characterButtonSource, m_spriteButtonMaxColumn, m_spriteButtonMaxRow, m_spriteButtonLayoutSpacing, m_correctCharacterTextFontSize, m_correctCharacterTextLayoutSpacing)
};

}  // namespace CharacterOverlap::CharacterOverlap2

}  // namespace MyProject

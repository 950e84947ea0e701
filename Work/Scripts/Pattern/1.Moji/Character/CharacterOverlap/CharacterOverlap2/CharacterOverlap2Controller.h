#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapText.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace CharacterOverlap::CharacterOverlap2 {

// The kana of a picture's name drawn on one another, each in its own colour; the child taps every
// one of them among kana buttons. A kana not in the name is one miss; the last one found lines the
// kana up in reading order.
class CharacterOverlap2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The choice layouts hold eight places at most.
    static constexpr int MAX_CHOICES = 8;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the one m_masterTable names; checked as a loaded one is.
    void SetMasterTable(std::shared_ptr<const CharacterOverlapText::Table> table);
    static void Validate(const CharacterOverlapText::Table& table, const std::string& tableName);

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    const std::vector<Platform::TextMesh*>& CharacterTexts() const { return m_overlap.texts; }

    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    std::string m_masterTable;  // resource path of the task table
    std::vector<CommonSpriteColorType> m_colorTypes;
    std::vector<float> m_characterTextLayoutSpacings;  // by kana count - 2
    std::vector<float> m_characterTextFontSizes;       // by kana count - 2
    int m_spriteButtonMaxColumn = 4;  // largest columns and rows of the choice layout
    int m_spriteButtonMaxRow = 2;
    float m_spriteButtonLayoutSpacing = 2.2f;
    float m_correctCharacterTextFontSize = 14.0f;
    float m_correctCharacterTextLayoutSpacing = 2.4f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    std::shared_ptr<const CharacterOverlapText::Table> m_table;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::vector<std::string> m_name;
    std::vector<std::string> m_choices;
    CharacterOverlapText::Overlap m_overlap;
    std::vector<ClickableCharacterText*> m_characterButtons;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    std::vector<ClickableCharacterText*> m_found;

public:
    PLATFORM_FIELDS(CharacterOverlap2Controller, m_characterTextSource, m_characterButtonSource, m_masterTable, m_colorTypes, m_characterTextLayoutSpacings,
                    m_characterTextFontSizes, m_spriteButtonMaxColumn, m_spriteButtonMaxRow, m_spriteButtonLayoutSpacing, m_correctCharacterTextFontSize,
                    m_correctCharacterTextLayoutSpacing)
};

}  // namespace CharacterOverlap::CharacterOverlap2

}  // namespace MyProject

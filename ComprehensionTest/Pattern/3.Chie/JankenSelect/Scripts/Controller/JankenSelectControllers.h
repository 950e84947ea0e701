#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/SetupDataCreator/JankenSelectSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/Janken/JankenSpriteSetting.h"

namespace MyProject {

// The hands as picture buttons; a tap names the tapped hand. The creator on the template says which hands
// (all three, or one and the hand it beats); the title is the level row's, and its "{word}" names what the
// row's "title_hand" says: the "right" hand, the hand the right one "beaten", or "none". The row also says
// where the buttons stand ("layout": "row", one centred row, or "drawn", a layout drawn within m_maxColumn x
// m_maxRow), whether their plates take distinct random light colours ("light_colors") and whether the
// template's opponent picture shows the hand the right one beats ("show_beaten").
class JankenSelectHandRowController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<JankenSelect::SetupData1>& Question() const { return m_record; }
    const JankenSpriteSetting& SpriteSetting() const { return m_spriteSetting; }
    // The hand the opponent picture shows; null before the set-up and where the row shows none.
    const JankenTypeMaster* Opponent() const { return m_opponent; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    JankenSpriteSetting m_spriteSetting;
    Platform::Ref<Platform::Component> m_setupDataCreator;
    std::string m_patternMasterTable = "Master/janken_type";
    float m_layoutSpacing = 8.5f;
    // The opponent picture, for a row that shows the beaten hand.
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    // The bounds of a drawn layout.
    int m_maxColumn = 2;
    int m_maxRow = 2;
    std::optional<JankenSelect::SetupData1> m_record;
    const JankenTypeMaster* m_opponent = nullptr;

public:
    PLATFORM_FIELDS(JankenSelectHandRowController, m_choiceButtonSource, m_spriteSetting, m_setupDataCreator, m_patternMasterTable, m_layoutSpacing,
                    m_sampleSpriteRenderer, m_maxColumn, m_maxRow)
};

// One large hand and the three names in a column: tap the hand's name.
class JankenSelectController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<JankenSelect::SetupData1>& Question() const { return m_record; }
    const JankenSpriteSetting& SpriteSetting() const { return m_spriteSetting; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    JankenSpriteSetting m_spriteSetting;
    Platform::Ref<JankenSelect::SetupDataCreator1> m_setupDataCreator;
    std::optional<JankenSelect::SetupData1> m_record;

public:
    PLATFORM_FIELDS(JankenSelectController2, m_spriteRenderer, m_choiceButtonSource, m_spriteSetting, m_setupDataCreator)
};

}  // namespace MyProject

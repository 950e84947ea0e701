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
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkKatakanaLevel3Master;
class WorkVoicePlayer;

namespace SelectIncorrectKatakana3 {

// A picture and its katakana name as letter buttons, one plainly wrong letter of the task row turned
// over; the child writes that letter on the canvas, which tells it from the row's other letters. After
// the right writing the letter turns red and back, and the name is read while its letters hop.
class SelectIncorrectKatakana3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKatakanaLevel3Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // As the other wrong-katakana works: a letter to turn over, and a name of minLength to maxLength letters for it.
    static void Validate(const Table& table, const std::string& tableName, int minLength, int maxLength);

    const std::string& Katakana() const { return m_katakana; }
    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    ClickableCharacterText* CorrectCharacterButton() const { return m_correctCharacterButton; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    float m_layoutSpacing = 1.55f;

private:
    Platform::Task<> OnPlayCorrectAsync();

    std::shared_ptr<const Table> m_table;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::string m_katakana;
    std::vector<ClickableCharacterText*> m_characterButtons;
    ClickableCharacterText* m_correctCharacterButton = nullptr;

public:
    PLATFORM_FIELDS(SelectIncorrectKatakana3Controller, m_spriteRenderer, m_spriteButton, m_characterButtonSource, m_tweenSpriteCorrect,
                    m_drawCharacterComponent, m_layoutSpacing)
};

}  // namespace SelectIncorrectKatakana3

}  // namespace MyProject

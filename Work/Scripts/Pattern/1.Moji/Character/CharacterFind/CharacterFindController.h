#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkCharacterFindMaster;
class WorkVoicePlayer;

// A picture and a square grid of kana with the picture's name in one straight line, left to right or
// top to bottom, among fillers that are not in the name; the child taps the name's kana in reading
// order. A kana tapped out of turn is one miss.
class CharacterFindController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterFindMaster>;
    // The grid fits the screen up to five by five.
    static constexpr int MAX_TABLE_SIZE = 5;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks"; checked as the row's is.
    void SetMasterTable(std::shared_ptr<const Table> table);
    // Pictures whose name in the script has that many kana, none small and no "ー".
    static std::vector<const CommonSpriteMaster*> Candidates(bool isKatakana, int length);
    // InvalidOperationException naming the table and the first row without a length or size, with a
    // name longer than a grid side, a grid larger than the screen or than the fillers, or a length
    // no picture has.
    static void Validate(const Table& table, const std::string& tableName);

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    // The name's buttons in reading order.
    const std::vector<ClickableCharacterText*>& NameButtons() const { return m_nameButtons; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_layoutSpacing = 1.45f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    std::shared_ptr<const Table> m_table;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    bool m_isVertical = false;
    std::vector<std::string> m_grid;  // row-major
    std::vector<ClickableCharacterText*> m_characterButtons;
    std::vector<ClickableCharacterText*> m_nameButtons;
    std::vector<int> m_nameCells;
    size_t m_found = 0;

public:
    PLATFORM_FIELDS(CharacterFindController, m_spriteRenderer, m_spriteButton, m_nameText, m_tweenTextInOut, m_characterButtonSource, m_tweenSpriteCorrect,
                    m_layoutSpacing)
};

}  // namespace MyProject

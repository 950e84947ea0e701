#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCorePanels.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class CommonSpriteMaster;
class DragConnectComponentLine;
class DragConnectDot;
class IWorkMixScene;
class WorkKatakanaLevel3Master;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SelectPairHiragana4 {

// A picture and its katakana name on the left, two hiragana forms of the name on the right: the name
// turned into hiragana and the same with one kana changed. The child draws a line from the katakana
// name to the right form (either way round).
//
// The kana is drawn from the task row without repeats among those that some picture's katakana name
// holds (a catalogue picture not excluded from the kana works, its hiragana name at most
// max_name_length long); a row of which no kana has such a picture is refused at load, naming it.
class SelectPairHiragana4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pictures whose katakana name holds the kana and whose hiragana name has at most maxNameLength kana.
    static std::vector<const CommonSpriteMaster*> Candidates(const std::string& katakana, int maxNameLength);
    // The right hiragana form with its first kana of the katakana's reading replaced by replacement.
    static std::string WrongForm(const std::string& correctText, const std::string& katakana, const std::string& replacement);

    const std::string& OriginalText() const { return m_originalText; }
    const std::string& CorrectText() const { return m_correctText; }
    const std::string& IncorrectText() const { return m_incorrectText; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<DragConnectCharacterCore::TextPanel> m_leftTextPanel;
    std::vector<Platform::Ref<DragConnectCharacterCore::TextPanel>> m_rightTextPanels;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;

private:
    const TextPanelData* DatumOf(const DragConnectDot* dot) const;
    Platform::Component* PanelOf(const DragConnectDot* dot) const;
    Platform::Task<> AnswerAsync(Platform::Ref<DragConnectDot> startDot, Platform::Ref<DragConnectDot> endDot,
                                 Platform::Ref<DragConnectComponentLine> line, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_originalText;
    std::string m_correctText;
    std::string m_incorrectText;
    // Left, right 1, right 2, and their data in the same order.
    std::vector<DragConnectCharacterCore::TextPanel*> m_panels;
    std::vector<TextPanelData> m_data;

public:
    PLATFORM_FIELDS(SelectPairHiragana4Controller, m_dragConnectComponent, m_leftTextPanel, m_rightTextPanels, m_spriteRenderer, m_spriteButton,
                    m_tweenSpriteCorrect)
};

}  // namespace MyProject::SelectPairHiragana4

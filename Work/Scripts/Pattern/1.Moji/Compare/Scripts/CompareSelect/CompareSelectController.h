#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCorePanels.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class CompareSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;

namespace CompareSelect {

// Opposite words joined with a line: a word on the left to its opposite on the right.
//
// Tasks 1 to 4 show the two pictures of one pair, its first word on the left and, on the right, its
// opposite and a word of a pair of another kind. The fifth task shows no pictures and two pairs, both
// to be joined. Two words are a pair when their pictures are of one kind. A wrong line is one miss.
class CompareSelectController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<Platform::Node> m_spriteBase;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_compareSpriteRenderers;
    std::vector<Platform::Ref<DragConnectCharacterCore::TextPanel>> m_leftTextPanels;
    std::vector<Platform::Ref<DragConnectCharacterCore::TextPanel>> m_rightTextPanels;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;

private:
    DragConnectCharacterCore::TextPanel* PanelOf(const DragConnectDot* dot) const;
    const TextPanelData* DatumOf(const DragConnectDot* dot) const;
    const CompareSpriteMaster* RowNamed(const std::string& name) const;
    Platform::Task<> AnswerAsync(Platform::Ref<DragConnectDot> startDot, Platform::Ref<DragConnectDot> endDot,
                                 Platform::Ref<DragConnectComponentLine> line, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    // Both groups' sides, the first group's first.
    std::vector<const CompareSpriteMaster*> m_rows;
    // Panels in the order left 0, left 1, right 0, right 1, with their words.
    std::vector<DragConnectCharacterCore::TextPanel*> m_panels;
    std::vector<TextPanelData> m_panelData;
    int m_correctCount = 0;
    int m_totalCount = 1;

public:
    PLATFORM_FIELDS(CompareSelectController, m_dragConnectComponent, m_spriteBase, m_compareSpriteRenderers, m_leftTextPanels, m_rightTextPanels,
                    m_tweenSpriteCorrect)
};

}  // namespace CompareSelect

}  // namespace MyProject

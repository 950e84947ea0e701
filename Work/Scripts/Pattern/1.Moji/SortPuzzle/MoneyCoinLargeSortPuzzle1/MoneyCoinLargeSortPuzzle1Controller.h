#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

class IWorkMixScene;
class MoneyMaster;
class WorkVoicePlayer;

namespace MoneyCoinLargeSortPuzzle::MoneyCoinLargeSortPuzzle1 {

// The coins and notes of one card, with the card's amount (hidden until the row is solved).
class MoneyPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::vector<const MoneyMaster*>& moneyMasters, const std::vector<glm::vec2>& layoutPositions, float scale);
    // The total in full-width digits followed by the row's unit.
    void SetAmount(int total, const std::string& unit);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<Platform::TextMesh> m_amountText;
    MoneySpriteSetting m_moneySpriteSetting;
    PLATFORM_FIELDS(MoneyPanel, m_spriteRendererSource, m_amountText, m_moneySpriteSetting)
};

// Three cards of coins and notes in a scrambled row; the child slides them until they stand from the
// largest amount on the left to the smallest. A wrong order is no miss.
class MoneyCoinLargeSortPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The start places of the cards in the right order: place w[i] of card i, never all in place.
    static std::vector<int> Scramble(int count);
    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }

    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 4.2f;
    float m_moneyCoinLayoutSpacing = 1.0f;

private:
    Platform::Task<> AnswerAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;  // card i carries the i-th largest group
    std::vector<int> m_totals;
    std::vector<Platform::SpriteRenderer*> m_arrows;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(MoneyCoinLargeSortPuzzle1Controller, m_numberCardSource, m_arrowSpriteRendererSource, m_tweenCheckmark, m_dragTutorial,
                    m_layoutSpacing, m_moneyCoinLayoutSpacing)
};

}  // namespace MoneyCoinLargeSortPuzzle::MoneyCoinLargeSortPuzzle1
}  // namespace MyProject

#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTableUtils2.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkNumberTable2Master;
class WorkRow;
struct WorkTitleValue;
}  // namespace MyProject

namespace MyProject::NumberTable {

// The fruit tables' pieces: the two fruits of a task, drawn through the scene's character picker, with
// their main colours, and the content of a screen centred on its offset node.
struct FruitPair {
    std::array<std::string, 2> ids;
    std::array<const CommonSpriteMaster*, 2> pictures{};
    std::array<Platform::Color, 2> colors{};
};
// The fruits from the row's table "colors"; InvalidOperationException for a fruit without a colour or
// a picture.
FruitPair DrawFruits(const WorkMixPatternSetupData& setupData);
// The task row from the row's table "tasks", checked once a work scene under the rule.
const WorkNumberTable2Master& TaskRow(const WorkMixPatternSetupData& setupData, FruitRowRule rule);
// Shifts the offset node so that the sprite renderers under it are centred on its parent's x = 0.
void CentreContent(Platform::Node* offset);
// A question text of a row with its {values} filled in.
std::string FillQuestion(const std::string& text, const std::vector<WorkTitleValue>& values);
// Row k's cells: count copies of the cell under parent, spacing apart to the right of its origin.
std::vector<Platform::SpriteRenderer*> CloneRow(Platform::SpriteRenderer* source, int count, Platform::Node* parent, float spacing);

// The reading screen of the fruit tables that ask about a finished table: two rows of cells, one per
// fruit, as many coloured from the left as there are fruits, under a number row 1 to M; the question
// and the answer buttons are the variant's.
class FruitReadingControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) final;

protected:
    struct Screen {
        IWorkMixScene* scene = nullptr;
        int maxCount = 0;
        bool isLarge = false;
        FruitPair fruits;
        std::array<int, 2> fruitCounts{};
        std::vector<Platform::TextMesh*> numberTexts;
        std::array<std::vector<Platform::SpriteRenderer*>, 2> cells;
    };

    virtual FruitRowRule Rule(const WorkRow& row) const = 0;
    // After the cells: the question data and the answer buttons.
    virtual void SetupQuestion(const WorkMixPatternSetupData& setupData) = 0;
    virtual std::string Question(const WorkRow& row) const = 0;
    // After the pictures load: the buttons filled, wired and popped in.
    virtual void SetupButtons(const std::array<std::shared_ptr<Platform::Sprite>, 2>& sprites) = 0;

    // The answer's opening: taps blocked (the returned block), the work voice stopped, the sound and
    // the feedback on the given nodes.
    std::shared_ptr<void> Judge(bool isCorrect, const std::vector<const Platform::Component*>& feedback);
    // The counting numbers over the first count cells of row k.
    Platform::Task<> CountRowAsync(int row, int count, bool isVoice);

    Screen m_screen;

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<Platform::TextMesh> m_sampleNumberTextSource;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_sampleSpriteRenderers;
    std::vector<Platform::Ref<Platform::Node>> m_parents;
    Platform::Ref<Platform::SpriteRenderer> m_cellSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_backgroundSpriteRendererSource;
    Platform::Ref<Platform::TextBase> m_questionText;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<Platform::Node> m_offsetTransform;
    float m_cellLayoutSpacing = 1.0f;
    float m_textButtonLayoutSpacing = 2.25f;
    PLATFORM_FIELDS(FruitReadingControllerBase, m_workVoicePlayer, m_sampleNumberTextSource, m_sampleSpriteRenderers, m_parents, m_cellSpriteRendererSource,
                    m_backgroundSpriteRendererSource, m_questionText, m_tweenJumpSetting, m_offsetTransform, m_cellLayoutSpacing, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::NumberTable

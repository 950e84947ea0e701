#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"

namespace MyProject {

class WorkOnomatopoeia1PatternMaster;
class WorkTaskMazeMaster;

namespace SentenceOnomatopoeiaFindMaze1 {

// One kana of the maze: spoken, turned red and hopping when the cursor first enters it.
class MazeCell final : public GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase {
public:
    void Setup(const std::string& character, std::function<void()> onHit);
    const std::string& Character() const { return m_character; }

    Platform::Ref<Platform::TextMesh> m_numberText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::string m_character;
    std::function<void()> m_onHit;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_numberText)
};

}  // namespace SentenceOnomatopoeiaFindMaze1

// The sound-word maze: a picture and its sound or manner word hidden as circles beside the maze; the
// road spells the word kana by kana, and each kana traced fills its place in the word.
class SentenceOnomatopoeiaFindMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskMazeMaster>;
    using PatternTable = MasterTableObject<WorkOnomatopoeia1PatternMaster>;

    // The grid is 3 wide and 2 or 3 high: words of 3 to 9 kana have a road of their length.
    inline static const std::vector<int> COLUMNS{3};
    inline static const std::vector<int> ROWS{2, 3};
    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 9;
    // Grids drawn before a road of the word's length counts as impossible.
    static constexpr int kGridAttempts = 1000;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Tables in place of the ones the template names; checked as loaded ones are.
    void SetTables(std::shared_ptr<const TaskTable> tasks, std::shared_ptr<const PatternTable> patterns);

    // A grid of a size drawn from the lists whose road has exactly `length` cells, drawn again until
    // one has; InvalidDataException naming the length after kGridAttempts grids.
    static NumberMaze1::GridMazeData CreateGridMazeData(const std::vector<int>& columns, const std::vector<int>& rows, int length);
    // The word as the child sees it: the kana found so far, an aqua circle for the next one, plain
    // circles for the rest.
    static std::string WordText(const std::vector<std::string>& characters, int currentIndex);
    // InvalidDataException naming the table and the first task without patterns or with a missing one,
    // or whose word is shorter than kMinLength or longer than kMaxLength kana.
    static void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns);

    Platform::Ref<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller> m_coreController;
    Platform::Ref<SentenceOnomatopoeiaFindMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_onomatopoeiaText;
    Platform::Ref<Platform::TextMesh> m_verbText;
    float m_overrideScale = 1.0f;

private:
    void SetupWordText();

    std::shared_ptr<const TaskTable> m_tasks;
    std::shared_ptr<const PatternTable> m_patterns;
    std::vector<std::string> m_correctCharacters;
    int m_currentIndex = 0;

public:
    PLATFORM_FIELDS(SentenceOnomatopoeiaFindMaze1Controller, m_coreController, m_mazeCellSource, m_spriteRenderer, m_onomatopoeiaText, m_verbText,
                    m_overrideScale)
};

}  // namespace MyProject

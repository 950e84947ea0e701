#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleComponents.h"

namespace MyProject {

class IWorkMixScene;
class WorkCarTurn1PatternMaster;
class WorkRoadPuzzleSpriteMaster;
class WorkTaskPatternMaster;

// How many times does the car turn right (or left) on its way? Three number buttons; a right answer
// drives the car and counts each turn aloud.
class CarTurn1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkCarTurn1PatternMaster>;
    using SpriteTable = MasterTableObject<WorkRoadPuzzleSpriteMaster>;

    inline static const std::vector<int> GROUP_IDS{1, 2, 3, 4};
    // Every answer keeps two wrong choices within two of it inside 1 to 8.
    static constexpr int kMaxTurns = 9;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The cells where the route turns right (left) as its driver sees it, in route order.
    static std::vector<int> GetRightTurnOrders(const std::vector<int>& orders, int width);
    static std::vector<int> GetLeftTurnOrders(const std::vector<int>& orders, int width);
    // The three button numbers: the answer and two others within two of it inside 1 to 8, shuffled.
    static std::vector<int> ChoiceNumbers(int correctNumber);

    // InvalidOperationException naming the table and the row of the first task without a pattern
    // row, pattern whose map file is missing or cannot be driven, turn count outside 0 to 9, or
    // sprite group without a picture row for a piece of a map.
    static void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const TextAssetsSetting& maps,
                         const SpriteTable& sprites);

    Platform::Ref<RoadPuzzle::Road> m_roadSource;
    Platform::Ref<RoadPuzzle::Car> m_car;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<Platform::TextBase> m_turnText;
    TextAssetsSetting m_textAssetsSetting;
    float m_roadLayoutSpacing = 2.56f;
    float m_numberButtonLayoutSpacing = 2.4f;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);
    Platform::Task<> ShowTurnAsync(int count, IWorkMixScene* scene);

    std::shared_ptr<Context> m_context;

public:
    PLATFORM_FIELDS(CarTurn1Controller, m_roadSource, m_car, m_numberButtonSource, m_turnText, m_textAssetsSetting, m_roadLayoutSpacing,
                    m_numberButtonLayoutSpacing)
};

}  // namespace MyProject

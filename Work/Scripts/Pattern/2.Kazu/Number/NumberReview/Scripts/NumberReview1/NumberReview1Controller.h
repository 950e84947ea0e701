#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace MyProject::NumberReview1 {

// Replays, task by task, a screen of the works the row lists ("works"): a pattern of their missions
// that this work scene has not shown yet, loaded under this node and handed the task as it came, with
// that pattern's own row and tables.
class NumberReview1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The inner screen may wait for its play-in or tidy up: both reach it.
    Platform::Task<> OnAfterPlayInAsync() override;
    void Teardown() override;

    // The pattern ids the works' missions play, each once, in mission order; InvalidOperationException
    // for a work without missions.
    static std::vector<std::string> Candidates(const std::vector<std::string>& workIds);
    // Every task id the review's missions play is played by every listed work's missions too, so the
    // inner screen finds its task row; InvalidOperationException naming the review and the work.
    static void CheckTaskIds(const std::string& reviewId, const std::vector<std::string>& workIds);

    // The screen shown now, its controller and its pattern id; none before the set-up has loaded it.
    Platform::Node* InnerNode() const { return m_innerNode.Get(); }
    IWorkMixPatternBase* Inner() const;
    const std::string& PatternId() const { return m_patternId; }

private:
    Platform::Ref<Platform::Node> m_innerNode;
    std::string m_patternId;
};

}  // namespace MyProject::NumberReview1

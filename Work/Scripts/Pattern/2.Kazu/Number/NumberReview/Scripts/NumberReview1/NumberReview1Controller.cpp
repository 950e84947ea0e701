/*
 * Picks a pattern from the works under review, loads its template as a child node and lets that
 * pattern's own controller run the task. Candidates gathers the pattern ids, SetupAsync draws one
 * and instantiates it, and the later calls are passed on through Inner(). The inner pattern gets
 * the outer task data, but with its own row and the tables that TablesOf keeps for the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberReview/Scripts/NumberReview1/NumberReview1Controller.h"
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"

namespace MyProject::NumberReview1 {

PLATFORM_REGISTER_COMPONENT(NumberReview1Controller, NumberReview1Controller);

namespace {
// The inner rows' tables, held for the work scene as the host holds its own row's.
struct InnerTables {
    // Keyed by the row's address, so a row must stay in place for as long as the scene's memory is
    // used.
    std::map<const WorkRow*, std::unique_ptr<WorkRowTables>> byRow;
};

// Builds the tables on the first request for a row and returns the same object afterwards. The
// unique_ptr keeps that object in place while the map grows, so references handed out earlier stay
// valid.
WorkRowTables& TablesOf(const WorkRow& row) {
    auto& held = PickerMemory::Scene<InnerTables>().byRow;
    auto it = held.find(&row);
    if (it == held.end()) it = held.emplace(&row, std::make_unique<WorkRowTables>(row)).first;
    return *it->second;
}

std::set<int> TaskIdsOf(const std::string& workId) {
    std::set<int> ids;
    for (const WorkMissionMaster& m : WorkMissionMasterTable::All())
        if (m.WorkId() == workId) ids.insert(m.TaskId());
    return ids;
}
}  // namespace

// Missions playing p1, p2, p1 in one work and p2, p3 in the next give p1, p2, p3. An empty list of
// works gives an empty result.
std::vector<std::string> NumberReview1Controller::Candidates(const std::vector<std::string>& workIds) {
    std::vector<std::string> patterns;
    for (const std::string& workId : workIds) {
        bool any = false;
        for (const WorkMissionMaster& m : WorkMissionMasterTable::All()) {
            if (m.WorkId() != workId) continue;
            any = true;
            if (std::find(patterns.begin(), patterns.end(), m.PatternId()) == patterns.end()) patterns.push_back(m.PatternId());
        }
        if (!any) throw Platform::InvalidOperationException("NumberReview1: the reviewed work " + workId + " has no missions");
    }
    return patterns;
}

// The test runs one way: if the review plays 1, 2, 3 and a work only 1, 2, it throws on 3, while
// extra ids in the work do no harm.
void NumberReview1Controller::CheckTaskIds(const std::string& reviewId, const std::vector<std::string>& workIds) {
    const std::set<int> asked = TaskIdsOf(reviewId);
    for (const std::string& workId : workIds) {
        const std::set<int> played = TaskIdsOf(workId);
        for (int id : asked)
            if (!played.count(id))
                throw Platform::InvalidOperationException("NumberReview1: " + reviewId + " plays task id " + std::to_string(id) + ", which the missions of " +
                                                          workId + " do not play");
    }
}

// Looks the controller up through the node reference on each call, so it gives null when there is
// no node instead of keeping a pointer of its own.
IWorkMixPatternBase* NumberReview1Controller::Inner() const {
    Platform::Node* node = m_innerNode.Get();
    return node ? node->GetComponent<IWorkMixPatternBase>() : nullptr;
}

Platform::Task<> NumberReview1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The list is the row's: a setup without one has no works to review.
    if (!setupData.HasRow()) throw std::out_of_range("NumberReview1: no list of works for " + setupData.WorkId().Value());
    const WorkRow& row = setupData.Row();
    const std::vector<std::string>& workIds = row.Strings("works");
    const std::string reviewId = setupData.WorkId().Value();
    setupData.Tables().CheckOnce([&] { CheckTaskIds(reviewId, workIds); });

    // Patterns shared by several works appear once among the candidates, so they are not drawn
    // more often for it.
    const std::string patternId = UsedCharacters::UnusedElementAtRandom(Candidates(workIds));
    const std::optional<WorkPatternTemplate> pattern = WorkPatternTemplate::Find(patternId);
    if (!pattern) throw Platform::KeyNotFoundException("NumberReview1: work_pattern has no row " + patternId);
    // Stored only once the pattern is known to exist, so a failed lookup leaves the former id in
    // place.
    m_patternId = patternId;

    Platform::Ref<Platform::Component> self = this;
    auto handle = AssetLoader::LoadFromResourcesAsync<Platform::TemplateAsset>(this, pattern->templatePath);
    auto load = handle->Task();
    const std::shared_ptr<Platform::TemplateAsset> loaded = co_await load;
    // Throws instead of returning, so whoever awaits the set-up does not take an unloaded screen
    // for a finished one.
    if (!self) throw Platform::OperationCanceledException();
    if (!loaded) throw Platform::InvalidOperationException("NumberReview1: no template " + pattern->templatePath + " for " + patternId);

    Platform::Node* node = Platform::Instantiate(loaded->Get(), GetNode());
    m_innerNode = node;
    IWorkMixPatternBase* inner = node->GetComponent<IWorkMixPatternBase>();
    if (!inner) throw Platform::InvalidOperationException("NumberReview1: no work controller at the root of " + pattern->templatePath);

    // The task as it came (work id, mission, task id and number, hand, first task), with the inner
    // pattern's row in place of the review's.
    WorkMixPatternSetupData innerData = setupData;
    // The row and its tables go together: a pattern without a row gets null for both, so the
    // review's own tables never reach the inner screen.
    innerData.SetRow(pattern->row, pattern->row ? &TablesOf(*pattern->row) : nullptr);
    // Awaited, so the review counts as set up only when the inner screen is, and an exception from
    // the inner set-up reaches the caller.
    co_await inner->SetupAsync(innerData);
}

// Does nothing when no inner screen has been loaded, as does Teardown.
Platform::Task<> NumberReview1Controller::OnAfterPlayInAsync() {
    if (IWorkMixPatternBase* inner = Inner()) co_await inner->OnAfterPlayInAsync();
}

void NumberReview1Controller::Teardown() {
    if (IWorkMixPatternBase* inner = Inner()) inner->Teardown();
}

}  // namespace MyProject::NumberReview1

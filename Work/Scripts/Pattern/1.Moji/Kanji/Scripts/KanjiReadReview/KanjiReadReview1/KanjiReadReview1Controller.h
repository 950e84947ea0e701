#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class WorkKanjiReadReview1PatternMaster;
class WorkTaskPatternMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiReadReview::KanjiReadReview1 {

// The reading review: a pattern of the task not drawn before in the work scene, one kanji read in each
// of its two to four words, on the screen for that many words: two words on m_controller1 in odd tasks
// and m_controller2 in even ones, three on m_controller3, four on m_controller4. Only the chosen screen
// is switched on; it sets the title and runs the task.
class KanjiReadReview1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // ArgumentOutOfRangeException for a pattern of another count of words, before any screen is switched.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load checks: every pattern has two to four words, each a kanji_word row holding the kanji; every
    // task names patterns, each a row. MasterDataException "<table>: pattern N: ..." (or "task N").
    static void CheckPatternRows(const MasterTableObject<WorkKanjiReadReview1PatternMaster>& table, const std::string& name);
    static void CheckTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name,
                              const MasterTableObject<WorkKanjiReadReview1PatternMaster>& patterns);

    // Each a component that is an IKanjiReadReview1Controller.
    Platform::Ref<Sorvel::CacheableBehaviour> m_controller1;
    Platform::Ref<Sorvel::CacheableBehaviour> m_controller2;
    Platform::Ref<Sorvel::CacheableBehaviour> m_controller3;
    Platform::Ref<Sorvel::CacheableBehaviour> m_controller4;

    PLATFORM_FIELDS(KanjiReadReview1Controller, m_controller1, m_controller2, m_controller3, m_controller4)
};

}  // namespace MyProject::Kanji::KanjiReadReview::KanjiReadReview1

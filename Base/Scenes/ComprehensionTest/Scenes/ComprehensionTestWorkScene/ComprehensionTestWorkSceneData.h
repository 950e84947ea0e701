#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Stores a finished test: the scene and the results in question order.
using OnComprehensionTestAddPlayLogAsyncDelegate =
    std::function<Platform::Task<>(const Platform::Component* scene, std::vector<ComprehensionTestResultPtr> resultDatas)>;

// Entry record of the test scene: the level, the questions to ask (empty: all of the level), the child's
// hand, the earlier results of a review (aligned with the task numbers) and what leaving, finishing,
// storing and fading in do (none: the defaults).
class ComprehensionTestWorkSceneData final {
public:
    static constexpr const char* TypeName = "ComprehensionTestWorkSceneData";

    ComprehensionTestWorkSceneData() = default;
    ComprehensionTestWorkSceneData(std::string comprehensionTestId, std::vector<int> taskNumbers, bool isLeftHanded,
                                   std::vector<ComprehensionTestResultPtr> resultDatas, std::function<void(const Platform::Component*)> onClickBackButton,
                                   std::function<void(const Platform::Component*)> onClickClearButton, OnComprehensionTestAddPlayLogAsyncDelegate onAddPlayLogAsync,
                                   std::function<Platform::Task<>()> onWorkFadeInAsync)
        : m_comprehensionTestId(std::move(comprehensionTestId)),
          m_taskNumbers(std::move(taskNumbers)),
          IsLeftHanded(isLeftHanded),
          ResultDatas(std::move(resultDatas)),
          OnClickBackButton(std::move(onClickBackButton)),
          OnClickClearButton(std::move(onClickClearButton)),
          OnAddPlayLogAsync(std::move(onAddPlayLogAsync)),
          OnWorkFadeInAsync(std::move(onWorkFadeInAsync)) {}

    const std::string& ComprehensionTestId() const { return m_comprehensionTestId; }
    const std::vector<int>& TaskNumbers() const { return m_taskNumbers; }

private:
    std::string m_comprehensionTestId;
    std::vector<int> m_taskNumbers;

public:
    bool IsLeftHanded = true;
    std::vector<ComprehensionTestResultPtr> ResultDatas;
    std::function<void(const Platform::Component*)> OnClickBackButton;
    std::function<void(const Platform::Component*)> OnClickClearButton;
    OnComprehensionTestAddPlayLogAsyncDelegate OnAddPlayLogAsync;
    std::function<Platform::Task<>()> OnWorkFadeInAsync;
};

}  // namespace MyProject

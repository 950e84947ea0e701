#pragma once
#include <memory>
#include <vector>
#include "Base/Scenes/TitleScene/Scripts/UI/ImportantNewsDialogs.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerData;
class UserData;

// Shows an important news item once per device: a notice for the child, the parental gate, the news.
// Once a title of this run has shown no account or no children, no news comes until the next start.
class ImportantNewsAction final : public Sorvel::CacheableBehaviour {
public:
    // Not awaited by the title.
    void Run(std::shared_ptr<UserData> userData, std::vector<std::shared_ptr<PlayerData>> playerDatas);
    Platform::Task<void> RunAsync(std::shared_ptr<UserData> userData, std::vector<std::shared_ptr<PlayerData>> playerDatas);

private:
    Platform::Ref<ImportantNewsBeforeDialog> m_importantNewsBeforeDialog;
    Platform::Ref<ParentalGateDialog> m_parentalGateDialog;
    Platform::Ref<ImportantNewsDialog> m_importantNewsDialog;

public:
    PLATFORM_FIELDS(ImportantNewsAction, m_importantNewsBeforeDialog, m_parentalGateDialog, m_importantNewsDialog)
};

}  // namespace MyProject

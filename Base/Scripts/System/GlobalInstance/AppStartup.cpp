#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include "Base/Scripts/System/GlobalInstance/AttributionInitializer.h"
#include "Base/Scripts/System/Loggers/Loggers.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/SaveData/NeedUpdateSaveDataManager.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"

namespace MyProject {

void AppStartup::RunBeforeFirstScene() {
    ApplicationBackgroundCheckerInstance::CreateInstance();
    ReferenceCounters::Initialize();
    Loggers::Initialize();
    TapBlocker::Clear();
    NeedUpdateSaveDataManager::Initialize();
    AttributionInitializer::Initialize();
}

}  // namespace MyProject

/*
 * Calls the start-up routines of the app-wide managers in one pass, then registers the rich-text
 * style used by the app's texts.
 */
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/GlobalInstance/AttributionInitializer.h"
#include "Base/Scripts/System/Loggers/Loggers.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/SaveData/NeedUpdateSaveDataManager.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Text/TextStyleSheet.h"

namespace MyProject {

void AppStartup::RunBeforeFirstScene() {
    // Listening from the start: a first scene that does not load must not leave a blank screen unseen.
    ErrorHandlingManager::Initialize();
    ApplicationBackgroundCheckerInstance::CreateInstance();
    ReferenceCounters::Initialize();
    Loggers::Initialize();
    TapBlocker::Clear();
    // The saved values themselves are read later, by the Load call in GlobalInstance::Awake.
    NeedUpdateSaveDataManager::Initialize();
    // The result is dropped on purpose of flow: start-up goes on whether or not attribution
    // started.
    AttributionInitializer::Initialize();
    RegisterTextStyles();
}

void AppStartup::RegisterTextStyles() {
    Platform::TextStyleSheet::Register("em", "<color=#E8380D>", "</color>");
}

}  // namespace MyProject

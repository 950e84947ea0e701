#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;
class ThemeWorkData;
class ThemeWorkStageData;

namespace PlayerDataExtensionMethods {

// The asset path of a theme's stage list inside the bundles.
std::string ThemeWorkStageListPath(const std::string& themeWorkId);

// A theme's stages for the child, one per entry of its stage list file in file order, all over the one
// record loaded with them. The record and the file load together; nothing is cached. Fails when either
// load fails, when the file is missing or broken, and when the child has no theme of that id.
Platform::Task<std::vector<std::shared_ptr<ThemeWorkStageData>>> LoadThemeWorkStageDatas(std::shared_ptr<PlayerData> self,
                                                                                        const Platform::Component* owner, std::string themeWorkId);
Platform::Task<std::vector<std::shared_ptr<ThemeWorkStageData>>> LoadThemeWorkStageDatas(std::shared_ptr<PlayerData> self,
                                                                                        const Platform::Component* owner,
                                                                                        const ThemeWorkData& themeWorkData);

}  // namespace PlayerDataExtensionMethods

}  // namespace MyProject

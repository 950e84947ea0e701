/*
 * Reports the API level from the OnGetValue hook when one is set, otherwise from the system.
 */
#include "Base/Scripts/System/Device/AndroidApiLevel.h"
#include "Platform/Device/SystemInfo.h"

namespace MyProject {

Platform::EngineLocal<std::function<int()>> AndroidApiLevel::OnGetValue;

int AndroidApiLevel::Value() { return OnGetValue ? OnGetValue() : Platform::SystemInfo::ApiLevel(); }

}  // namespace MyProject

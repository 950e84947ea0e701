#pragma once
#include <memory>
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"

namespace MyProject {

// A day's count for a day that has none stored yet.
namespace WorkPlayCountCreator {
// A new, unsaved count of 0.
std::shared_ptr<IWorkPlayCount> Create();
}  // namespace WorkPlayCountCreator

}  // namespace MyProject

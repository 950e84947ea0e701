#pragma once

namespace MyProject {

// Which works an automatic-play run covers: all of them, the new ones or the updated ones.
enum class WorkAgingSceneType : int { NONE = 0, ALL = 1, NEW = 2, UPDATE = 3 };

}  // namespace MyProject

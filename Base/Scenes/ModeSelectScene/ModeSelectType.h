#pragma once

namespace MyProject {

// Which part of mode select opens first: all mode buttons one after another, or only the works or the
// theme-works button scaling in.
enum class ModeSelectType : int { NONE = 0, WORK = 1, THEME_WORK = 2 };

}  // namespace MyProject

#pragma once
#include <string>

namespace Platform {
class Component;
class TextAsset;
class TextBase;
}  // namespace Platform

namespace MyProject {
class JsonOffsets;
class WorkMixPatternSetupData;
class WorkSentenceReading1PatternMaster;
}  // namespace MyProject

// What both reading works share: the passage a task draws and how it is set in vertical text.
namespace MyProject::SentenceReading {

// Why a passage cannot make a task of the work (an empty text when it can).
using PassageFault = std::string (*)(const WorkSentenceReading1PatternMaster& row);

// The passage of the setup's task: one of its pattern rows not drawn yet in this work scene. The row's
// "tasks" and "patterns" are checked once per scene first: a task without patterns or naming a missing
// one, or a drawn row the work cannot show (fault), is refused with the work row named.
const WorkSentenceReading1PatternMaster& ChoosePassage(const WorkMixPatternSetupData& setupData, PassageFault fault);

// The vertical layout's corrections, read from the template's text asset.
JsonOffsets ReadOffsets(const Platform::TextAsset* asset);

// The passage on the label: its vertical form at its font size, the label as wide as its text, laid
// out top to bottom.
void ShowPassage(Platform::TextBase* text, const WorkSentenceReading1PatternMaster& row, const JsonOffsets& offsets);

}  // namespace MyProject::SentenceReading

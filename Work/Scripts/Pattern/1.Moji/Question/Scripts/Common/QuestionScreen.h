#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class ButtonEvent;
class IWorkMixScene;
class IWorkVoicePlayer;
class WorkMixPatternSetupData;
class WorkQuestion1Master;
class WorkQuestion1PatternMaster;
}  // namespace MyProject

// What the reading and the listening question works share: the task and question tables, the question a
// task draws, and the picture with its reading text in one of two layouts.
namespace MyProject::QuestionScreen {

using Table = MasterTableObject<WorkQuestion1Master>;
using PatternTable = MasterTableObject<WorkQuestion1PatternMaster>;

// InvalidOperationException naming the table: a task without a category, or a category no question has.
void Validate(const Table& table, const PatternTable& patterns, const std::string& tableName);

// The task's row (from the given tables, else the work row's "tasks" and "questions"), one of its categories
// at random, then a question of that category not shown before in this run while the category has others.
const WorkQuestion1PatternMaster& Pick(std::shared_ptr<const Table>& table, std::shared_ptr<const PatternTable>& patterns,
                                       const WorkMixPatternSetupData& setupData);

// 1 for a picture wider than tall, 0 for an upright or square one.
size_t LayoutIndex(const Platform::Sprite& sprite);

// Loads the question's picture, shows only the layout it fits, puts it on every renderer and the reading text
// on every text; a tap on sentence button i reads the text with the characters of text i jumping.
Platform::Task<> ShowAsync(const Platform::Component* owner, const WorkQuestion1PatternMaster& question,
                           const std::vector<Platform::Ref<Platform::Node>>& panels,
                           const std::vector<Platform::Ref<Platform::SpriteRenderer>>& spriteRenderers,
                           const std::vector<Platform::Ref<ButtonEvent>>& sentenceButtons,
                           const std::vector<Platform::Ref<Platform::TextMesh>>& sentenceTexts, IWorkVoicePlayer* voicePlayer);

// One tapped answer under one tap block: the voice stops and the verdict sounds; a wrong answer shakes the
// pictures and is one miss; a right one checks the tapped button, hops the pictures and answers the task
// after the correct delay.
Platform::Task<> AnswerAsync(const Platform::Component* owner, std::string blockName, IWorkMixScene* scene, IWorkVoicePlayer* voicePlayer,
                             const std::vector<Platform::Ref<Platform::SpriteRenderer>>& spriteRenderers, bool isCorrect,
                             const Platform::Component* textButton);

}  // namespace MyProject::QuestionScreen

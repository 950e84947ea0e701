#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace MyProject {
class WorkKatakanaLevel3Master;
class WorkMixPatternSetupData;
}  // namespace MyProject

// How the same-reading works draw their kana from a katakana task row.
namespace MyProject::KanaPairDraw {

// The right kana and the wrong ones of one task, in the answer's script.
struct Draw {
    std::string correct;
    std::vector<std::string> others;
    // The answer's script is katakana.
    bool isKatakana = false;
};

// The task row of the work row's "tasks"; each of the work's own rows must hold between minCount and
// maxCount katakana (a data error naming the row otherwise), checked once per work scene.
const WorkKatakanaLevel3Master& TaskRow(const WorkMixPatternSetupData& setupData, size_t minCount, size_t maxCount);
std::vector<std::string> Characters(const WorkKatakanaLevel3Master& row);

// A katakana of the row not picked yet in this work scene and otherCount others of the row, all
// turned into hiragana when asked.
Draw FromRow(const std::vector<std::string>& katakanas, bool toHiragana, int otherCount);
// The draw of a work row whose "answer" names the script the child answers in: from the task row,
// which must hold otherCount + 1 kana at least.
Draw FromTask(const WorkMixPatternSetupData& setupData, int otherCount);
// otherCount distinct kana of pool other than correct.
std::vector<std::string> Others(const std::vector<std::string>& pool, const std::string& correct, int otherCount);

}  // namespace MyProject::KanaPairDraw

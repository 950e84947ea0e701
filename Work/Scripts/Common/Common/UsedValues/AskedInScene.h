#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Keeps a mission from asking the same question twice: a task's draw is made again while it gives a
// question this work scene has already asked. The pickers under a draw keep their own no-repeat
// memories, so each new draw moves on through the pool; a pool with no new question left keeps its
// last draw rather than failing the task.
namespace MyProject::AskedInScene {

// Draws a further time at most this often.
inline constexpr int kRedraws = 40;

// Whether the scene asked `question` before; marks it asked.
bool Ask(const std::string& question);
// Whether the scene asked it before, without marking it.
bool WasAsked(const std::string& question);

// A question named by its parts in any order: two pictures side by side are one question either way.
std::string Unordered(std::vector<std::string> parts);

// draw() returns the drawn value; question(value) names what the child is asked by it.
template <class Draw, class Question>
auto DrawNew(Draw draw, Question question) {
    auto value = draw();
    for (int k = 0; k < kRedraws && WasAsked(question(value)); ++k) value = draw();
    Ask(question(value));
    return value;
}

// The answer the scene's last drawn task had ("" before the first).
const std::string& LastAnswer();
void SetLastAnswer(std::string answer);

// As above, where answer(value) names what the child answers. The first draw is the pickers' own and
// keeps their rule that a turned-over pool never hands out the value drawn last; a redraw may turn a
// pool over, so a redraw with the last task's answer is passed by, unless every new question the redraws
// found has that answer: the same answer again is better than a question asked again.
template <class Draw, class Question, class Answer>
auto DrawNew(Draw draw, Question question, Answer answer) {
    const std::string last = LastAnswer();
    auto value = draw();
    std::optional<decltype(value)> newWithLastAnswer;
    for (int k = 0; k < kRedraws && WasAsked(question(value)); ++k) {
        auto next = draw();
        if (answer(next) != last) value = std::move(next);
        else if (!newWithLastAnswer && !WasAsked(question(next))) newWithLastAnswer = std::move(next);
    }
    if (newWithLastAnswer && WasAsked(question(value))) value = std::move(*newWithLastAnswer);
    Ask(question(value));
    SetLastAnswer(answer(value));
    return value;
}

}  // namespace MyProject::AskedInScene

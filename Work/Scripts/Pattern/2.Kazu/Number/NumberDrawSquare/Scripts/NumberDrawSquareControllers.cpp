/*
 * Runs three square-painting screens: numbers painted in order, numbers compared with a base, and
 * squares of an asked kana. Each set-up has its tables checked, finds the task's row, draws what
 * to show and sets the title. The in-order screen builds its own squares and follows progress
 * through OnEnter until AnswerAsync reports to the scene, while the other two hand their content
 * to a painting core. The checks must come first, because the drawing code relies on the counts
 * and sizes they establish.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDrawSquare/Scripts/NumberDrawSquareControllers.h"
#include <algorithm>
#include <numeric>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IReadOnlyListListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDrawSquare/Master/Generated/WorkNumberDrawSquareMasters.h"

namespace MyProject::NumberDrawSquare {

PLATFORM_REGISTER_COMPONENT(NumberSquare, NumberDrawSquareNumberSquare);
PLATFORM_REGISTER_COMPONENT(NumberDrawSquare1Controller, NumberDrawSquare1Controller);
PLATFORM_REGISTER_COMPONENT(NumberLargeDrawSquare1Controller, NumberLargeDrawSquare1Controller);
PLATFORM_REGISTER_COMPONENT(KatakanaDrawSquare1Controller, KatakanaDrawSquare1Controller);

namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {

// The reference points into the table, so it is good only while the table keeps its rows. A
// missing task stops the set-up with the path and id in the message.
template <class Row>
const Row& TaskRow(const MasterTableObject<Row>& table, const WorkMixPatternSetupData& setupData, const std::string& path) {
    const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(setupData.TaskId()));
    return *row;
}

// Looks up grids and shapes alike. The load checks have already matched each id a task lists
// against the same table, so the exception is for an id that gets past them.
template <class Pattern>
const Pattern& PatternRow(const MasterTableObject<Pattern>& table, int patternId, const std::string& path) {
    const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(table.All(), patternId);
    if (!pattern) throw Platform::InvalidOperationException(path + ": no row for pattern id " + std::to_string(patternId));
    return *pattern;
}

// Both tests are strict, so the base itself is on neither side. With base 5 and isSmall set, 4 is
// asked and 6 is other; with isSmall false they swap.
bool OnAskedSide(int number, int base, bool isSmall) { return isSmall ? number < base : number > base; }
bool OnOtherSide(int number, int base, bool isSmall) { return isSmall ? number > base : number < base; }

}  // namespace

// ---- load checks ------------------------------------------------------------------------------

void NumberDrawSquareRows::Check(const std::string& path, std::span<const WorkNumberDrawSquare2Master> tasks, const std::string& gridPath,
                                 std::span<const WorkNumberDrawSquare2PatternMaster> grids, int scaleCount) {
    // Entry 0 of the scales serves two rows. With 3 scales, 2 to 4 rows are accepted, while 1 and
    // 5 are refused.
    auto rowsServed = [&](int rows) { return rows >= 2 && rows - 2 < scaleCount; };
    for (const WorkNumberDrawSquare2PatternMaster& grid : grids) {
        const std::string where = gridPath + " pattern " + std::to_string(grid.PatternId());
        // Sorting the order and comparing it with 1 to n catches gaps, duplicates and a wrong
        // length at once: a 2 by 2 grid accepts 3, 1, 4, 2 and refuses 1, 2, 2, 4. The max below
        // keeps a negative product from becoming a huge vector size. Column is tested on its own
        // because 0 columns with an empty order would compare equal.
        const int n = grid.Column() * grid.Row();
        std::vector<int> order = grid.Stage();
        std::ranges::sort(order);
        std::vector<int> expected(static_cast<size_t>(std::max(n, 0)));
        std::iota(expected.begin(), expected.end(), 1);
        if (grid.Column() < 1 || order != expected) throw Platform::InvalidOperationException(where + ": the order is no permutation of 1 to column x row");
        // A quarter turn makes the columns the rows.
        if (!rowsServed(grid.Row()) || (grid.CanRotate() && !rowsServed(grid.Column())))
            throw Platform::InvalidOperationException(where + ": no grid scale for its rows");
    }
    // Each listed id must exist, not just one of them, since the set-up may draw any.
    for (const WorkNumberDrawSquare2Master& task : tasks) {
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(path + " task " + std::to_string(task.TaskId()) + ": no grid");
        for (int id : task.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(grids, id))
                throw Platform::InvalidOperationException(path + " task " + std::to_string(task.TaskId()) + ": no grid " + std::to_string(id));
    }
}

void NumberDrawSquareRows::Check(const std::string& path, std::span<const WorkNumberLargeDrawSquare1Master> tasks, int scaleCount) {
    for (const WorkNumberLargeDrawSquare1Master& task : tasks) {
        const std::string where = path + " task " + std::to_string(task.TaskId());
        if (task.Column() < 1 || task.Row() < 2 || task.Row() - 2 >= scaleCount) throw Platform::InvalidOperationException(where + ": no grid scale for its rows");
        if (task.BasicNumbers().empty()) throw Platform::InvalidOperationException(where + ": no base number");
        // Each base is tested by itself, because the set-up may draw any of them and the two sides
        // change with it.
        for (int base : task.BasicNumbers()) {
            int asked = 0, other = 0;
            for (int n = task.MinNumber(); n <= task.MaxNumber(); ++n) {
                asked += OnAskedSide(n, base, task.IsSmall()) ? 1 : 0;
                other += OnOtherSide(n, base, task.IsSmall()) ? 1 : 0;
            }
            // DrawNumbers places two asked numbers and one other, then fills up from the rest of
            // the range, so the range without the base must cover the cells. For 1 to 10 with base
            // 5 and isSmall, asked is 4 and other is 5, which makes 9: a 3 by 3 grid passes and a
            // 4 by 3 grid fails. An empty range leaves both counts at 0 and fails too.
            if (asked < 2 || other < 1 || asked + other < task.Column() * task.Row())
                throw Platform::InvalidOperationException(where + ": the numbers " + std::to_string(task.MinNumber()) + " to " + std::to_string(task.MaxNumber()) +
                                                          " do not fill the grid around the base " + std::to_string(base));
        }
    }
}

void NumberDrawSquareRows::Check(const std::string& path, std::span<const WorkNumberDrawSquare1Master> tasks, const std::string& shapePath,
                                 std::span<const WorkNumberDrawSquare1PatternMaster> shapes) {
    for (const WorkNumberDrawSquare1PatternMaster& shape : shapes) {
        const std::string where = shapePath + " pattern " + std::to_string(shape.PatternId());
        // Only the digits 2 to 9 are refused here; other characters pass and are left to
        // ShapeData.
        for (char c : shape.Stage())
            if (c >= '2' && c <= '9') throw Platform::InvalidOperationException(where + ": a digit other than 0 and 1");
        const WisdomFallShape1::ShapeData data(shape.Stage());
        // A quarter turn swaps width and height, so only a square shape keeps its size. A 3 by 4
        // shape is accepted as long as it does not turn.
        if (shape.IsRotate() && data.Width() != data.Height()) throw Platform::InvalidOperationException(where + ": turns but is not square");
    }
    for (const WorkNumberDrawSquare1Master& task : tasks) {
        const std::string where = path + " task " + std::to_string(task.TaskId());
        if (task.CorrectCharacters().empty()) throw Platform::InvalidOperationException(where + ": no kana to ask");
        // Entries of both lists are counted in characters, since the size of a std::string counts
        // bytes and a kana takes more than one. The incorrect list may be empty; the correct one
        // may not.
        for (const auto* list : {&task.CorrectCharacters(), &task.IncorrectCharacters()})
            for (const std::string& kana : *list)
                if (CloneExtensionMethods::CharacterCount(kana) != 1) throw Platform::InvalidOperationException(where + ": \"" + kana + "\" is not one kana");
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no shape");
        for (int id : task.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(shapes, id)) throw Platform::InvalidOperationException(where + ": no shape " + std::to_string(id));
    }
}

// ---- the in-order grid ------------------------------------------------------------------------

void NumberSquare::Setup(const std::string& text, CommonSpriteColorType colorType, std::function<void()> onEnter) {
    m_numberText->SetText(text);
    m_frameSpriteRenderer->SetColor(CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(colorType));
    m_colorSpriteRenderer->SetColor(CommonSpriteColorTypeExtensionMethods::GetLightPuzzleColor(colorType));
    // The fill has its colour from the start but stays hidden. Its enabled state is the only
    // record that a square is painted: Draw sets it and IsDrawn reads it back.
    m_colorSpriteRenderer->SetEnabled(false);
    m_drawSquareComponent->Setup(std::move(onEnter));
}

void NumberSquare::Draw() { m_colorSpriteRenderer->SetEnabled(true); }

bool NumberSquare::IsDrawn() const { return m_colorSpriteRenderer->Enabled(); }

// Works on a copy, so the table's grid stays as loaded for the next draw.
NumberDrawSquare1Controller::Order NumberDrawSquare1Controller::Arrange(const WorkNumberDrawSquare2PatternMaster& grid, bool reverse, int quarterTurns) {
    std::vector<int> values = grid.Stage();
    const int n = static_cast<int>(values.size());
    // Reversal swaps 1 with n and keeps the values a permutation of 1 to n: with 9 cells, 1
    // becomes 9, 3 becomes 7 and 5 stays.
    if (reverse)
        for (int& v : values) v = n - v + 1;
    // A turn can swap the size as well as move the cells, so callers must use the returned column
    // and row, not the grid's. A grid of 3 columns and 2 rows comes back with 2 columns and 3 rows
    // after one quarter turn.
    const auto turned = Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(values, grid.Column(), grid.Row(), quarterTurns);
    return {turned.cells, turned.column, turned.row};
}

Platform::Task<> NumberDrawSquare1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::string& path = setupData.Row().TablePath("tasks");
    const std::string& gridPath = setupData.Row().TablePath("grids");
    const auto& tasks = setupData.Tables().Get<WorkNumberDrawSquare2Master>("tasks");
    const auto& grids = setupData.Tables().Get<WorkNumberDrawSquare2PatternMaster>("grids");
    // Comes before the row lookup, so that a bad table stops the set-up before any square is
    // built. The scale count is passed in because the scales are a field of this component, not
    // part of the tables.
    setupData.Tables().CheckOnce([&] { NumberDrawSquareRows::Check(path, tasks.All(), gridPath, grids.All(), static_cast<int>(m_scales.size())); });
    const WorkNumberDrawSquare2Master& task = TaskRow(tasks, setupData, path);
    m_scene = setupData.WorkMixScene();

    // A row's grid turned and reversed comes out the same again: the mission paints each order once.
    const Order order = AskedInScene::DrawNew(
        [&] {
            const WorkNumberDrawSquare2PatternMaster& grid = PatternRow(grids, UsedPatternIds::GetUnusedPatternId(task), gridPath);
            const bool reverse = grid.CanReverse() && Sorvel::RandomUtils::FalseOrTrue();
            const int turns = grid.CanRotate() ? Sorvel::RandomUtils::Range(4) : 0;
            return Arrange(grid, reverse, turns);
        },
        [&](const Order& drawn) {
            // The key is built from the order after reversal and turning, so two draws that look
            // the same make the same question, whichever grid they came from. Start 1 with 2
            // columns and the values 1, 2, 4, 3 gives "paint-in-order:1:2:1,2,4,3,". The column
            // count tells apart equal values laid out in different widths.
            std::string question = "paint-in-order:" + std::to_string(task.StartNumber()) + ":" + std::to_string(drawn.column) + ":";
            for (int v : drawn.values) question += std::to_string(v) + ",";
            return question;
        });
    const CommonSpriteColorType color = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);

    m_count = static_cast<int>(order.values.size());
    m_next = 1;
    m_positions = LayoutPositionCalculator::GetPositions(m_count, order.column, glm::vec2(m_layoutSpacing));
    // Takes the turned row count, which is why the checks also test the columns of a grid that can
    // rotate. Four rows read entry 2.
    m_scale = m_scales.at(static_cast<size_t>(order.row - 2));
    // Only x and y are scaled, z keeps its value, and empty references are skipped. m_positions
    // stays unscaled, which AnswerAsync has to allow for.
    for (const auto& base : m_scaleBases)
        if (Platform::Node* node = base.Get()) node->SetLocalScale({m_scale, m_scale, node->LocalScale().z});

    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberSquareSource.Get(), m_positions);
    for (size_t i = 0; i < m_squares.size(); ++i) {
        // The value is the square's place in the painting order, counted from 1, and the number is
        // what it shows. With start number 11, value 3 shows 13. The callback gets both, since
        // progress is compared by value and the voice needs the number.
        const int value = order.values[i];
        const int number = value + task.StartNumber() - 1;
        m_squares[i]->Setup(std::to_string(number), color, [this, i, value, number] { OnEnter(i, value, number); });
    }
    // The tutorial takes the first two squares in layout order, hence the size test. Its first
    // argument is true for task id 1 only.
    if (m_squares.size() >= 2) m_dragTutorial->Setup(setupData.TaskId() == 1, m_squares[0], m_squares[1]);
    setupData.SetRowTitle({{"start", std::to_string(task.StartNumber()), VoiceUtils::GetVoiceFileName(task.StartNumber())}});
    co_return;
}

// Handles every touch, on painted squares too. The number is spoken in each case; then a value
// below m_next is already painted and ends the call, an equal one is painted, and a larger one is
// out of turn. With m_next at 3, squares 1 and 2 only speak, 3 moves on and 4 is marked incorrect.
void NumberDrawSquare1Controller::OnEnter(size_t index, int value, int number) {
    if (auto* tutorial = m_dragTutorial.Get()) tutorial->Stop();
    VoiceUtils::Play(this, number, m_scene);
    if (value < m_next) return;
    NumberSquare* square = m_squares[index];
    const bool isNext = value == m_next;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(square, isNext);
    if (!isNext) {
        // Out of turn: no miss, nothing painted.
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        return;
    }
    // With 9 squares, m_next reaches 10 on the last one and the answer starts. From then on each
    // value is below m_next, so later touches return early and the answer cannot start twice.
    ++m_next;
    square->Draw();
    if (m_next > m_count)
        AnswerAsync().Forget();
    else
        SeTypeExtensionMethods::Play(SeType::POCO);
}

Platform::Task<> NumberDrawSquare1Controller::AnswerAsync() {
    // Held in a local so that it lives through the delay and the scene's answer below.
    auto block = TapBlocker::Block("NumberDrawSquare1.Answer");
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // Finds the largest x and the smallest y of the layout. Reading the front is allowed because
    // this runs only after a square was painted, so there is at least one position.
    float maxX = m_positions.front().x, minY = m_positions.front().y;
    for (glm::vec2 p : m_positions) {
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
    }
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) {
        Platform::Node* node = checkmark->GetNode();
        // The corner is scaled first and the offset added after, so the gap to the grid is the
        // same at each scale. A corner at (1.5, -1.5) with scale 0.8 and offset 0.5 puts the
        // checkmark at (1.7, -1.7).
        node->SetLocalPosition({maxX * m_scale + m_checkmarkOffset, minY * m_scale - m_checkmarkOffset, node->LocalPosition().z});
        checkmark->Play();
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

// ---- by comparison ------------------------------------------------------------------------------

std::vector<int> NumberLargeDrawSquare1Controller::DrawNumbers(const WorkNumberLargeDrawSquare1Master& row, int base) {
    // Splits the range into the two sides of the base; the base goes into neither list.
    std::vector<int> asked, other;
    for (int n = row.MinNumber(); n <= row.MaxNumber(); ++n) {
        if (OnAskedSide(n, base, row.IsSmall())) asked.push_back(n);
        if (OnOtherSide(n, base, row.IsSmall())) other.push_back(n);
    }
    // These are taken first so that each grid has at least two squares to paint and one to leave
    // alone. The load check has made sure both lists are long enough.
    const std::vector<int> two = Seq::RandomElements(asked, 2);
    const std::vector<int> one = Seq::RandomElements(other, 1);
    // Gathers what is left of the range from both sides, so a grid can hold more than two squares
    // to paint. Leaving out the numbers already taken keeps them from showing twice, and the base
    // is kept out because it is neither smaller nor larger than itself.
    std::vector<int> rest;
    for (int n = row.MinNumber(); n <= row.MaxNumber(); ++n)
        if (n != base && std::ranges::find(two, n) == two.end() && std::ranges::find(one, n) == one.end()) rest.push_back(n);
    // Three cells are already filled, so a 3 by 3 grid draws 6 more here.
    std::vector<int> numbers = Seq::RandomElements(rest, row.Column() * row.Row() - 3);
    numbers.insert(numbers.end(), two.begin(), two.end());
    numbers.insert(numbers.end(), one.begin(), one.end());
    // Without the shuffle, the three numbers taken first would stand in the last three cells.
    Seq::Shuffle(numbers);
    return numbers;
}

Platform::Task<> NumberLargeDrawSquare1Controller::SetupAsync(const WorkMixPatternSetupData& setupDataRef) {
    // Kept by value: the caller's record need not outlive the core's set-up.
    const WorkMixPatternSetupData setupData = setupDataRef;
    const std::string& path = setupData.Row().TablePath("tasks");
    const auto& tasks = setupData.Tables().Get<WorkNumberLargeDrawSquare1Master>("tasks");
    // The scales belong to the core on this screen, so the count for the check comes from there.
    const int scaleCount = static_cast<int>(m_coreController->Scales().size());
    setupData.Tables().CheckOnce([&] { NumberDrawSquareRows::Check(path, tasks.All(), scaleCount); });
    const WorkNumberLargeDrawSquare1Master& task = TaskRow(tasks, setupData, path);
    const int base = UsedValuesStatic::Get(task.BasicNumbers());

    const std::vector<int> numbers = DrawNumbers(task, base);
    std::vector<std::string> texts;
    std::vector<bool> answer;
    // Both lists run parallel to numbers, so one index means the same square in all three. The
    // core's callback relies on this when it passes an index.
    for (int n : numbers) {
        texts.push_back(std::to_string(n));
        answer.push_back(OnAskedSide(n, base, task.IsSmall()));
    }
    const CommonSpriteColorType color = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
    const Platform::Color frame = CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(color);
    const Platform::Color fill = CommonSpriteColorTypeExtensionMethods::GetLightPuzzleColor(color);
    setupData.SetRowTitle(task.IsSmall() ? "smaller" : "larger", {{"base", std::to_string(base), VoiceUtils::GetVoiceFileName(base)}});

    IWorkMixScene* scene = setupData.WorkMixScene();
    // Captures its own copy of numbers, since it may be called after this function's locals are
    // gone.
    std::function<void(int)> onEnter = [this, scene, numbers](int index) { VoiceUtils::Play(this, numbers[static_cast<size_t>(index)], scene); };
    constexpr float kFontSize = 8;
    co_await m_coreController->SetupAsync(setupData, task.Column(), task.Row(), texts, answer, frame, fill, kFontSize, std::move(onEnter));
}

// ---- kana -----------------------------------------------------------------------------------------

const char* KatakanaDrawSquare1Controller::TitleCase(const std::string& asked, const std::vector<std::string>& others) {
    namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;
    // Folding both kana to hiragana makes the two forms of one sound equal. Asked "ア" with only
    // "あ" beside it gives "katakana"; with "い", or with two others, it gives "plain". The size
    // test comes first, so front is not called on an empty list.
    if (others.size() != 1 || Kana::ToHiragana(others.front()) != Kana::ToHiragana(asked)) return "plain";
    return Kana::IsHiragana(asked) ? "hiragana" : "katakana";
}

Platform::Task<> KatakanaDrawSquare1Controller::SetupAsync(const WorkMixPatternSetupData& setupDataRef) {
    // Kept by value: the caller's record need not outlive the core's set-up.
    const WorkMixPatternSetupData setupData = setupDataRef;
    const std::string& path = setupData.Row().TablePath("tasks");
    const std::string& shapePath = setupData.Row().TablePath("shapes");
    const auto& tasks = setupData.Tables().Get<WorkNumberDrawSquare1Master>("tasks");
    const auto& shapes = setupData.Tables().Get<WorkNumberDrawSquare1PatternMaster>("shapes");
    setupData.Tables().CheckOnce([&] { NumberDrawSquareRows::Check(path, tasks.All(), shapePath, shapes.All()); });
    const WorkNumberDrawSquare1Master& task = TaskRow(tasks, setupData, path);
    const WorkNumberDrawSquare1PatternMaster& shape = PatternRow(shapes, UsedPatternIds::GetUnusedPatternId(task), shapePath);

    // Asked and others are copies in the coroutine's frame, so they last through the awaited
    // set-up of the core.
    const std::string asked = UsedCharacters::UnusedElementAtRandom(task.CorrectCharacters());
    const std::vector<std::string> others = task.IncorrectCharacters();
    // A kana without a voice file name passes an empty string instead.
    setupData.SetRowTitle(TitleCase(asked, others), {{"kana", asked, VoiceUtils::GetVoiceFileName(asked).value_or("")}});

    const Platform::Color color = DrawSquareColorManager::GetColor(setupData);
    // Blank squares around the shape take larger letters.
    const float fontSize = others.empty() ? 10.0f : 8.0f;
    const std::string stage = shape.Stage();
    co_await m_coreController->SetupAsync(setupData, asked, others, stage, shape.IsRotate(), false, color, fontSize);
}

}  // namespace MyProject::NumberDrawSquare

/*
 * Reads a task's live nodes into a Table snapshot and works out from it which button, cell or drag
 * answers the question, or which one answers it wrongly. The public functions wrap lambdas or a
 * plain function that take the task and a flag, right, and the snapshot is taken afresh on each of
 * those calls, so nothing is cached between tasks. An empty result means the screen did not show
 * what the finder looks for. The whole reading rests on Named returning nodes row by row from the
 * left, since cells, headings and boxes are matched by index. The array at the end ties the
 * controller names to the finders.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTable/NumberTableFinders.h"
#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberTableFinders {

namespace {
namespace Colors = CommonSpriteColorTypeExtensionMethods;
using Nodes = std::vector<Platform::Node*>;
// The gap between a colour and its shape in the titles and the buttons.
const std::string kOf = "の  ";

// The palette for the lookups by tint, short name and full name; a colour outside these eight
// reads as NONE in all three.
constexpr std::array kColors{CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN,        CommonSpriteColorType::BLUE,
                             CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE,       CommonSpriteColorType::YELLOW_GREEN,
                             CommonSpriteColorType::AQUA,   CommonSpriteColorType::PURPLE};

// Matches by substring, so the texture name may hold more than the master's file name; the first
// master row that fits wins. The renderer must not be null, while an empty sprite or texture gives
// NONE.
ShapeType ShapeOfSprite(const Platform::SpriteRenderer* renderer) {
    const Platform::Sprite* sprite = renderer->sprite().get();
    if (!sprite || !sprite->texture()) return ShapeType::NONE;
    const std::string& name = sprite->texture()->Name();
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (name.find(row.SpriteFileName()) != std::string::npos) return row.GetShapeType();
    return ShapeType::NONE;
}

// The tint has to equal a palette colour, so a shape drawn in some other shade is recorded as NONE
// and counts for no cell.
CommonSpriteColorType ColorOfShape(const Platform::Color& color) {
    for (CommonSpriteColorType type : kColors)
        if (Colors::GetColor(type) == color) return type;
    return CommonSpriteColorType::NONE;
}

CommonSpriteColorType ColorOfShortName(const std::string& name) {
    for (CommonSpriteColorType type : kColors)
        if (Colors::GetShortName(type) == name) return type;
    return CommonSpriteColorType::NONE;
}

// Walks depth first, and an inactive node cuts off its whole subtree, so hidden headings are not
// collected.
void Collect(Platform::Node* node, const std::string& name, Nodes& out) {
    if (!node->ActiveInHierarchy()) return;
    if (node->Name() == name) out.push_back(node);
    for (int i = 0; i < node->ChildCount(); ++i) Collect(node->GetChild(i), name, out);
}

// The active nodes of that name, top row first, each row from the left.
Nodes Named(Platform::Node* task, const std::string& name) {
    Nodes out;
    Collect(task, name, out);
    // Heights within 0.01 count as one row: nodes at y 1.0 and 1.005 are ordered by x, while one
    // at y 0.5 comes after both. Rows must therefore lie clearly further apart than that.
    std::ranges::sort(out, [](Platform::Node* a, Platform::Node* b) {
        const glm::vec3 p = a->Position(), q = b->Position();
        return std::abs(p.y - q.y) > 0.01f ? p.y > q.y : p.x < q.x;
    });
    return out;
}

std::string TextOf(Platform::Node* node) { return WorkPlayerSupport::ShownText(std::string(node->GetComponent<Platform::TextMesh>()->text())); }

// What the table and the field show: cell i is row i / 2 (a shape) and column i % 2 (a colour).
struct Table {
    // Entries that Read finds no node for keep their zero value or empty string, as the columns do
    // while the column headings are hidden.
    std::array<ShapeType, 2> rows{};
    std::array<CommonSpriteColorType, 2> columns{};
    Nodes cells;
    std::array<std::string, 4> shown;
    // Shapes of the field by (shape, colour).
    std::vector<std::pair<ShapeType, CommonSpriteColorType>> shapes;

    // The true count, taken from the field and not from the printed numbers; shapes holds one
    // entry per shape drawn, so duplicates are what is counted.
    int Real(ShapeType shape, CommonSpriteColorType color) const {
        return static_cast<int>(std::ranges::count(shapes, std::pair{shape, color}));
    }
    int Real(int cell) const { return Real(rows[static_cast<size_t>(cell / 2)], columns[static_cast<size_t>(cell % 2)]); }
    // The reverse of the index rule: the second shape with the first colour gives 2. A pair that
    // no heading names gives -1, which callers must test before indexing.
    int Cell(ShapeType shape, CommonSpriteColorType color) const {
        for (int i = 0; i < 4; ++i)
            if (rows[static_cast<size_t>(i / 2)] == shape && columns[static_cast<size_t>(i % 2)] == color) return i;
        return -1;
    }
};

// The caps of two headings and four numbers keep the fixed arrays in range, and fewer nodes just
// leave the rest at their defaults. Number i belongs to cell i only because Named sorts top row
// first.
Table Read(Platform::Node* task) {
    Table t;
    const Nodes rows = Named(task, "RowHeading");
    const Nodes columns = Named(task, "ColumnHeading");
    for (size_t i = 0; i < rows.size() && i < 2; ++i) t.rows[i] = ShapeOfSprite(rows[i]->GetComponent<Platform::SpriteRenderer>());
    for (size_t j = 0; j < columns.size() && j < 2; ++j) t.columns[j] = ColorOfShortName(TextOf(columns[j]));
    t.cells = Named(task, "Count");
    for (size_t i = 0; i < t.cells.size() && i < 4; ++i) t.shown[i] = TextOf(t.cells[i]);
    for (SetSpriteComponent* shape : task->GetComponentsInChildren<SetSpriteComponent>(false)) {
        const auto* renderer = shape->GetNode()->GetComponent<Platform::SpriteRenderer>();
        t.shapes.emplace_back(ShapeOfSprite(renderer), ColorOfShape(renderer->color()));
    }
    return t;
}

// The button showing text, or (wrong) the first showing another.
Nodes ButtonOf(Platform::Node* task, const std::string& text, bool right) {
    // Comparing the match with right serves both cases: for "3" among buttons 2, 3, 4 a right
    // answer returns 3 and a wrong one returns 2, the first that differs.
    for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>(false))
        if ((WorkPlayerSupport::ShownText(std::string(button->Text()->text())) == text) == right) return {button->GetNode()};
    return {};
}

ShapeType ShapeOfName(const std::string& name) {
    for (ShapeType shape : {ShapeType::CIRCLE, ShapeType::TRIANGLE, ShapeType::SQUARE, ShapeType::STAR, ShapeType::HEART})
        if (WorkPlayerSupport::ShownText(ShapeTypeExtensionMethods::GetName(shape)) == name) return shape;
    return ShapeType::NONE;
}
}  // namespace

WorkPlayerSupport::AnswerFinder MissingCount() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const Table t = Read(task);
        // With 3, ？, 2, 1 shown, i is 1, so the shapes of the first row's shape in the second
        // column's colour are counted, and that number is the button to look for.
        for (int i = 0; i < 4; ++i)
            if (t.shown[static_cast<size_t>(i)] == "？") return ButtonOf(task, std::to_string(t.Real(i)), right);
        return Nodes{};
    });
}

WorkPlayerSupport::AnswerFinder WrongCell() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const Table t = Read(task);
        // A cell showing 4 over three real shapes differs, so it is the right tap; for a wrong tap
        // the same test picks the first cell whose number agrees. The bound on cells.size() keeps
        // the returned node valid.
        for (int i = 0; i < 4 && i < static_cast<int>(t.cells.size()); ++i)
            if ((t.shown[static_cast<size_t>(i)] != std::to_string(t.Real(i))) == right) return Nodes{t.cells[static_cast<size_t>(i)]};
        return Nodes{};
    });
}

WorkPlayerSupport::AnswerFinder NamedCell() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        // "<colour>の  <shape>は  なんこ  かな？"
        const std::string title = WorkPlayerSupport::ShownText(WorkPlayerSupport::HeaderTitleText());
        const size_t of = title.find(kOf);
        // The search starts at the colour's end, so the same character inside the colour name is
        // not taken for the end of the shape name. If the first search failed, this one fails too.
        const size_t is = title.find("は  ", of);
        if (of == std::string::npos || is == std::string::npos) return Nodes{};
        const std::string colorName = title.substr(0, of);
        CommonSpriteColorType color = CommonSpriteColorType::NONE;
        for (CommonSpriteColorType type : kColors)
            if (WorkPlayerSupport::ShownText(Colors::GetName(type)) == colorName) color = type;
        const Table t = Read(task);
        // Title and column headings name colours differently, by full and by short name; both are
        // turned into the enum so that they can meet here. The offsets are bytes, hence kOf.size()
        // and not a count of characters.
        const int cell = t.Cell(ShapeOfName(title.substr(of + kOf.size(), is - of - kOf.size())), color);
        if (cell < 0) return Nodes{};
        // The answer is the number printed in the cell, so this works on a screen without a field
        // of shapes.
        return ButtonOf(task, t.shown[static_cast<size_t>(cell)], right);
    });
}

WorkPlayerSupport::AnswerFinder CellOfCount() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        // "かずが  <n> の  いろと  かたちを  えらんでね"
        const std::string title = WorkPlayerSupport::ShownText(WorkPlayerSupport::HeaderTitleText());
        const size_t from = title.find_first_of("0123456789");
        if (from == std::string::npos) return Nodes{};
        // Takes the whole run of digits, so 12 stays 12. If the digits end the title, the length
        // comes out larger than what is left and substr stops at the end.
        const std::string count = title.substr(from, title.find_first_not_of("0123456789", from) - from);
        const Table t = Read(task);
        for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>(false)) {
            // "<short colour>の  <shape>"
            const std::string name = WorkPlayerSupport::ShownText(std::string(button->Text()->text()));
            const size_t of = name.find(kOf);
            if (of == std::string::npos) continue;
            const int cell = t.Cell(ShapeOfName(name.substr(of + kOf.size())), ColorOfShortName(name.substr(0, of)));
            // A button that names no cell is passed over even when a wrong answer is wanted, so
            // the wrong tap is a real cell with another number.
            if (cell >= 0 && (t.shown[static_cast<size_t>(cell)] == count) == right) return Nodes{button->GetNode()};
        }
        return Nodes{};
    });
}

WorkPlayerSupport::Moves ColourHeadingMoves(Platform::Node* task, bool right) {
    // The headings wait hidden: a card's column is the one whose two counts are its colour's shapes.
    const Table t = Read(task);
    // Sorted from the left, so boxes[j] stands under the same index as column j of the numbers.
    const Nodes boxes = Named(task, "Box");
    WorkPlayerSupport::Moves moves;
    if (boxes.size() != 2) return moves;
    for (DraggableTextCard* card : task->GetComponentsInChildren<DraggableTextCard>(false)) {
        const CommonSpriteColorType color = ColorOfShortName(WorkPlayerSupport::ShownText(std::string(card->CharacterText()->text())));
        for (size_t j = 0; j < 2; ++j) {
            // Column j holds numbers j and j + 2. With 2, 3, 3, 2 shown, a colour with two of the
            // first shape and three of the second fits column 0 (2 over 3) and not column 1 (3
            // over 2).
            const bool fits = t.shown[j] == std::to_string(t.Real(t.rows[0], color)) && t.shown[j + 2] == std::to_string(t.Real(t.rows[1], color));
            if (fits == right) {
                moves.emplace_back(card->GetNode(), boxes[j]);
                break;
            }
        }
        // One misplaced card is enough for a wrong answer, whereas a right one goes on until the
        // cards run out.
        if (!right && !moves.empty()) break;
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder ColourHeadings() { return WorkPlayerSupport::DragFinder(&ColourHeadingMoves); }

}  // namespace MyProject::NumberTableFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Keyed by the controller's name as text, so renaming a controller means changing its entry here
// too. The entries hold the functions that make the finders, not finished finders.
const AnswerRegistration registrations[]{
    {"NumberTable1Controller", {&NumberTableFinders::MissingCount}},
    {"NumberTable2Controller", {&NumberTableFinders::WrongCell}},
    {"NumberTable3Controller", {&NumberTableFinders::NamedCell}},
    {"NumberTable4Controller", {&NumberTableFinders::CellOfCount}},
    {"NumberTable5Controller", {&NumberTableFinders::ColourHeadings}},
};
}  // namespace
}  // namespace MyProject

#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include <algorithm>
#include <optional>
#include <utility>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>
#include <vector>
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinMatch/PhysicsMoneyCoin.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::MoneyWorkFinders {

namespace {
std::string EmphasisedText(const std::string& title) {
    const std::string open = "<style=em>", close = "</style>";
    const size_t start = title.find(open);
    if (start == std::string::npos) return {};
    const size_t end = title.find(close, start);
    return end == std::string::npos ? std::string() : title.substr(start + open.size(), end - start - open.size());
}

std::string NameOf(Platform::Node* button) {
    Platform::Node* name = button->Find("Name");
    auto* text = name ? name->GetComponent<Platform::TextBase>() : nullptr;
    return text ? text->text() : std::string();
}

std::vector<Platform::Node*> ShownPieces(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (auto* button : task->GetComponentsInChildren<MoneyButton>(false))
        if (button->GetNode()->ActiveInHierarchy()) out.push_back(button->GetNode());
    return out;
}
}  // namespace

int YenOf(const std::string& text) {
    int value = 0;
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC) {
            // Full-width digits are U+FF10 to U+FF19: EF BC 90 to EF BC 99.
            const unsigned char last = static_cast<unsigned char>(text[i + 2]);
            if (last >= 0x90 && last <= 0x99) {
                digit = last - 0x90;
                i += 2;
            }
        }
        if (digit >= 0) {
            value = value * 10 + digit;
            any = true;
        } else if (any) {
            break;
        }
    }
    return value;
}

WorkPlayerSupport::AnswerFinder Select() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::string asked = EmphasisedText(NumberAdditionWorkFinders::TitleText());
        std::vector<Platform::Node*> taps;
        if (asked.empty()) return taps;
        for (auto* button : task->GetComponentsInChildren<MoneyButton>(false)) {
            Platform::Node* node = button->GetNode();
            if (!node->ActiveInHierarchy() || (NameOf(node) == asked) != right) continue;
            taps.push_back(node);
            if (!right) break;
        }
        return taps;
    });
}


WorkPlayerSupport::AnswerFinder SelectLarge1() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool isLarge = NumberAdditionWorkFinders::TitleText().find("おおきい") != std::string::npos;
        const std::vector<Platform::Node*> pieces = ShownPieces(task);
        std::vector<int> values;
        for (Platform::Node* piece : pieces) values.push_back(YenOf(NameOf(piece)));
        std::vector<Platform::Node*> taps;
        if (values.empty()) return taps;
        const int best = isLarge ? *std::max_element(values.begin(), values.end()) : *std::min_element(values.begin(), values.end());
        for (size_t i = 0; i < pieces.size(); ++i)
            if ((values[i] == best) == right) {
                taps.push_back(pieces[i]);
                break;
            }
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder Basic() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> pieces = ShownPieces(task);
        if (!right && !pieces.empty()) pieces.resize(1);
        return pieces;
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

int ShownSum(Platform::Node* node) {
    int sum = 0;
    if (!node) return sum;
    for (Platform::Node* piece : ShownPieces(node)) sum += YenOf(NameOf(piece));
    return sum;
}

WorkPlayerSupport::AnswerFinder TotalAmount() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::string sum = MoneyAmountText::Of(ShownSum(task->Find("Pieces")));
        std::vector<Platform::Node*> taps;
        Platform::Node* amounts = task->Find("Amounts");
        if (!amounts) return taps;
        for (int k = 0; k < amounts->ChildCount(); ++k) {
            Platform::Node* button = amounts->GetChild(k);
            auto* text = button->GetComponent<Platform::TextBase>();
            if (text && (text->text() == sum) == right) {
                taps.push_back(button);
                break;
            }
        }
        return taps;
    });
}


WorkPlayerSupport::AnswerFinder SameOrDifferent() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool isSame = ShownSum(task->Find("Panel1")) == ShownSum(task->Find("Panel2"));
        Platform::Node* button = task->Find(isSame == right ? "Answers/Same" : "Answers/Different");
        return button ? std::vector<Platform::Node*>{button} : std::vector<Platform::Node*>{};
    });
}

WorkPlayerSupport::AnswerFinder LargerPanel() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const bool isLarge = NumberAdditionWorkFinders::TitleText().find("おおきい") != std::string::npos;
        const bool firstIsLarger = ShownSum(task->Find("Panel1")) > ShownSum(task->Find("Panel2"));
        const bool first = (firstIsLarger == isLarge) == right;
        Platform::Node* panel = task->Find(first ? "Panel1/Answer" : "Panel2/Answer");
        return panel ? std::vector<Platform::Node*>{panel} : std::vector<Platform::Node*>{};
    });
}


namespace {

constexpr glm::vec2 kTraySlots[] = {{2.4f, 1.3f}, {2.4f, -1.3f}, {0.8f, 1.3f}, {0.8f, -1.3f}, {-0.8f, 1.3f}, {-0.8f, -1.3f}, {-2.4f, 1.3f}, {-2.4f, -1.3f}};
constexpr glm::vec2 kAwaySlots[] = {{-8.5f, -4.2f}, {-6.8f, -4.2f}, {-5.1f, -4.2f}, {-8.5f, -2.6f}, {-6.8f, -2.6f}, {-5.1f, -2.6f}, {-3.4f, -4.2f}, {-3.4f, -2.6f}};

// The screen point of a world point, from two nodes of known place (the scatter area at the task's
// origin and the tray).
glm::vec2 ScreenOf(Platform::Node* task, glm::vec2 world) {
    Platform::Node* origin = task->Find("ScatterArea");
    Platform::Node* tray = task->Find("Tray");
    const glm::vec2 o = Platform::UITestInput::ScreenPosition(origin), t = Platform::UITestInput::ScreenPosition(tray);
    const glm::vec2 ow = glm::vec2(origin->Position()), tw = glm::vec2(tray->Position());
    const glm::vec2 scale = (t - o) / (tw - ow);
    return o + (world - ow) * scale;
}

void DragTo(Platform::Node* task, Platform::Node* piece, glm::vec2 world) {
    Platform::UITestInput::DragScreen(Platform::UITestInput::ScreenPosition(piece), ScreenOf(task, world), 12);
}

// Where a piece lies: clearly on the tray, clearly off it, or touching its edge, where the tray's
// trigger and a reading of the geometry may not agree.
enum class Place { On, Edge, Off };

struct Table {
    int price = 0;
    std::vector<MoneyCoinMatch::PhysicsMoneyCoin*> pieces;
    std::vector<Place> place;
};

// How far the piece's circle lies outside the tray's box, negative when it overlaps it (as the tray's
// trigger counts it).
float GapToTray(Platform::Node* task, Platform::Node* piece) {
    Platform::Node* tray = task->Find("Tray");
    const glm::vec2 centre = glm::vec2(tray->Position()), at = glm::vec2(piece->Position());
    const glm::vec2 half = tray->GetComponent<Platform::BoxCollider2D>()->size() * 0.5f;
    const auto* coin = piece->GetComponent<MoneyCoinMatch::PhysicsMoneyCoin>();
    const float radius = coin ? coin->Radius() : 0.0f;
    return glm::length(at - glm::clamp(at, centre - half, centre + half)) - radius;
}

Place PlaceOf(Platform::Node* task, Platform::Node* piece) {
    const float gap = GapToTray(task, piece);
    constexpr float kEdge = 0.25f;
    return gap < -kEdge ? Place::On : gap > kEdge ? Place::Off : Place::Edge;
}

Table ReadTable(Platform::Node* task) {
    Table table;
    Platform::Node* price = task->Find("Product/Price");
    table.price = price ? YenOf(price->GetComponent<Platform::TextBase>()->text()) : 0;
    if (!task->Find("Tray") || !task->Find("Pieces") || !task->Find("ScatterArea")) return table;
    for (auto* piece : task->Find("Pieces")->GetComponentsInChildren<MoneyCoinMatch::PhysicsMoneyCoin>(false)) {
        if (!piece->GetNode()->ActiveInHierarchy() || !piece->GetMoneyMaster()) continue;
        table.pieces.push_back(piece);
        table.place.push_back(PlaceOf(task, piece->GetNode()));
    }
    return table;
}

int FaceValue(const MoneyCoinMatch::PhysicsMoneyCoin* piece) { return piece->GetMoneyMaster()->Value(); }

// The tray's total as the screen shows it (0 while it is empty).
int ShownTrayTotal(Platform::Node* task) {
    Platform::Node* total = task->Find("Tray/Total");
    const std::string text = total ? total->GetComponent<Platform::TextBase>()->text() : "";
    return text.empty() ? 0 : YenOf(text);
}

// The pieces that pay the price exactly, keeping as many of those on the tray as it can; empty when
// none do.
std::vector<bool> Payment(const Table& table) {
    const size_t n = table.pieces.size();
    std::vector<bool> best;
    int bestKept = -1;
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        int sum = 0, kept = 0;
        for (size_t k = 0; k < n; ++k)
            if (mask & (1u << k)) {
                sum += FaceValue(table.pieces[k]);
                kept += table.place[k] == Place::On ? 1 : 0;
            }
        if (sum != table.price || kept <= bestKept) continue;
        bestKept = kept;
        best.assign(n, false);
        for (size_t k = 0; k < n; ++k) best[k] = (mask & (1u << k)) != 0;
    }
    return best;
}

// The piece nearest the tray's centre that is not clearly on it among those chosen.
template <class Chosen>
std::optional<size_t> NearestOff(const Table& table, Chosen chosen) {
    std::optional<size_t> best;
    float bestX = 0.0f;
    for (size_t k = 0; k < table.pieces.size(); ++k) {
        if (table.place[k] == Place::On || !chosen(k)) continue;
        // The tray lies to the right of the pieces: the rightmost piece has none on its way.
        const float x = table.pieces[k]->GetNode()->Position().x;
        if (!best || x > bestX) {
            best = k;
            bestX = x;
        }
    }
    return best;
}

// Whether laying these pieces on, one by one in this order, never makes the price exactly and ends
// above it.
bool Overpays(const Table& table, int shown, const std::vector<size_t>& order) {
    int sum = shown;
    for (size_t k : order)
        if ((sum += FaceValue(table.pieces[k])) == table.price) return false;
    return sum > table.price;
}

// Pieces not on the tray that overpay in this order; the fewest such, nearest the tray first where it
// can. Empty when none do.
std::vector<size_t> OverpayOrder(const Table& table, int shown) {
    std::vector<size_t> off;
    for (size_t k = 0; k < table.pieces.size(); ++k)
        if (table.place[k] != Place::On) off.push_back(k);
    const auto x = [&](size_t k) { return table.pieces[k]->GetNode()->Position().x; };
    const auto value = [&](size_t k) { return FaceValue(table.pieces[k]); };
    const auto overpays = [&](const std::vector<size_t>& order) { return Overpays(table, shown, order); };
    std::vector<size_t> best;
    for (unsigned mask = 1; mask < (1u << off.size()); ++mask) {
        std::vector<size_t> order;
        for (size_t i = 0; i < off.size(); ++i)
            if (mask & (1u << i)) order.push_back(off[i]);
        if (!best.empty() && order.size() >= best.size()) continue;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return x(a) > x(b); });
        if (!overpays(order)) std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return value(a) > value(b); });
        // A small extra piece laid on first keeps a row of equal pieces off the price (1 beside 10 10 10).
        if (!overpays(order)) std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return value(a) < value(b); });
        if (overpays(order)) best = order;
    }
    return best;
}

// Whether a piece lies at that place.
bool Taken(const Table& table, glm::vec2 at) {
    return std::any_of(table.pieces.begin(), table.pieces.end(), [&](auto* piece) { return glm::length(glm::vec2(piece->GetNode()->Position()) - at) < 0.8f; });
}

// A place away from the tray that no piece lies at.
int FreeAwaySlot(const Table& table) {
    for (int slot = 0; slot < 8; ++slot)
        if (!Taken(table, kAwaySlots[slot])) return slot;
    return 0;
}

// How close to the tray a loose piece may lie before a wrong payment moves it away.
constexpr float kNearTray = 1.5f;

Platform::Color PriceColor(Platform::Node* task) {
    Platform::Node* price = task->Find("Product/Price");
    auto* text = price ? price->GetComponent<Platform::TextBase>() : nullptr;
    return text ? text->color() : Platform::Color();
}

// A tray slot no piece lies at.
int FreeSlot(Platform::Node* task, const Table& table) {
    const glm::vec2 tray = glm::vec2(task->Find("Tray")->Position());
    for (int slot = 0; slot < 8; ++slot)
        if (!Taken(table, tray + kTraySlots[slot])) return slot;
    return 0;
}

void Settle(WorkPlayerSupport::WorkPlayer& player) {
    player.Step(16);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

}  // namespace

bool OnTray(Platform::Node* task, Platform::Node* piece) { return GapToTray(task, piece) < 0.0f; }

void DragOntoTray(Platform::Node* task, Platform::Node* piece, int slot) {
    DragTo(task, piece, glm::vec2(task->Find("Tray")->Position()) + kTraySlots[slot % 8]);
}

void DragOffTray(Platform::Node* task, Platform::Node* piece, int slot) { DragTo(task, piece, kAwaySlots[slot % 8]); }

// The first drag of an overpaying order, and where to: a piece of the order whose way to a free slot
// passes no other loose piece, so that no push adds to the release (a push that made the price exactly
// would turn the wrong answer right); the order's own first piece and slot when no way is clear.
struct FirstDrag {
    size_t piece = 0;
    int slot = 0;
};

FirstDrag ClearFirstDrag(Platform::Node* task, const Table& table, const std::vector<size_t>& order, int shown) {
    const glm::vec2 tray = glm::vec2(task->Find("Tray")->Position());
    const auto at = [&](size_t k) { return glm::vec2(table.pieces[k]->GetNode()->Position()); };
    const auto blocker = [&](size_t k, glm::vec2 to) {
        const glm::vec2 from = at(k), way = to - from;
        const float length2 = std::max(glm::dot(way, way), 1e-6f);
        for (size_t other = 0; other < table.pieces.size(); ++other) {
            if (other == k || table.place[other] == Place::On) continue;
            const float t = std::clamp(glm::dot(at(other) - from, way) / length2, 0.0f, 1.0f);
            const float reach = (table.pieces[k]->Radius() + table.pieces[other]->Radius()) * 1.2f;
            if (glm::length(at(other) - (from + way * t)) < reach) return true;
        }
        return false;
    };
    const auto keepsOff = [&](size_t first) {
        std::vector<size_t> firstAhead{first};
        for (size_t k : order)
            if (k != first) firstAhead.push_back(k);
        return Overpays(table, shown, firstAhead);
    };
    for (size_t first : order) {
        if (!keepsOff(first)) continue;
        for (int slot = 0; slot < 8; ++slot)
            if (!Taken(table, tray + kTraySlots[slot]) && !blocker(first, tray + kTraySlots[slot])) return {first, slot};
    }
    return {order.front(), FreeSlot(task, table)};
}

WorkPlayerSupport::AnswerFinder PayOnTray() {
    WorkPlayerSupport::AnswerFinder finder;
    // A dragged piece pushes the pieces on its way, so a piece lying between it and the tray can be
    // pushed on too. Pieces go onto the tray nearest first, so none of the others is on the way; a
    // piece touching the tray's edge is moved clearly on or clearly off before it is counted.
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        const Platform::Ref<Platform::Node> alive{task};
        Table table = ReadTable(task);
        if (table.pieces.empty() || table.price <= 0) return false;
        if (!isRight) {
            // Pieces laid on so that no release makes the price exactly, nearest the tray first
            // where the sums allow, until a release ends above it.
            for (int move = 0; move < 24; ++move) {
                // A loose piece near the tray is moved away first: a dragged piece swings as it follows
                // the pointer, and a push onto the tray could make the price exactly.
                std::optional<size_t> near;
                for (size_t k = 0; k < table.pieces.size() && !near; ++k)
                    if (table.place[k] != Place::On && GapToTray(task, table.pieces[k]->GetNode()) < kNearTray) near = k;
                if (near) {
                    DragOffTray(task, table.pieces[*near]->GetNode(), FreeAwaySlot(table));
                    Settle(player);
                    if (!alive.Get()) return false;
                    table = ReadTable(task);
                    continue;
                }
                const int shown = ShownTrayTotal(task);
                const std::vector<size_t> order = OverpayOrder(table, shown);
                if (order.empty()) return false;
                const FirstDrag drag = ClearFirstDrag(task, table, order, shown);
                DragOntoTray(task, table.pieces[drag.piece]->GetNode(), drag.slot);
                player.Step(8);
                if (!alive.Get()) return false;
                Settle(player);
                if (!alive.Get()) return false;
                const int now = ShownTrayTotal(task);
                if (now > table.price) return true;
                if (now == table.price) return false;  // a push paid the price: that release was right
                table = ReadTable(task);
            }
            return false;
        }
        // One drag at a time, reading the table again after each: first every piece that must go is
        // taken off (that only lowers the total), then the payment is laid on, nearest first. The
        // price turns red once a release has paid it.
        const Platform::Color unpaid = PriceColor(task);
        const auto paid = [&] { return !alive.Get() || PriceColor(task) != unpaid; };
        for (int move = 0; move < 24; ++move) {
            const std::vector<bool> pay = Payment(table);
            if (pay.empty()) return false;
            std::optional<size_t> off;
            for (size_t k = 0; k < table.pieces.size() && !off; ++k)
                if (!pay[k] && table.place[k] != Place::Off) off = k;
            if (off) {
                DragOffTray(task, table.pieces[*off]->GetNode(), FreeAwaySlot(table));
            } else if (const std::optional<size_t> onto = NearestOff(table, [&](size_t i) { return pay[i]; })) {
                DragOntoTray(task, table.pieces[*onto]->GetNode(), FreeSlot(task, table));
            } else if (std::count(pay.begin(), pay.end(), true) > 0) {
                // Paid by a push after the last release: one more release on the tray is judged. The
                // pieces take turns, since the tray may not yet count one that a push laid on.
                std::vector<size_t> paying;
                for (size_t k = 0; k < pay.size(); ++k)
                    if (pay[k]) paying.push_back(k);
                DragOntoTray(task, table.pieces[paying[static_cast<size_t>(move) % paying.size()]]->GetNode(), FreeSlot(task, table));
            } else {
                return false;
            }
            player.Step(8);
            if (paid()) return true;
            Settle(player);
            if (paid()) return true;
            table = ReadTable(task);
        }
        return false;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder SortByAmount() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        for (SortPuzzle::NumberCard* card : task->GetComponentsInChildren<SortPuzzle::NumberCard>(false)) {
            Platform::Node* amount = card->GetNode()->Find("Money/Amount");
            if (!card->GetNode()->ActiveInHierarchy() || !amount) continue;
            row.cards.emplace_back(card->GetNode(), amount->GetComponent<Platform::TextBase>()->text());
            row.solution.push_back(row.cards.back().second);
        }
        std::sort(row.solution.begin(), row.solution.end(), [](const std::string& a, const std::string& b) { return YenOf(a) > YenOf(b); });
        return row;
    });
}

}  // namespace MyProject::MoneyWorkFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"MoneyCoinBasicController", {&MoneyWorkFinders::Basic, WorkResult::AllCorrect}},
    {"MoneyCoinLargeSortPuzzle1Controller", {&MoneyWorkFinders::SortByAmount, WorkResult::AllCorrect}},
    {"MoneyCoinMatchController", {&MoneyWorkFinders::PayOnTray}},
    {"MoneyCoinSelectController", {&MoneyWorkFinders::Select}},
    {"MoneyCoinSelectCorrect1Controller", {&MoneyWorkFinders::TotalAmount}},
    {"MoneyCoinSelectCorrect2Controller", {&MoneyWorkFinders::TotalAmount}},
    {"MoneyCoinSelectLarge1Controller", {&MoneyWorkFinders::SelectLarge1}},
    {"MoneyCoinSelectLarge2Controller", {&MoneyWorkFinders::LargerPanel}},
    {"MoneyCoinSelectSameController", {&MoneyWorkFinders::SameOrDifferent}},
};
}  // namespace
}  // namespace MyProject

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MyProject {

// One JSON text checked against the grammar in a single pass and laid out flat, values in document
// order, so a table's rows can be read straight into their fields without a document tree. Strings and
// numbers stay text until read. It takes what the tree reader (nlohmann) takes, except a byte order
// mark, which it leaves to the tree; its readers give the values the tree would give, or refuse.
class JsonTape {
public:
    static constexpr uint32_t NONE = UINT32_MAX;
    enum class Kind : uint8_t { Object, Array, String, Number, True, False, Null };
    struct Node {
        Kind kind;
        // A string without escapes; a number without fraction or exponent.
        bool plain;
        // Strings: the bytes between the quotes. Numbers and literals: their text. Containers: from the
        // bracket to its partner, both included.
        uint32_t begin;
        uint32_t end;
        // Containers: members or items.
        uint32_t count;
        // The node after this value and everything in it. An object's members follow it as key, value.
        uint32_t next;
    };

    // The nodes, in storage that is not cleared when made: a large table's tape touches only the pages
    // its nodes fill.
    struct Nodes {
        std::unique_ptr<Node[]> data;
        uint32_t size = 0;
        uint32_t capacity = 0;
        void Reserve(size_t count);
        [[gnu::always_inline]] void Push(const Node& node) {
            if (size == capacity) Reserve(static_cast<size_t>(capacity) * 2 + 16);
            data[size++] = node;
        }
    };

    // False when the text is not exactly one JSON value.
    bool Parse(std::string_view text);
    // The one value starting at offset (white space before it skipped), the tape holding just it (its
    // node 0); the offset past it and the white space behind, or SIZE_MAX when no valid value is there.
    size_t ParseAt(std::string_view text, size_t offset);
    // The items of the array that is the member `name` of the object the whole text is, one at a time,
    // each alone on this tape when handed to item with its index and the bytes left after it: a table
    // of megabytes needs the nodes of one row, not of all. The text is checked as Parse checks it. False
    // where Parse and Member would not give the array (invalid text, no such member or one named twice
    // or with escapes, no array) or where item returns false.
    bool ForEachItem(std::string_view text, std::string_view name, const std::function<bool(const JsonTape& item, size_t index, size_t left)>& item);

    const Node& At(uint32_t index) const { return m_nodes.data[index]; }
    std::string_view Text(const Node& node) const { return m_text.substr(node.begin, node.end - node.begin); }
    // A string's value with its escapes undone (Parse has checked them).
    void Unescape(const Node& node, std::string& out) const;
    // The value of the object's one member named key; NONE when it is missing, named twice, or an
    // escaped name could be it.
    uint32_t Member(uint32_t object, std::string_view key) const;
    // A number as the tree reads it into a float (a whole number from its 64-bit value, any other
    // through a double) or a whole number into an int; false where the tree's answer is not that.
    bool Float(const Node& node, float& out) const;
    bool Int(const Node& node, int& out) const;

private:
    std::string_view m_text;
    Nodes m_nodes;
    // The scan's containers not yet closed, kept from value to value.
    std::vector<uint32_t> m_open;
};

}  // namespace MyProject

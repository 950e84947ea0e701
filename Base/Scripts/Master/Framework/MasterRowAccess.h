#pragma once

namespace MyProject {

// The one door to a row's stored fields, for the table readers and ToString. A row class declares
// `friend struct MasterRowAccess;`, a private default constructor and
// `template <class Self, class V> static void Fields(Self& self, V&& visit)` that names each stored
// field in order: visit("a", self.a); ...
struct MasterRowAccess {
    template <class Row, class V>
    static void Visit(Row& row, V&& visit) {
        Row::Fields(row, visit);
    }
    template <class Row>
    static Row Make() {
        return Row();
    }
    // The content build step: derived values recomputed from the row's own columns.
    template <class Row>
    static void Import(Row& row) {
        row.Import();
    }
};

}  // namespace MyProject

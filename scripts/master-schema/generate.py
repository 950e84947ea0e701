#!/usr/bin/env python3
"""Writes the master record classes, their tables and the counted storage wrappers from the schemas
beside this script (tables/*.json, wrappers/*.json). See README.md.

  generate.py OUT_DIR          write every output below OUT_DIR (a file is rewritten only when it changes)
  generate.py --list OUT_DIR   print the paths it would write, one a line

The output depends on the schemas alone: same schemas, same bytes."""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BANNER = "// Written by scripts/master-schema/generate.py from {schema}; edit the schema, not this file.\n"

# Types an accessor returns by value; everything else is returned by const reference.
VALUE_TYPES = {"int", "int32_t", "int64_t", "bool", "float", "double", "Platform::Color", "glm::vec2"}
# Types a constructor stores without std::move.
SCALAR_TYPES = {"int", "int32_t", "int64_t", "bool", "float", "double"}


class SchemaError(Exception):
    pass


def lower_first(name):
    return name[:1].lower() + name[1:]


def plural(name):
    if name.endswith("s"):
        return name
    return name + "s"


def snake_table_name(row_class):
    """The resource name the loader reads by default: the suffix Master dropped, a word at each capital
    and each run of digits, lower case, underscores (as MasterTableName does at run time)."""
    name = row_class[:-len("Master")] if row_class.endswith("Master") else row_class
    words = re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+", name)
    return "_".join(w.lower() for w in words)



# ----------------------------------------------------------------------------------------------
# Rows


class Field:
    def __init__(self, spec, where):
        self.name = spec.get("name")
        self.type = spec.get("type")
        if not self.type:
            raise SchemaError(f"{where}: a field needs a type")
        # "stored": false marks a value worked out on every load and never written to the table file.
        self.stored = bool(spec.get("stored", True))
        self.derived = bool(spec.get("derived", not self.stored))
        # A derived slot can still come in through the constructor (set by the content build).
        self.param = bool(spec.get("param", not self.derived))
        self.param_name = spec.get("paramName") or (lower_first(self.name) if self.name else None)
        self.param_type = spec.get("paramType", self.type)
        self.init = spec.get("init")
        self.param_default = spec.get("default")
        self.override = bool(spec.get("override", False))
        self.comment = spec.get("comment")
        self.letter = spec.get("letter")
        self.by_value = spec.get("byValue")
        # "array": the letters of a run of stored values kept as one std::array member named "member".
        self.array = spec.get("array")
        self.member = spec.get("member")
        if self.array:
            if not self.member:
                raise SchemaError(f"{where}: an array field needs a member name")
            self.param = False
        if self.param and not self.param_name:
            raise SchemaError(f"{where}: a constructor parameter needs a name")


class Row:
    def __init__(self, spec, schema, value_types):
        self.name = spec["class"]
        self.where = f"{schema}: {self.name}"
        self.comment = spec.get("comment")
        self.bases = spec.get("bases", [])
        self.final = spec.get("final", True)
        self.declare = spec.get("declare", [])
        # The hand-written source defines the constructor (a parameter that is not stored as it comes).
        # "constructor": the declaration as it stands; the hand-written source defines it.
        self.constructor = spec.get("constructor")
        self.hand_constructor = bool(spec.get("handConstructor", False)) or bool(self.constructor)
        # A row callers may make empty themselves (the text of this key is the comment over it).
        self.public_default = spec.get("publicDefault")
        self.private_declare = spec.get("privateDeclare", [])
        self.value_types = value_types
        self.fields = [Field(f, self.where) for f in spec.get("fields", [])]
        self.table = spec.get("table")
        self.referenced = bool(spec.get("referenced", False))
        self.table_object_alias = spec.get("tableObjectAlias", self.referenced)
        # Derived fields are a1, b1, c1, ... or, with "number", a1, a2, a3, ...
        self.derived_style = spec.get("derivedStyle", "letter")
        self.assign_letters()

    def assign_letters(self):
        # A field without a letter takes the next one of its kind after the previous field's; a field may
        # name its own (the shipped files fix the letters, gaps and order included).
        sequences = {
            False: list("abcdefghijklmnopqrstuvwxyz"),
            True: [f"a{n}" for n in range(1, 100)] if self.derived_style == "number" else [f"{c}1" for c in "abcdefghijklmnopqrstuvwxyz"],
        }
        position = {False: 0, True: 0}
        seen = set()
        for f in self.fields:
            seq = sequences[f.derived]
            if f.array:
                for letter in f.array:
                    if letter in seen:
                        raise SchemaError(f"{self.where}: field {letter} named twice")
                    seen.add(letter)
                    if letter in seq and seq.index(letter) >= position[False]:
                        position[False] = seq.index(letter) + 1
                continue
            if f.letter:
                if f.letter in seq and seq.index(f.letter) >= position[f.derived]:
                    position[f.derived] = seq.index(f.letter) + 1
            else:
                while position[f.derived] < len(seq) and seq[position[f.derived]] in seen:
                    position[f.derived] += 1
                if position[f.derived] >= len(seq):
                    raise SchemaError(f"{self.where}: too many fields of one kind")
                f.letter = seq[position[f.derived]]
                position[f.derived] += 1
            if f.letter in seen:
                raise SchemaError(f"{self.where}: field {f.letter} named twice")
            seen.add(f.letter)

    @property
    def has_derived(self):
        return any(f.derived for f in self.fields)

    def returns_by_value(self, f):
        if f.by_value is not None:
            return f.by_value
        return f.type in VALUE_TYPES or f.type in self.value_types

    def params(self):
        return [f for f in self.fields if f.param]

    def param_list(self, with_defaults):
        out = []
        for f in self.params():
            text = f"{f.param_type} {f.param_name}"
            if with_defaults and f.param_default is not None:
                text += f" = {f.param_default}"
            out.append(text)
        return ", ".join(out)

    def header(self):
        lines = []
        if self.comment:
            lines += [f"// {c}" for c in as_lines(self.comment)]
        bases = ", ".join(f"public {b}" for b in self.bases)
        head = f"class {self.name}{' final' if self.final else ''}"
        if bases:
            head += f" : {bases}"
        lines.append(head + " {")
        lines.append("public:")
        if self.public_default:
            lines += [f"    // {c}" for c in as_lines(self.public_default)]
            lines.append(f"    {self.name}() = default;")
        if self.constructor:
            lines += [f"    {c}" for c in as_lines(self.constructor)]
            lines.append("")
        elif self.params():
            lines.append(f"    {self.name}({self.param_list(True)});")
            lines.append("")
        for f in self.fields:
            if not f.name or f.array:
                continue
            if f.comment:
                lines += [f"    // {c}" for c in as_lines(f.comment)]
            ret = f.type if self.returns_by_value(f) else f"const {f.type}&"
            lines.append(f"    {ret} {f.name}() const{' override' if f.override else ''} {{ return {f.letter}; }}")
        if self.declare:
            lines += [f"    {d}" if d else "" for d in self.declare]
        lines.append("")
        lines.append("    std::string ToString() const;")
        lines.append(f"    static std::vector<{self.name}> ParseTable(const std::string& text, const std::string& tableName);")
        if self.referenced:
            lines.append(f"    static std::shared_ptr<MasterTableObject<{self.name}>> LoadTableObject(const std::string& resourceName);")
        lines.append("")
        lines.append("private:")
        lines.append("    friend struct MasterRowAccess;")
        if not self.public_default:
            lines.append(f"    {self.name}() = default;")
        lines.append("    void Import();" if self.has_derived else "    void Import() {}")
        lines += [f"    {d}" if d else "" for d in self.private_declare]
        lines.append("    template <class Self, class V>")
        lines.append("    static void Fields([[maybe_unused]] Self& s, [[maybe_unused]] V&& v) {")
        if self.fields:
            visited = [f for f in self.fields if f.stored]
            if visited:
                visits = []
                for f in visited:
                    if f.array:
                        visits += [f'v("{x}", s.{f.member}[{i}])' for i, x in enumerate(f.array)]
                    else:
                        visits.append(f'v("{f.letter}", s.{f.letter})')
                lines.append("        " + ", ".join(visits) + ";")
        lines.append("    }")
        lines.append("")
        for f in self.fields:
            if f.array:
                lines.append(f"    std::array<{f.type}, {len(f.array)}> {f.member}{{}};")
            else:
                lines.append(f"    {f.type} {f.letter}{{}};")
        lines.append("};")
        if self.table_object_alias:
            lines.append(f"using {self.name}TableObject = MasterTableObject<{self.name}>;")
        return lines

    def source(self):
        lines = []
        if self.params() and not self.hand_constructor:
            inits = []
            for f in self.params():
                if f.init:
                    value = f.init
                elif f.param_type in SCALAR_TYPES or f.param_type in self.value_types or f.param_type in VALUE_TYPES:
                    value = f.param_name
                else:
                    value = f"std::move({f.param_name})"
                inits.append(f"{f.letter}({value})")
            lines.append(f"{self.name}::{self.name}({self.param_list(False)})")
            lines.append(f"    : {', '.join(inits)} {{")
            if self.has_derived:
                lines.append("    Import();")
            lines.append("}")
            lines.append("")
        lines.append(f"std::string {self.name}::ToString() const {{ return MasterJson::ToString(*this); }}")
        lines.append(f"std::vector<{self.name}> {self.name}::ParseTable(const std::string& text, const std::string& tableName) {{")
        if any(not f.stored for f in self.fields):
            lines.append(f"    std::vector<{self.name}> rows = MasterJson::ParseRows<{self.name}>(text, tableName);")
            lines.append(f"    for ({self.name}& row : rows) row.Import();")
            lines.append("    return rows;")
        else:
            lines.append(f"    return MasterJson::ParseRows<{self.name}>(text, tableName);")
        lines.append("}")
        if self.referenced:
            lines.append(f"std::shared_ptr<MasterTableObject<{self.name}>> {self.name}::LoadTableObject(const std::string& resourceName) {{")
            lines.append(f"    return LoadReferencedMasterTable<{self.name}>(resourceName, &ParseTable);")
            lines.append("}")
        lines.append("")
        return lines


def as_lines(text):
    return text if isinstance(text, list) else [text]


# ----------------------------------------------------------------------------------------------
# Tables


class Table:
    def __init__(self, spec, row_name, row, where):
        self.row = row_name
        self.name = spec.get("class", row_name + "Table")
        self.resource = spec.get("resource", snake_table_name(row_name))
        self.comment = spec.get("comment")
        self.declare = spec.get("declare", [])
        # "shared": the loader is reachable from the hand-written part (a lookup that must hold the rows).
        self.shared_core = bool(spec.get("sharedCore", False))
        # "indexOnAll": All() builds the key index first, so rows other rows point at stay held.
        self.index_on_all = bool(spec.get("indexOnAll", False))
        key = spec.get("key")
        self.key = None
        if key:
            self.key = {
                "name": key["name"],
                "type": key["type"],
                # The accessor the key is read with; by default the one named after the key.
                "accessor": key.get("accessor", key["name"]),
                "param": key.get("paramType"),
                "toKey": key.get("toKey"),
                "keys": key.get("keys", plural(key["name"])),
                "keyName": key.get("keyName", lower_first(key["name"])),
                "paramName": key.get("paramName", lower_first(key["name"])),
            }
            if row is not None and not any(f.name == self.key["accessor"] for f in row.fields) and not key.get("accessor"):
                raise SchemaError(f"{where}: key {key['name']} is no field of {row_name}")

    def param_type(self):
        k = self.key
        if k["param"]:
            return k["param"]
        return k["type"] if k["type"] in VALUE_TYPES or k.get("byValue") else f"const {k['type']}&"

    def element_type(self):
        k = self.key
        if k["param"]:
            return re.sub(r"^const\s+|&$", "", k["param"]).strip()
        return k["type"]

    def header(self):
        lines = []
        comment = self.comment
        if comment is None:
            comment = f'"Master/{self.resource}", ' + (f"keyed by {self.key['name']}." if self.key else "rows in order, no key.")
        lines += [f"// {c}" for c in as_lines(comment)]
        lines.append(f"class {self.name} final {{")
        lines.append("public:")
        lines.append(f"    {self.name}() = delete;")
        lines.append(f"    static const std::vector<{self.row}>& All();")
        if self.key:
            k = self.key
            p = self.param_type()
            lines.append(f"    static const std::vector<{k['type']}>& {k['keys']}();")
            lines.append(f"    static const {self.row}* FindBy{k['name']}({p} {k['paramName']});")
            lines.append(
                f"    static const {self.row}* FindBy{k['name']}CanBeNull({p} {k['paramName']}) {{ return FindBy{k['name']}({k['paramName']}); }}"
            )
            lines.append(
                f"    static std::vector<const {self.row}*> FindAllBy{k['name']}(std::span<const {self.element_type()}> {plural(k['paramName'])});"
            )
        lines += [f"    {d}" if d else "" for d in self.declare]
        lines.append("};")
        return lines

    def core_type(self):
        if self.key:
            return f"KeyedResourceMasterTable<{self.row}, {self.key['type']}>"
        return f"ResourceMasterTable<{self.row}>"

    def core_declaration(self):
        return [f"{self.core_type()}& {self.name}Core();"] if self.shared_core else []

    def source(self):
        lines = []
        core = f"{self.name}Core"
        ctype = self.core_type()
        if self.shared_core:
            open_ns, close_ns = [], []
        else:
            open_ns, close_ns = ["namespace {"], ["}  // namespace"]
        if self.key:
            k = self.key
            lines += open_ns
            lines.append(f"{ctype}& {core}() {{")
            lines.append(
                f'    static {ctype} table("{self.resource}", "{k["keyName"]}", &{self.row}::ParseTable, '
                f"[](const {self.row}& r) {{ return {k['type']}(r.{k['accessor']}()); }});"
            )
            lines.append("    return table;")
            lines.append("}")
            lines += close_ns
            lines.append("")
            if self.index_on_all:
                lines.append(f"const std::vector<{self.row}>& {self.name}::All() {{")
                lines.append(f"    {core}().Keys();")
                lines.append(f"    return {core}().All();")
                lines.append("}")
            else:
                lines.append(f"const std::vector<{self.row}>& {self.name}::All() {{ return {core}().All(); }}")
            lines.append(f"const std::vector<{k['type']}>& {self.name}::{k['keys']}() {{ return {core}().Keys(); }}")
            arg = k["toKey"].replace("{}", k["paramName"]) if k["toKey"] else k["paramName"]
            lines.append(f"const {self.row}* {self.name}::FindBy{k['name']}({self.param_type()} {k['paramName']}) {{ return {core}().FindBy({arg}); }}")
            many = plural(k["paramName"])
            lines.append(
                f"std::vector<const {self.row}*> {self.name}::FindAllBy{k['name']}(std::span<const {self.element_type()}> {many}) {{"
            )
            if k["toKey"]:
                lines.append(f"    std::vector<const {self.row}*> out;")
                lines.append(f"    out.reserve({many}.size());")
                lines.append(f"    for (const auto& key : {many}) out.push_back(FindBy{k['name']}(key));")
                lines.append("    return out;")
            else:
                lines.append(f"    return {core}().FindAllBy({many});")
            lines.append("}")
        else:
            lines += open_ns
            lines.append(f"{ctype}& {core}() {{")
            lines.append(f'    static {ctype} table("{self.resource}", &{self.row}::ParseTable);')
            lines.append("    return table;")
            lines.append("}")
            lines += close_ns
            lines.append("")
            lines.append(f"const std::vector<{self.row}>& {self.name}::All() {{ return {core}().All(); }}")
        lines.append("")
        return lines


# ----------------------------------------------------------------------------------------------
# Files of a table family


def table_outputs(schema_path, out_dir, listed=None):
    with open(schema_path, encoding="utf-8") as fh:
        doc = json.load(fh)
    schema = os.path.relpath(schema_path, os.path.dirname(HERE)).replace(os.sep, "/")
    schema = "scripts/" + schema
    folder = doc["folder"]
    value_types = set(doc.get("valueTypes", []))
    outputs = {}
    for fspec in doc["files"]:
        base = fspec["file"]
        rows = [Row(r, schema, value_types) for r in fspec.get("rows", [])]
        by_name = {r.name: r for r in rows}
        tables = []
        for r, rspec in zip(rows, fspec.get("rows", [])):
            if rspec.get("table") is not None:
                tables.append(Table(rspec["table"], r.name, r, f"{schema}: {r.name}"))
        for tspec in fspec.get("tables", []):
            tables.append(Table(tspec, tspec["row"], by_name.get(tspec["row"]), f"{schema}: {tspec['row']}"))

        std = {"string", "vector"} | set(fspec.get("std", []))
        if any(r.referenced for r in rows):
            std.add("memory")
        if any(t.key for t in tables):
            std.add("span")
        h = ["#pragma once", BANNER.format(schema=schema).rstrip("\n")]
        h += [f"#include <{s}>" for s in sorted(std)]
        includes = list(fspec.get("includes", []))
        if rows:
            includes.append("Base/Scripts/Master/Framework/MasterRowAccess.h")
        if any(r.referenced or r.table_object_alias for r in rows):
            includes.append("Base/Scripts/Master/Framework/MasterTableObject.h")
        h += [f'#include "{i}"' for i in sorted(set(includes))]
        h.append("")
        outer = {}
        for d in fspec.get("forward", []):
            if "::" in d:
                ns, name = d.rsplit("::", 1)
                outer.setdefault(ns, []).append(name)
        for ns, names in outer.items():
            h += [f"namespace {ns} {{"] + [f"class {n};" for n in names] + [f"}}  // namespace {ns}", ""]
        h.append("namespace MyProject {")
        h.append("")
        if fspec.get("comment"):
            h += [f"// {x}" for x in as_lines(fspec["comment"])] + [""]
        inner = [d for d in fspec.get("forward", []) if "::" not in d]
        h += [f"class {d};" for d in inner] + ([""] if inner else [])
        for r in rows:
            h += r.header()
            h.append("")
        for t in tables:
            h += t.header()
            h.append("")
        shared = [t for t in tables if t.shared_core]
        if shared:
            h.append("template <class Row>")
            h.append("class ResourceMasterTable;")
            h.append("template <class Row, class Key>")
            h.append("class KeyedResourceMasterTable;")
            h.append("// The loaders behind the tables above, for their hand-written lookups.")
            for t in shared:
                h += t.core_declaration()
            h.append("")
        h.append("}  // namespace MyProject")
        for i in fspec.get("includesAfter", []):
            h.append(f'#include "{i}"')
        header_path = f"{folder}/{base}.h"
        outputs[header_path] = "\n".join(h) + "\n"
        if listed is not None:
            listed += [(t.resource, t.row, header_path) for t in tables]

        c = [BANNER.format(schema=schema).rstrip("\n"), f'#include "{header_path}"']
        src_includes = list(fspec.get("sourceIncludes", []))
        src_includes.append("Base/Scripts/Master/Framework/MasterJson.h")
        if tables:
            src_includes.append("Base/Scripts/Master/Framework/ResourceMasterTable.h")
        if any(r.referenced for r in rows):
            src_includes.append("Base/Scripts/Master/Referenced/ReferencedMasterTable.h")
        c += [f'#include "{i}"' for i in sorted(set(src_includes))]
        c.append("")
        c.append("namespace MyProject {")
        c.append("")
        for r in rows:
            c += r.source()
        for t in tables:
            c += t.source()
        c.append("}  // namespace MyProject")
        outputs[f"{folder}/{base}.gen.cpp"] = "\n".join(c) + "\n"
    return outputs


# ----------------------------------------------------------------------------------------------
# Counted storage wrappers


def wrapper_outputs(schema_path, out_dir):
    with open(schema_path, encoding="utf-8") as fh:
        doc = json.load(fh)
    schema = "scripts/" + os.path.relpath(schema_path, os.path.dirname(HERE)).replace(os.sep, "/")
    cls = doc["class"]
    target = doc["target"]
    self_type = doc["self"]
    folder = doc["folder"]
    header_path = f"{folder}/{cls}.h"

    def param_text(p, with_default):
        text = f"{p['type']} {p['name']}"
        if with_default and "default" in p:
            text += f" = {p['default']}"
        return text

    def pass_arg(p):
        return p["name"] if p["type"] in SCALAR_TYPES or p.get("byValue") or p["type"] in doc.get("valueTypes", []) else f"std::move({p['name']})"

    h = ["#pragma once", BANNER.format(schema=schema).rstrip("\n")]
    h += [f"#include <{s}>" for s in doc.get("std", [])]
    h += [f'#include "{i}"' for i in doc.get("includes", [])]
    h += ["", "namespace Platform {", "class Component;", "}", "", "namespace MyProject {", ""]
    if doc.get("forward"):
        h += [f"class {f};" for f in doc["forward"]] + [""]
    h += [f"// {c}" for c in as_lines(doc["comment"])]
    h.append(f"class {cls} final {{")
    h.append("public:")
    for u in doc.get("using", []):
        h.append(f"    using {u};")
    if doc.get("using"):
        h.append("")
    h.append(f"    {cls}() = delete;")
    c = [BANNER.format(schema=schema).rstrip("\n"), f'#include "{header_path}"', "", "#include <utility>", ""]
    c += [f'#include "{i}"' for i in ["Base/Scripts/Generated/UserData/CountedCall.h"] + doc.get("sourceIncludes", [])]
    c += ["", "namespace MyProject {", ""]
    # A shared owner moves into the call; a plain pointer is copied.
    pass_self = "self" if self_type.endswith("*") else "std::move(self)"
    for m in doc["members"]:
        name = m["name"]
        wrapper = m.get("wrapper", name + "WithLog")
        ret = m["returns"]
        params = m.get("params", [])
        if "comment" in m:
            h.append("")
            h += [f"    // {x}" for x in as_lines(m["comment"])]
        else:
            h.append("")
        token_params = [f"{self_type} self"] + [param_text(p, True) for p in params] + ["Platform::CancellationToken cancellationToken = {}"]
        owner_params = [f"{self_type} self", "const Platform::Component* component"] + [param_text(p, True) for p in params]
        h.append(f"    static Platform::Task<{ret}> {wrapper}({', '.join(token_params)});")
        h.append(f"    static Platform::Task<{ret}> {wrapper}({', '.join(owner_params)});")

        token_def = [f"{self_type} self"] + [param_text(p, False) for p in params] + ["Platform::CancellationToken cancellationToken"]
        owner_def = [f"{self_type} self", "const Platform::Component* component"] + [param_text(p, False) for p in params]
        args = "".join(", " + pass_arg(p) for p in params)
        # Trailing return types: a result may name one of the class's own aliases.
        c.append(f"auto {cls}::{wrapper}({', '.join(token_def)}) -> Platform::Task<{ret}> {{")
        c.append(f'    return CountedCall::Run({pass_self}, "{name}", std::move(cancellationToken), &{target}::{name}{args});')
        c.append("}")
        c.append("")
        c.append(f"auto {cls}::{wrapper}({', '.join(owner_def)}) -> Platform::Task<{ret}> {{")
        c.append("    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {")
        c.append(f"        return {wrapper}({pass_self}{args}, std::move(token));")
        c.append("    });")
        c.append("}")
        c.append("")
    h.append("};")
    h.append("")
    h.append("}  // namespace MyProject")
    c.append("}  // namespace MyProject")
    return {header_path: "\n".join(h) + "\n", f"{folder}/{cls}.gen.cpp": "\n".join(c) + "\n"}


# ----------------------------------------------------------------------------------------------


def schema_files(kind):
    folder = os.path.join(HERE, kind)
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".json"))


TABLE_LIST = "Base/Scripts/Master/Framework/MasterTableList.gen.cpp"


def table_list_source(listed):
    # Every resource table by its name, parsed as its table reads it: what loads on first use, listed
    # for the check of every shipped table and the benchmarks; and each one's check that the fast
    # reader gives the tree's rows.
    c = [BANNER.format(schema="scripts/master-schema/tables").rstrip("\n"), '#include "Base/Scripts/Master/Framework/MasterTableList.h"',
         '#include "Base/Scripts/Master/Framework/MasterJson.h"']
    c += [f'#include "{h}"' for h in sorted({h for _, _, h in listed})]
    c += ["", "namespace MyProject::MasterTableList {", "", "namespace {", "template <class Row>",
          "size_t ParseRows(const std::string& text, const std::string& tableName) { return Row::ParseTable(text, tableName).size(); }",
          "template <class Row>",
          "std::string TapeDifference(const std::string& text, const std::string& tableName) { return MasterJson::TapeDifference<Row>(text, tableName); }",
          "}  // namespace", ""]
    seen = {}
    for resource, row, _ in sorted(listed):
        if resource in seen:
            if seen[resource] != row:
                raise SchemaError(f"the table {resource} is read as {seen[resource]} and as {row}")
            continue
        seen[resource] = row
    for function, value, entry in (("Parsers", "Parse", "ParseRows"), ("TapeChecks", "TapeCheck", "TapeDifference")):
        c += [f"const std::map<std::string, {value}>& {function}() {{", f"    static const std::map<std::string, {value}> all{{"]
        c += [f'        {{"{resource}", &{entry}<{row}>}},' for resource, row in seen.items()]
        c += ["    };", "    return all;", "}", ""]
    c += ["}  // namespace MyProject::MasterTableList"]
    return "\n".join(c) + "\n"


def all_outputs(out_dir):
    outputs = {}
    listed = []
    for path in schema_files("tables"):
        for k, v in table_outputs(path, out_dir, listed).items():
            if k in outputs:
                raise SchemaError(f"{path}: {k} is written by another schema too")
            outputs[k] = v
    if listed:
        outputs[TABLE_LIST] = table_list_source(listed)
    for path in schema_files("wrappers"):
        for k, v in wrapper_outputs(path, out_dir).items():
            if k in outputs:
                raise SchemaError(f"{path}: {k} is written by another schema too")
            outputs[k] = v
    return outputs


def main(argv):
    if len(argv) == 3 and argv[1] == "--list":
        out_dir = argv[2]
        for rel in sorted(all_outputs(out_dir)):
            print(os.path.join(out_dir, rel).replace(os.sep, "/"))
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out_dir = argv[1]
    outputs = all_outputs(out_dir)
    # A table taken out of the schemas must not leave its old header on the include path. Config/ holds
    # the headers CMake writes from the build options.
    for folder, _, files in os.walk(out_dir):
        for name in files:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, out_dir).replace(os.sep, "/")
            if rel.startswith("Config/"):
                continue
            if rel not in outputs and (name.endswith(".h") or name.endswith(".cpp")):
                os.remove(path)
    for rel, text in sorted(outputs.items()):
        path = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, encoding="utf-8") as fh:
                if fh.read() == text:
                    continue
        except FileNotFoundError:
            pass
        with open(path, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (SchemaError, KeyError, json.JSONDecodeError) as e:
        print(f"generate.py: {e}", file=sys.stderr)
        sys.exit(1)

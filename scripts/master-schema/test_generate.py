"""Tests of the schema generator: letters, resource names, keyed tables, wrappers, stable output."""

import os
import tempfile
import unittest

import generate


def row(fields, **extra):
    spec = {"class": "SampleMaster", "fields": fields}
    spec.update(extra)
    return generate.Row(spec, "test.json", set())


class Letters(unittest.TestCase):
    def test_fields_take_the_letters_the_shipped_files_use(self):
        S = {"type": "int"}
        D = {"type": "int", "derived": True}
        cases = [
            ("plain", [dict(S, name="A"), dict(S, name="B"), dict(D, name="C")], {}, ["a", "b", "a1"]),
            ("derived between stored", [dict(S, name="A"), dict(D, name="B"), dict(S, name="C"), dict(D, name="E")], {}, ["a", "a1", "b", "b1"]),
            ("a skipped letter", [dict(S, name="O", letter="o"), dict(S, name="Q", letter="q"), dict(S, name="R")], {}, ["o", "q", "r"]),
            ("numbered derived", [dict(S, name="A"), dict(D, name="B"), dict(D, name="C")], {"derivedStyle": "number"}, ["a", "a1", "a2"]),
            ("out of order", [dict(D, name="A"), dict(D, name="B", letter="a10"), dict(D, name="C", letter="a6"), dict(D, name="E")],
             {"derivedStyle": "number"}, ["a1", "a10", "a6", "a11"]),
            ("mixed styles", [dict(D, name="A"), dict(D, name="B", letter="a10"), dict(D, name="C")], {}, ["a1", "a10", "b1"]),
        ]
        for label, fields, extra, expected in cases:
            self.assertEqual([f.letter for f in row(fields, **extra).fields], expected, label)

    def test_a_letter_named_twice_is_refused(self):
        with self.assertRaises(generate.SchemaError):
            row([{"name": "A", "type": "int"}, {"name": "B", "type": "int", "letter": "a"}])

    def test_constructor_takes_stored_fields_and_only_the_derived_ones_marked_as_parameters(self):
        r = row([
            {"name": "Id", "type": "int"},
            {"name": "Path", "type": "std::string", "derived": True},
            {"name": "IsLarge", "type": "bool", "derived": True, "param": True, "default": "false"},
        ])
        self.assertEqual(r.param_list(True), "int id, bool isLarge = false")
        source = "\n".join(r.source())
        self.assertIn(": a(id), b1(isLarge) {", source)
        self.assertIn("Import();", source)


    def test_a_value_worked_out_on_load_is_neither_read_nor_written(self):
        r = row([{"name": "Key", "type": "std::string"}, {"name": "TextId", "type": "std::string", "stored": False}])
        header, source = "\n".join(r.header()), "\n".join(r.source())
        self.assertIn('v("a", s.a);', header)
        self.assertNotIn('v("a1"', header)
        self.assertIn("std::string a1{};", header)
        self.assertIn("for (SampleMaster& row : rows) row.Import();", source)
        self.assertEqual(r.param_list(False), "std::string key")


    def test_an_array_run_keeps_its_letters_in_order_and_later_fields_go_on_after_it(self):
        r = row([{"name": "Number", "type": "int"}, {"type": "float", "array": ["b", "c", "a4"], "member": "m_xy"},
                 {"name": "Next", "type": "int"}])
        header = "\n".join(r.header())
        self.assertIn('v("a", s.a), v("b", s.m_xy[0]), v("c", s.m_xy[1]), v("a4", s.m_xy[2]), v("d", s.d);', header)
        self.assertIn("std::array<float, 3> m_xy{};", header)
        self.assertEqual(r.param_list(False), "int number, int next")


class ResourceNames(unittest.TestCase):
    def test_names_follow_the_row_class(self):
        cases = [
            ("CommonSpriteMaster", "common_sprite"),
            ("WorkNumberBoxCount1PatternMaster", "work_number_box_count_1_pattern"),
            ("KanjiVoiceMaster", "kanji_voice"),
            ("WorkDrawSquare2ColorPatternMaster", "work_draw_square_2_color_pattern"),
        ]
        for row_class, expected in cases:
            self.assertEqual(generate.snake_table_name(row_class), expected, row_class)


class Tables(unittest.TestCase):
    def test_a_key_passed_as_another_type_is_converted_for_every_lookup(self):
        r = row([{"name": "WorkIdText", "type": "std::string"}])
        t = generate.Table({"key": {"name": "WorkId", "type": "std::string", "accessor": "WorkIdText", "paramType": "const WorkId&",
                                    "toKey": "{}.Value()"}}, "SampleMaster", r, "test")
        header = "\n".join(t.header())
        source = "\n".join(t.source())
        self.assertIn("FindByWorkId(const WorkId& workId);", header)
        self.assertIn("FindAllByWorkId(std::span<const WorkId> workIds);", header)
        self.assertIn("return SampleMasterTableCore().FindBy(workId.Value());", source)
        self.assertIn("out.push_back(FindByWorkId(key));", source)

    def test_a_key_that_is_no_field_is_refused(self):
        with self.assertRaises(generate.SchemaError):
            generate.Table({"key": {"name": "Missing", "type": "int"}}, "SampleMaster", row([{"name": "Id", "type": "int"}]), "test")


class Wrappers(unittest.TestCase):
    def write(self, self_type):
        doc = {
            "class": "SampleExtensionMethods", "target": "ISample", "self": self_type, "folder": "Out", "comment": "Sample.",
            "members": [{"name": "Save", "returns": "bool", "params": [{"name": "id", "type": "std::string", "default": "{}"},
                                                                       {"name": "count", "type": "int32_t"}]}],
        }
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "wrappers", "Sample.json")
            os.makedirs(os.path.dirname(path))
            with open(path, "w") as fh:
                import json
                json.dump(doc, fh)
            return generate.wrapper_outputs(path, folder)

    def test_both_overloads_count_the_member_and_pass_the_arguments(self):
        out = self.write("std::shared_ptr<ISample>")
        header, source = out["Out/SampleExtensionMethods.h"], out["Out/SampleExtensionMethods.gen.cpp"]
        self.assertIn("SaveWithLog(std::shared_ptr<ISample> self, std::string id = {}, int32_t count, "
                      "Platform::CancellationToken cancellationToken = {});", header)
        self.assertIn("SaveWithLog(std::shared_ptr<ISample> self, const Platform::Component* component, std::string id = {}, int32_t count);", header)
        self.assertIn('CountedCall::Run(std::move(self), "Save", std::move(cancellationToken), &ISample::Save, std::move(id), count);', source)
        self.assertIn("return SaveWithLog(std::move(self), std::move(id), count, std::move(token));", source)
        # Default arguments belong to the declarations only.
        self.assertNotIn("= {}", source.replace("cancellationToken = {}", ""))

    def test_a_plain_pointer_is_copied_into_the_call(self):
        source = self.write("Sample*")["Out/SampleExtensionMethods.gen.cpp"]
        self.assertIn('CountedCall::Run(self, "Save"', source)
        self.assertNotIn("std::move(self)", source)


class TableList(unittest.TestCase):
    def test_each_resource_table_is_listed_once_with_its_row(self):
        listed = [("seal", "SealMaster", "a/SealMaster.h"), ("work", "WorkMaster", "b/WorkMaster.h"), ("seal", "SealMaster", "a/SealMaster.h")]
        source = generate.table_list_source(listed)
        self.assertEqual(source.count('{"seal", &ParseRows<SealMaster>}'), 1)
        self.assertIn('{"work", &ParseRows<WorkMaster>}', source)
        self.assertEqual(source.count('{"seal", &TapeDifference<SealMaster>}'), 1)
        self.assertEqual(source.count('#include "a/SealMaster.h"'), 1)

    def test_one_file_read_as_two_rows_is_refused(self):
        with self.assertRaises(generate.SchemaError):
            generate.table_list_source([("seal", "SealMaster", "a.h"), ("seal", "OtherMaster", "b.h")])


class Output(unittest.TestCase):
    def test_the_shipped_schemas_give_the_same_files_every_run(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            first = generate.all_outputs(a)
            self.assertEqual(first, generate.all_outputs(b))
            self.assertTrue(first)
            for rel, text in first.items():
                self.assertTrue(text.endswith("\n"), rel)

    def test_a_file_left_from_a_removed_table_is_deleted(self):
        with tempfile.TemporaryDirectory() as out:
            stale = os.path.join(out, "Base", "Master", "Old", "OldMaster.h")
            os.makedirs(os.path.dirname(stale))
            open(stale, "w").close()
            self.assertEqual(generate.main(["generate.py", out]), 0)
            self.assertFalse(os.path.exists(stale))
            self.assertTrue(os.path.exists(os.path.join(out, "Base", "Scripts", "Generated", "UserData", "IUserExtensionMethods.h")))


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Seed corpora of the fuzzing harnesses from the files the app ships and the tests use.

  collect-seeds.py OUT_DIR [BUILD_DIR]
      Fills OUT_DIR/<Harness>/ (made if missing; existing inputs stay) with copies named by their
      content hash, so repeated runs add nothing twice. BUILD_DIR, when given and built, adds the
      bundles and bundle index of that build. A test bundle and index are always packed here.
"""
import gzip
import hashlib
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Larger inputs only slow every run of a harness down; the mutations make the rest.
MAX_SEED_BYTES = 64 * 1024


def files(*patterns):
    for pattern in patterns:
        yield from sorted(ROOT.glob(pattern))


def rich_texts():
    # Text fields with tags, as the templates and tables hold them.
    for path in files("Resources/**/*.json"):
        try:
            doc = json.loads(path.read_text(encoding="utf-8-sig"))
        except (ValueError, UnicodeDecodeError):
            continue
        stack = [doc]
        while stack:
            v = stack.pop()
            if isinstance(v, dict):
                stack.extend(v.values())
            elif isinstance(v, list):
                stack.extend(v)
            elif isinstance(v, str) and "<" in v and ">" in v:
                yield v.encode("utf-8")


def unzipped(paths):
    # The text behind a gzip file, as its reader sees it.
    for path in paths:
        data = path.read_bytes()
        yield gzip.decompress(data) if data[:2] == b"\x1f\x8b" else data


def sampled(paths, count):
    # A few of many files of one kind, spread over the list.
    paths = list(paths)
    return paths[:: max(1, len(paths) // count)]


def shortened(path, key, count):
    # A large table's own shape with only its first rows: the mutations reach every field all the same.
    doc = json.loads(path.read_text(encoding="utf-8-sig"))
    rows = doc[key]
    doc[key] = dict(list(rows.items())[:count]) if isinstance(rows, dict) else rows[:count]
    return json.dumps(doc, ensure_ascii=False).encode("utf-8")


def packed_bundle(work):
    # A small bundle with pictures (one with its side file), a template and a sound, and its index.
    src = pathlib.Path(work) / "src"
    for rel in ["Sprite/beep.wav", "Sprite/panel.template.json"]:
        (src / rel).parent.mkdir(parents=True, exist_ok=True)
    (src / "Sprite/beep.wav").write_bytes((ROOT / "Tests/Fixtures/Resources/Sounds/beep.wav").read_bytes())
    (src / "Sprite/panel.template.json").write_bytes((ROOT / "Tests/Fixtures/Templates/Panel.template.json").read_bytes())
    (src / "Sprite/dot.png").write_bytes((ROOT / "Tests/Fuzz/seeds/ImageFuzz/alpha.png").read_bytes())
    (src / "Sprite/photo.jpg").write_bytes((ROOT / "Tests/Fuzz/seeds/ImageFuzz/tiny.jpg").read_bytes())
    (src / "Sprite/dot.png.meta.json").write_text('{"pivot": [0.5, 0], "pixelsPerUnit": 100}')
    bundle = pathlib.Path(work) / "fixtures"
    index = pathlib.Path(work) / "index.json.gz"
    tool = ROOT / "scripts/make-bundle.py"
    subprocess.run([sys.executable, str(tool), "pack", str(src), str(bundle)], check=True, stdout=subprocess.DEVNULL)
    subprocess.run([sys.executable, str(tool), "index", str(index), str(bundle)], check=True, stdout=subprocess.DEVNULL)
    return bundle.read_bytes(), index.read_bytes()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    build = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else None
    seeds = {name: [] for name in ["TemplateFuzz", "MasterTableFuzz", "SaveDataFuzz", "GzipFuzz", "AssetBundleFuzz",
                                   "AssetBundleIndexFuzz", "SpriteSettingsFuzz", "WavFuzz", "OggFuzz", "RichTextFuzz",
                                   "ValueCodecFuzz", "ImageFuzz", "BundleAssetFuzz", "TextTableFuzz", "StageFileFuzz",
                                   "HandwritingFuzz", "ContentTableFuzz", "MaterialFuzz", "Mp3Fuzz"]}
    add = lambda name, paths: seeds[name].extend(p.read_bytes() for p in paths)

    add("TemplateFuzz", files("Resources/**/*.template.json", "Resources/**/*.scene.json", "Tests/Fixtures/Templates/**/*.json"))
    add("MasterTableFuzz", files("Resources/Master/*.json", "Tests/Fixtures/Master/**/*.json"))
    add("GzipFuzz", files("Resources/**/*.gz", "Tests/Fixtures/**/*.gz"))
    add("SpriteSettingsFuzz", files("Resources/**/*.meta.json", "Tests/Fixtures/**/*.meta.json"))
    add("WavFuzz", files("Resources/**/*.wav", "Tests/**/*.wav"))
    add("OggFuzz", files("Resources/**/*.ogg", "Tests/**/*.ogg"))
    # The sound effects our music renderer encodes and the decoder tests' tone; seeds/Mp3Fuzz adds the rarer
    # versions and modes (make-mp3-seeds.py).
    add("Mp3Fuzz", files("Resources/**/*.mp3", "Tests/Platform/**/*.mp3"))
    seeds["RichTextFuzz"].extend(rich_texts())
    add("ImageFuzz", files("Resources/**/*.png", "Tests/**/*.png", "Tests/**/*.jpg"))
    add("MaterialFuzz", files("Resources/**/*.material.json", "Tests/Fixtures/**/*.material.json"))
    seeds["TextTableFuzz"] += [shortened(ROOT / "Resources/Text/text_table.json", "rows", 30),
                               shortened(ROOT / "Resources/Voice/voice_table.json", "voices", 30)]
    add("StageFileFuzz", files("Resources/TextAsset/gomoku_1_stage/*.json", "Resources/TextAsset/road_puzzle_map/*.json"))
    seeds["HandwritingFuzz"].extend(unzipped(sampled(files("Resources/Bundles/handwriting_recognition/TextAsset/**/*.json"), 20)))
    add("ContentTableFuzz", files("Resources/Config/*.json", "Resources/UI/ParentalGate/*.json", "Resources/TextAsset/*.json"))
    with tempfile.TemporaryDirectory() as work:
        bundle, index = packed_bundle(work)
    seeds["BundleAssetFuzz"].append(bundle)
    seeds["AssetBundleFuzz"].append(bundle)
    seeds["AssetBundleIndexFuzz"].append(index)
    seeds["GzipFuzz"].append(index)
    if build and (build / "GeneratedResources").is_dir():
        generated = build / "GeneratedResources"
        add("ImageFuzz", sampled(sorted(generated.rglob("*.png")), 30))
        seeds["ContentTableFuzz"].extend(unzipped(sampled(sorted(generated.glob("TextAsset/common_sprite_outline_data/*")), 10)))
    if build and (build / "ThemeWorkData").is_dir():
        seeds["StageFileFuzz"].extend(unzipped(sorted((build / "ThemeWorkData").rglob("*.json"))))
    if build and (build / "AssetBundles").is_dir():
        for path in sorted((build / "AssetBundles").rglob("*.json")):
            rows = json.loads(gzip.decompress(path.read_bytes()))
            rows["a"] = rows["a"][:30]
            seeds["ContentTableFuzz"].append(json.dumps(rows).encode("utf-8"))
        for path in sorted((build / "AssetBundles").rglob("*")):
            if path.is_file():
                data = path.read_bytes()
                seeds["AssetBundleIndexFuzz" if path.name.endswith(".json") else "AssetBundleFuzz"].append(data)
                if not path.name.endswith(".json"):
                    seeds["BundleAssetFuzz"].append(data)
    for name in seeds:
        add(name, files(f"Tests/Fuzz/seeds/{name}/*"))

    for name, inputs in seeds.items():
        folder = out / name
        folder.mkdir(parents=True, exist_ok=True)
        kept = 0
        for data in inputs:
            if len(data) <= MAX_SEED_BYTES:
                (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)
                kept += 1
        if kept == 0:
            sys.exit(f"collect-seeds: no seeds for {name}")


if __name__ == "__main__":
    main()

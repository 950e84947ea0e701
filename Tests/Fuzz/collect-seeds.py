#!/usr/bin/env python3
"""Seed corpora of the fuzzing harnesses from the files the app ships and the tests use.

  collect-seeds.py OUT_DIR [BUILD_DIR]
      Fills OUT_DIR/<Harness>/ (made if missing; existing inputs stay) with copies named by their
      content hash, so repeated runs add nothing twice. BUILD_DIR, when given and built, adds the
      bundles and bundle index of that build. A test bundle and index are always packed here.
"""
import hashlib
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
    import json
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


def packed_bundle(work):
    # A small bundle with a picture, its side file, a template and a sound, and its index.
    src = pathlib.Path(work) / "src"
    for rel in ["Sprite/beep.wav", "Sprite/panel.template.json"]:
        (src / rel).parent.mkdir(parents=True, exist_ok=True)
    (src / "Sprite/beep.wav").write_bytes((ROOT / "Tests/Fixtures/Resources/Sounds/beep.wav").read_bytes())
    (src / "Sprite/panel.template.json").write_bytes((ROOT / "Tests/Fixtures/Templates/Panel.template.json").read_bytes())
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
                                   "ValueCodecFuzz"]}
    add = lambda name, paths: seeds[name].extend(p.read_bytes() for p in paths)

    add("TemplateFuzz", files("Resources/**/*.template.json", "Resources/**/*.scene.json", "Tests/Fixtures/Templates/**/*.json"))
    add("MasterTableFuzz", files("Resources/Master/*.json", "Tests/Fixtures/Master/**/*.json"))
    add("GzipFuzz", files("Resources/**/*.gz", "Tests/Fixtures/**/*.gz"))
    add("SpriteSettingsFuzz", files("Resources/**/*.meta.json", "Tests/Fixtures/**/*.meta.json"))
    add("WavFuzz", files("Resources/**/*.wav", "Tests/**/*.wav"))
    add("OggFuzz", files("Resources/**/*.ogg", "Tests/**/*.ogg"))
    seeds["RichTextFuzz"].extend(rich_texts())
    with tempfile.TemporaryDirectory() as work:
        bundle, index = packed_bundle(work)
    seeds["AssetBundleFuzz"].append(bundle)
    seeds["AssetBundleIndexFuzz"].append(index)
    seeds["GzipFuzz"].append(index)
    if build and (build / "AssetBundles").is_dir():
        for path in sorted((build / "AssetBundles").rglob("*")):
            if path.is_file():
                data = path.read_bytes()
                seeds["AssetBundleIndexFuzz" if path.name.endswith(".json") else "AssetBundleFuzz"].append(data)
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

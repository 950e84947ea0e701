# The handwriting reference patterns ship as the asset bundle "handwriting_recognition", packed from the
# committed files under Resources/Bundles/handwriting_recognition (and linked as the asset pack of that
# name). handwriting_pattern_build rewrites those files and their table from Resources/StrokeData/strokes.json:
# run it by hand after changing the stroke data or the recogniser's stages (scripts/handwriting-patterns/README.md).
add_executable(handwriting_pattern_build EXCLUDE_FROM_ALL scripts/handwriting-patterns/HandwritingPatternBuild.cpp)
myproject_link(handwriting_pattern_build PRIVATE myproject_base sorvel platform)
target_link_libraries(handwriting_pattern_build PRIVATE ZLIB::ZLIB)
target_compile_options(handwriting_pattern_build PRIVATE ${MYPROJECT_WARNINGS})

myproject_committed_bundle(handwriting_recognition MYPROJECT_HANDWRITING_BUNDLE "Packing the handwriting reference patterns")

# The jittered set the recogniser's accuracy is measured on (bench/HandwritingBench.cpp): reference
# writings with small random shifts, scale, rotation and wobble, as input lines of myproject-recognize.
# Generated into the build folder, never committed.
set(MYPROJECT_JITTERED_SET ${CMAKE_BINARY_DIR}/handwriting/jittered.jsonl)
add_custom_command(
    OUTPUT ${MYPROJECT_JITTERED_SET}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/handwriting-patterns/convert-strokes.py --jittered ${MYPROJECT_JITTERED_SET}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/handwriting-patterns/convert-strokes.py ${CMAKE_SOURCE_DIR}/Resources/StrokeData/strokes.json
            ${CMAKE_SOURCE_DIR}/Resources/Master/work_handwriting_recognition_pattern.json
    COMMENT "Making the jittered handwriting set"
    VERBATIM)
add_custom_target(handwriting_jittered_set DEPENDS ${MYPROJECT_JITTERED_SET})

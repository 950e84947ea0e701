# The generated content is what its generators write: the check reruns every generator, the content
# build and the picture catalogue on a scratch copy of the tree and compares (scripts/check-generated.py).
# The content build it runs is built with everything else, so the test finds it.
add_custom_target(generated_content_tools ALL)
add_dependencies(generated_content_tools master_content_build)
add_test(NAME GeneratedContent.MatchesItsGenerators
         COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/scripts/check-generated.py
                 --content-build $<TARGET_FILE:master_content_build> ${CMAKE_SOURCE_DIR})
# The longest test: started first when ctest has no record of an earlier run, not left for the end.
set_tests_properties(GeneratedContent.MatchesItsGenerators PROPERTIES TIMEOUT 900 COST 110)
add_test(NAME GeneratedContent.Comparison
         COMMAND ${Python3_EXECUTABLE} -B -m unittest discover -s ${CMAKE_SOURCE_DIR}/scripts -p "test_check_generated.py")
add_test(NAME GeneratedContent.TitleVoiceNumbers
         COMMAND ${Python3_EXECUTABLE} -B -m unittest discover -s ${CMAKE_SOURCE_DIR}/scripts -p "test_work_rows.py")
add_test(NAME GeneratedContent.KanjiMissions
         COMMAND ${Python3_EXECUTABLE} -B -m unittest discover -s ${CMAKE_SOURCE_DIR}/scripts/kanji-works -p "test_kanji_missions.py")

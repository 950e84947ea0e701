# Master record classes, their tables and the counted storage wrappers, written from the schemas under
# scripts/master-schema into <build>/Generated; that folder is on the include path, so the headers are
# included by the same paths as the hand-written files beside them.
set(MYPROJECT_SCHEMA_DIR ${CMAKE_SOURCE_DIR}/scripts/master-schema)
set(MYPROJECT_GENERATED_DIR ${CMAKE_BINARY_DIR}/Generated)
file(GLOB MYPROJECT_SCHEMAS CONFIGURE_DEPENDS ${MYPROJECT_SCHEMA_DIR}/tables/*.json ${MYPROJECT_SCHEMA_DIR}/wrappers/*.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MYPROJECT_SCHEMAS} ${MYPROJECT_SCHEMA_DIR}/generate.py)
execute_process(
    COMMAND python3 ${MYPROJECT_SCHEMA_DIR}/generate.py --list ${MYPROJECT_GENERATED_DIR}
    OUTPUT_VARIABLE MYPROJECT_GENERATED_FILES
    RESULT_VARIABLE MYPROJECT_GENERATE_RESULT
    ERROR_VARIABLE MYPROJECT_GENERATE_ERROR)
if(NOT MYPROJECT_GENERATE_RESULT EQUAL 0)
    message(FATAL_ERROR "The master schemas cannot be read: ${MYPROJECT_GENERATE_ERROR}")
endif()
string(REPLACE "\n" ";" MYPROJECT_GENERATED_FILES "${MYPROJECT_GENERATED_FILES}")
list(FILTER MYPROJECT_GENERATED_FILES EXCLUDE REGEX "^$")
add_custom_command(
    OUTPUT ${MYPROJECT_GENERATED_FILES}
    COMMAND python3 ${MYPROJECT_SCHEMA_DIR}/generate.py ${MYPROJECT_GENERATED_DIR}
    DEPENDS ${MYPROJECT_SCHEMAS} ${MYPROJECT_SCHEMA_DIR}/generate.py
    COMMENT "Writing the master tables and counted wrappers from their schemas"
    VERBATIM)
add_custom_target(master_tables DEPENDS ${MYPROJECT_GENERATED_FILES})
set(MYPROJECT_GENERATED_SOURCES ${MYPROJECT_GENERATED_FILES})
list(FILTER MYPROJECT_GENERATED_SOURCES INCLUDE REGEX "\\.cpp$")
target_sources(myproject_base PRIVATE ${MYPROJECT_GENERATED_SOURCES})
target_include_directories(myproject_base PUBLIC ${MYPROJECT_GENERATED_DIR})
add_dependencies(myproject_base master_tables)

# The generator's own tests (letters, names, wrappers, stable output).
add_test(NAME MasterSchema.Generator
         COMMAND python3 -B -m unittest discover -s ${MYPROJECT_SCHEMA_DIR} -p "test_*.py"
         WORKING_DIRECTORY ${MYPROJECT_SCHEMA_DIR})

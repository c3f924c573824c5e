# Helpers shared by the folder CMakeLists.

# vorlan_core_library(<folder> [DEPENDS lib...] [PUBLIC_LIBS lib...])
# One static library per core folder, from every .cpp in src/<folder>/ (not its sub-folders).
# Core libraries use the C++ standard library only.
function(vorlan_core_library folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(target vorlan_${folder})
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()

# vorlan_test_folder(<folder> LIBS lib... [LABELS label...])
# One test program per tests/<folder>/, from every .cpp in it; each test case is one CTest test.
function(vorlan_test_folder folder)
    cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target test_${folder})
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
        VORLAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VORLAN_DATA_DIR="${VORLAN_DATA_DIR}")
    # The label list passes several rounds of argument parsing on its way into the discovered
    # tests' properties; unescaped, it would split into separate properties and only the first
    # label would stick.
    set(labels ${folder} ${ARG_LABELS})
    string(REPLACE ";" [[\\\\\\\\;]] labels "${labels}")
    gtest_discover_tests(${target}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES LABELS "${labels}"
        DISCOVERY_TIMEOUT 60)
endfunction()

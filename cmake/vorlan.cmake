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
    target_link_libraries(${target} PRIVATE
        ${ARG_LIBS} vorlan_test_support GTest::gtest GTest::gmock GTest::gtest_main)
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

# vorlan_qt_library(<folder> [DEPENDS lib...])
# One static library per GUI folder (controls, views, dialogs, shell), from every .cpp and .ui in
# src/<folder>/ (not its sub-folders), with moc, uic and rcc run by the build.
function(vorlan_qt_library folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    set(target vorlan_${folder})
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPENDS} Qt6::Widgets)
        return()
    endif()
    add_library(${target} STATIC ${files})
    vorlan_qt_target(${target})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} Qt6::Widgets)
endfunction()

# Qt settings every target with Qt code shares.
function(vorlan_qt_target target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# vorlan_qt_tests(<folder> LIBS lib... [LABELS label...] [THREAD_TESTS name...])
# One QtTest program per tests/<folder>/*_test.cpp (each with its own QTEST_MAIN), run under the
# offscreen platform so that no display is needed. The programs named in THREAD_TESTS (file
# names without .cpp) run threads of their own and also carry the label `threads`.
function(vorlan_qt_tests folder)
    cmake_parse_arguments(ARG "" "" "LIBS;LABELS;THREAD_TESTS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        set(target qt_${folder}_${name})
        add_executable(${target} ${source})
        vorlan_qt_target(${target})
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} vorlan_test_support Qt6::Test)
        # VORLAN_QTEST: the shared helpers report their failures to QtTest.
        target_compile_definitions(${target} PRIVATE VORLAN_QTEST
            VORLAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VORLAN_DATA_DIR="${VORLAN_DATA_DIR}")
        set(labels ${folder} qt ${ARG_LABELS})
        if(name IN_LIST ARG_THREAD_TESTS)
            list(APPEND labels threads)
        endif()
        set(environment QT_QPA_PLATFORM=offscreen)
        if(VORLAN_TSAN)
            list(APPEND environment TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/qt_tsan.supp)
        endif()
        add_test(NAME ${folder}.${name} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
        set_tests_properties(${folder}.${name} PROPERTIES
            LABELS "${labels}"
            ENVIRONMENT "${environment}"
            TIMEOUT 300)
    endforeach()
endfunction()

# Example projects, one per clock family: readable JSON in data/examples, saved as project files
# by `vorlan-cli project create` for the clock named in the file's "clock" field, into the
# program folder's examples/ and the installation. The manual's figures are drawn from them.
# Included from data/CMakeLists.txt (uses ${stage}).

file(GLOB example_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/examples/*.json)
set(example_outputs)
foreach(source ${example_sources})
    get_filename_component(name ${source} NAME_WE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} example_json)
    string(JSON clock ERROR_VARIABLE no_clock GET "${example_json}" clock)
    if(no_clock)
        message(FATAL_ERROR "${source}: the example names no \"clock\"")
    endif()
    set(project ${stage}/examples/${name}.cld)
    add_custom_command(OUTPUT ${project}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/examples
        COMMAND ${CMAKE_COMMAND} -DINPUT=${source} -P ${CMAKE_CURRENT_SOURCE_DIR}/run_with_input.cmake
                -- $<TARGET_FILE:vorlan-cli> --data ${VORLAN_DATA_DIR} project create ${project}
                --clock ${clock}
        DEPENDS ${source} vorlan-cli vorlan_data ${CMAKE_CURRENT_SOURCE_DIR}/run_with_input.cmake
        COMMENT "Example project ${name}"
        VERBATIM)
    add_custom_command(OUTPUT ${VORLAN_DATA_DIR}/examples/${name}.cld
        COMMAND ${CMAKE_COMMAND} -E copy ${project} ${VORLAN_DATA_DIR}/examples/${name}.cld
        DEPENDS ${project}
        VERBATIM)
    list(APPEND example_outputs ${VORLAN_DATA_DIR}/examples/${name}.cld)
endforeach()

add_custom_target(vorlan_examples ALL DEPENDS ${example_outputs})
install(DIRECTORY ${stage}/examples DESTINATION share/vorlan)

# The user manual: Markdown in data/hlp/<language>/ turned into hlp/<language>/
# Benutzerhandbuch.pdf by vorlan-make-manual; the German one is also the active copy in hlp/.
# Its figures are the calendar views of the example projects, drawn by `vorlan-cli render` in
# the manual's language.
# Included from data/CMakeLists.txt after examples.cmake (uses ${stage}).

file(GLOB manual_sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/hlp CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/hlp/*/Benutzerhandbuch.md)
set(manual_outputs)
set(table ${CMAKE_CURRENT_SOURCE_DIR}/hlp/figures.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
file(STRINGS ${table} figure_lines ENCODING UTF-8 REGEX "^[^#].*\\|")

# The figures of one language's manual, drawn with that language's texts: a copy of the
# program folder whose active texts are the language's own.
function(manual_figures language figures_variable)
    set(data ${CMAKE_CURRENT_BINARY_DIR}/figure-data/${language})
    add_custom_command(OUTPUT ${data}/stamp
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${VORLAN_DATA_DIR}/INI ${data}/INI
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${VORLAN_DATA_DIR}/INI/${language} ${data}/INI
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${VORLAN_DATA_DIR}/CKG ${data}/CKG
        COMMAND ${CMAKE_COMMAND} -E touch ${data}/stamp
        DEPENDS vorlan_data
        COMMENT "Program folder with the ${language} texts for the manual's figures"
        VERBATIM)
    set(figures ${CMAKE_CURRENT_BINARY_DIR}/figures/${language})
    set(files)
    foreach(line IN LISTS figure_lines)
        string(REPLACE "|" ";" fields "${line}")
        list(GET fields 0 picture)
        list(GET fields 1 view)
        list(GET fields 2 example)
        list(SUBLIST fields 3 -1 arguments)
        add_custom_command(OUTPUT ${figures}/${picture}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${figures}
            COMMAND ${VORLAN_BUILD_RUN} $<TARGET_FILE:vorlan-cli> --data ${data} render ${view}
                    ${stage}/examples/${example}.cld -o ${figures}/${picture} --whole ${arguments}
            DEPENDS ${stage}/examples/${example}.cld ${data}/stamp vorlan-cli vorlan_pictures
            COMMENT "Manual figure ${language}/${picture}"
            VERBATIM)
        list(APPEND files ${figures}/${picture})
    endforeach()
    set(${figures_variable} ${files} PARENT_SCOPE)
endfunction()

foreach(source ${manual_sources})
    get_filename_component(language ${source} DIRECTORY)
    manual_figures(${language} figure_files)
    set(figures ${CMAKE_CURRENT_BINARY_DIR}/figures/${language})
    set(pdf ${stage}/hlp/${language}/Benutzerhandbuch.pdf)
    add_custom_command(OUTPUT ${pdf}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/hlp/${language}
        COMMAND ${VORLAN_BUILD_RUN} $<TARGET_FILE:vorlan-make-manual>
                ${CMAKE_CURRENT_SOURCE_DIR}/hlp/${source} ${pdf}
                ${figures}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/hlp/${source} vorlan-make-manual ${figure_files}
        COMMENT "Manual ${language}"
        VERBATIM)
    set(targets hlp/${language}/Benutzerhandbuch.pdf)
    if(language STREQUAL "Deutsch")
        list(APPEND targets hlp/Benutzerhandbuch.pdf)
    endif()
    foreach(target ${targets})
        add_custom_command(OUTPUT ${VORLAN_DATA_DIR}/${target}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${VORLAN_DATA_DIR}/hlp/${language}
            COMMAND ${CMAKE_COMMAND} -E copy ${pdf} ${VORLAN_DATA_DIR}/${target}
            DEPENDS ${pdf}
            VERBATIM)
        list(APPEND manual_outputs ${VORLAN_DATA_DIR}/${target})
    endforeach()
    if(language STREQUAL "Deutsch")
        add_custom_command(OUTPUT ${stage}/hlp/Benutzerhandbuch.pdf
            COMMAND ${CMAKE_COMMAND} -E copy ${pdf} ${stage}/hlp/Benutzerhandbuch.pdf
            DEPENDS ${pdf}
            VERBATIM)
        list(APPEND manual_outputs ${stage}/hlp/Benutzerhandbuch.pdf)
    endif()
endforeach()

add_custom_target(vorlan_manual ALL DEPENDS ${manual_outputs})
install(DIRECTORY ${stage}/hlp DESTINATION share/vorlan)

# Pictures and icons: every .bmp and .ico of PIC/ and ICO/ is drawn from the SVG drawings in
# data/PIC and data/ICO by vorlan-render-art, into the staging copy and from there into the
# program folder, like the INI files. The desktop icons come from the program's icon drawing.
# Included from data/CMakeLists.txt (uses ${stage}).

set(art_outputs)

# vorlan_draw(<relative output> <drawing> <size> [options of vorlan-render-art...])
function(vorlan_draw relative drawing size)
    get_filename_component(folder "${relative}" DIRECTORY)
    add_custom_command(OUTPUT "${stage}/${relative}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${stage}/${folder}"
        COMMAND ${VORLAN_BUILD_RUN} $<TARGET_FILE:vorlan-render-art>
                "${drawing}" "${stage}/${relative}" ${size} ${ARGN}
        DEPENDS "${drawing}" vorlan-render-art ${art_depends}
        COMMENT "Drawing ${relative}"
        VERBATIM)
    add_custom_command(OUTPUT "${VORLAN_DATA_DIR}/${relative}"
        COMMAND ${CMAKE_COMMAND} -E copy "${stage}/${relative}" "${VORLAN_DATA_DIR}/${relative}"
        DEPENDS "${stage}/${relative}"
        VERBATIM)
    set(art_outputs ${art_outputs} "${VORLAN_DATA_DIR}/${relative}" PARENT_SCOPE)
endfunction()

# vorlan_draw_table(<table> <drawings folder> <prefix> [options for every row...])
# Draws every "file|drawing|size|options" line of a table into <prefix> of the program folder;
# each further field is one argument.
function(vorlan_draw_table table source_folder prefix)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines ENCODING UTF-8 REGEX "^[^#].*\\|")
    foreach(line IN LISTS lines)
        string(REPLACE "|" ";" fields "${line}")
        list(GET fields 0 name)
        list(GET fields 1 drawing)
        list(GET fields 2 size)
        list(SUBLIST fields 3 -1 options)
        vorlan_draw("${prefix}/${name}" "${source_folder}/${drawing}" ${size} ${options} ${ARGN})
    endforeach()
    set(art_outputs ${art_outputs} PARENT_SCOPE)
endfunction()

set(art_depends)
vorlan_draw_table(${CMAKE_CURRENT_SOURCE_DIR}/ICO/icons.txt ${CMAKE_CURRENT_SOURCE_DIR}/ICO ICO)
vorlan_draw_table(${CMAKE_CURRENT_SOURCE_DIR}/PIC/pictures.txt ${CMAKE_CURRENT_SOURCE_DIR}/PIC PIC)

# The pictures with words, once per language folder of data/PIC. The German ones are also the
# active copies in PIC/, as German is the language after installation.
file(GLOB picture_languages RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/PIC CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/PIC/*/texts.txt)
foreach(texts ${picture_languages})
    get_filename_component(language ${texts} DIRECTORY)
    set(art_depends ${CMAKE_CURRENT_SOURCE_DIR}/PIC/${texts})
    set(words --texts ${CMAKE_CURRENT_SOURCE_DIR}/PIC/${texts})
    vorlan_draw_table(${CMAKE_CURRENT_SOURCE_DIR}/PIC/splash.txt ${CMAKE_CURRENT_SOURCE_DIR}/PIC
                      PIC/${language} ${words})
    if(language STREQUAL "Deutsch")
        vorlan_draw_table(${CMAKE_CURRENT_SOURCE_DIR}/PIC/splash.txt
                          ${CMAKE_CURRENT_SOURCE_DIR}/PIC PIC ${words})
    endif()
endforeach()
set(art_depends)

# The program's icon for the desktop: the drawing itself and the usual hicolor sizes.
set(hicolor ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
set(desktop_icons ${hicolor}/scalable/apps/vorlan.svg)
add_custom_command(OUTPUT ${hicolor}/scalable/apps/vorlan.svg
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/ICO/application.svg
            ${hicolor}/scalable/apps/vorlan.svg
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ICO/application.svg
    VERBATIM)
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${hicolor}/${size}x${size}/apps/vorlan.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${hicolor}/${size}x${size}/apps
        COMMAND ${VORLAN_BUILD_RUN} $<TARGET_FILE:vorlan-render-art>
                ${CMAKE_CURRENT_SOURCE_DIR}/ICO/application.svg ${png} ${size}x${size}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ICO/application.svg vorlan-render-art
        COMMENT "Desktop icon ${size}x${size}"
        VERBATIM)
    list(APPEND desktop_icons ${png})
endforeach()

add_custom_target(vorlan_pictures ALL DEPENDS ${art_outputs} ${desktop_icons})
install(DIRECTORY ${stage}/PIC ${stage}/ICO DESTINATION share/vorlan)
install(DIRECTORY ${hicolor} DESTINATION share/icons)

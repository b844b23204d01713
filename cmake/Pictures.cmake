# The pictures of the QML module: the application's own drawables, committed, and pictures of the
# Material Symbols package, which scripts/setup fetches into a cache outside the source tree. Only
# the pictures named here are copied into the module; nothing of the package is committed.

set(VINTARI_SYMBOLS_VERSION 0.48.2)
if(DEFINED ENV{VINTARI_SYMBOLS_CACHE})
    set(symbols_cache "$ENV{VINTARI_SYMBOLS_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(symbols_cache "$ENV{XDG_CACHE_HOME}/vintari/material-symbols-${VINTARI_SYMBOLS_VERSION}")
else()
    set(symbols_cache "$ENV{HOME}/.cache/vintari/material-symbols-${VINTARI_SYMBOLS_VERSION}")
endif()
set(VINTARI_SYMBOLS_DIR "${symbols_cache}/node_modules/@material-symbols/svg-400" CACHE PATH
    "The folder of the npm package @material-symbols/svg-400 (the one holding outlined/ and LICENSE)")

if(EXISTS "${VINTARI_SYMBOLS_DIR}/package.json")
    file(READ "${VINTARI_SYMBOLS_DIR}/package.json" symbols_package)
    string(JSON symbols_found_version ERROR_VARIABLE symbols_json_error GET "${symbols_package}" version)
endif()
if(NOT symbols_found_version STREQUAL VINTARI_SYMBOLS_VERSION)
    message(FATAL_ERROR "The icon package @material-symbols/svg-400@${VINTARI_SYMBOLS_VERSION} is not in "
        "VINTARI_SYMBOLS_DIR (${VINTARI_SYMBOLS_DIR}). Run scripts/setup, which fetches it there, or point "
        "VINTARI_SYMBOLS_DIR at the package's folder.")
endif()

# The standard pictures that views ask for by name (Icon { name: "arrow_back" }): file names of the
# package's outlined/ folder without ".svg". Add the names a view draws.
set(VINTARI_SYMBOLS
    add
    arrow_back
    arrow_drop_down
    calendar_today
    check
    chevron_left
    chevron_right
    close
    edit
    home-fill
    more_vert
    refresh
    search
    favorite-fill
    star-fill
)

# The drawable handles that are package pictures: ms_<name> is outlined/<name>.svg, and
# ms_<name>_fill is outlined/<name>-fill.svg. The C++ table (ui/icons/Drawables) names the same.
set(VINTARI_DRAWABLE_SYMBOLS
    ms_bug_report ms_calendar_add_on ms_calendar_month ms_calendar_month_fill ms_check ms_chevron_right
    ms_compare_arrows ms_date_range ms_description ms_event_note ms_event_note_fill ms_favorite
    ms_leaderboard ms_map ms_map_fill ms_meeting_room ms_meeting_room_fill ms_menu ms_menu_book
    ms_menu_book_fill ms_newspaper ms_palette ms_palette_fill ms_person_search ms_person_search_fill
    ms_send ms_shield ms_sticky_note
)

# vintari_add_pictures(<target> RESOURCE_FOLDER <qrc folder> OWN <committed drawable files...>):
# the drawables under <folder>/su.korvel.vintari.resources/drawable, the named pictures under
# /Vintari/symbols, each folder with the package's licence.
function(vintari_add_pictures target)
    cmake_parse_arguments(ARG "" "RESOURCE_FOLDER" "OWN" ${ARGN})
    set(staging "${CMAKE_CURRENT_BINARY_DIR}/pictures")
    set(drawables ${ARG_OWN})
    foreach(handle IN LISTS VINTARI_DRAWABLE_SYMBOLS)
        string(REGEX REPLACE "^ms_" "" picture "${handle}")
        string(REGEX REPLACE "_fill$" "-fill" picture "${picture}")
        set(copy "${staging}/drawable/${handle}.xml")
        configure_file("${VINTARI_SYMBOLS_DIR}/outlined/${picture}.svg" "${copy}" COPYONLY)
        list(APPEND drawables "${copy}")
    endforeach()
    configure_file("${VINTARI_SYMBOLS_DIR}/LICENSE" "${staging}/drawable/LICENSE" COPYONLY)
    list(APPEND drawables "${staging}/drawable/LICENSE")

    set(symbols "${staging}/symbols/LICENSE")
    configure_file("${VINTARI_SYMBOLS_DIR}/LICENSE" "${staging}/symbols/LICENSE" COPYONLY)
    foreach(name IN LISTS VINTARI_SYMBOLS)
        if(NOT EXISTS "${VINTARI_SYMBOLS_DIR}/outlined/${name}.svg")
            message(FATAL_ERROR "VINTARI_SYMBOLS names \"${name}\", which the icon package does not have.")
        endif()
        configure_file("${VINTARI_SYMBOLS_DIR}/outlined/${name}.svg" "${staging}/symbols/${name}.svg" COPYONLY)
        list(APPEND symbols "${staging}/symbols/${name}.svg")
    endforeach()

    foreach(file IN LISTS drawables symbols)
        get_filename_component(alias "${file}" NAME)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    endforeach()
    qt_add_resources(${target} "${target}_drawables"
        PREFIX "${ARG_RESOURCE_FOLDER}/su.korvel.vintari.resources/drawable" FILES ${drawables})
    qt_add_resources(${target} "${target}_symbols" PREFIX "/Vintari/symbols" FILES ${symbols})
    target_compile_definitions(${target} PRIVATE VINTARI_RESOURCE_FOLDER=":${ARG_RESOURCE_FOLDER}")
endfunction()

# Project-wide CMake helpers: libraries built from folder trees, and test programs.

# Every test runs in a hostile environment: a time zone that is not Moscow and a non-Russian
# locale, so that date and text handling cannot pass by luck. CMake 3.25's test discovery flattens
# list-valued test properties, so the variables reach the tests through `env` as the test executor
# instead of the ENVIRONMENT property: a bare ctest run is just as hostile. Tests are discovered when
# ctest runs (not at build time), so UI tests list themselves under the same display as they run.
set(VINTARI_TEST_ENVIRONMENT
    "TZ=America/Los_Angeles"
    "LANG=fr_FR.UTF-8"
    "LC_ALL=fr_FR.UTF-8"
    "QT_QUICK_CONTROLS_STYLE=Material"
    # The browser engine refuses to run as root with its sandbox on (CI runs as root).
    "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox")
if(VINTARI_SANITIZE)
    list(APPEND VINTARI_TEST_ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# vintari_add_tests(<target> [GUI] [WEBENGINE] LABEL <label> SOURCES <files...> LIBRARIES <libs...>)
# GUI tests get a QGuiApplication, the others a QCoreApplication; WEBENGINE (with GUI) prepares the
# browser engine before the application object, as the program entry does.
function(vintari_add_tests target)
    cmake_parse_arguments(ARG "GUI;WEBENGINE" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${target} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/app/tests/support/TestMain.cpp)
    target_link_libraries(${target} PRIVATE vintari_test_support ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
    if(ARG_GUI)
        target_compile_definitions(${target} PRIVATE VINTARI_TEST_GUI)
        target_link_libraries(${target} PRIVATE Qt6::Gui)
    endif()
    if(ARG_WEBENGINE)
        target_compile_definitions(${target} PRIVATE VINTARI_TEST_WEBENGINE)
        target_link_libraries(${target} PRIVATE Qt6::WebEngineQuick)
    endif()
    target_compile_definitions(${target} PRIVATE
        VINTARI_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        VINTARI_DEMO_FIXTURES="${PROJECT_SOURCE_DIR}/tools/demo-site/fixtures")
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "/usr/bin/env;${VINTARI_TEST_ENVIRONMENT}")
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            LABELS ${ARG_LABEL}
            TIMEOUT 120)
endfunction()

# Sources of one folder tree, so that a new file joins its target without editing CMake files.
function(vintari_glob out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# vintari_library(<name> GLOBS <patterns...> [DEPS <targets...>]): a static library of the sources
# that the patterns find, header-only (INTERFACE) while they find no .cpp file.
function(vintari_library name)
    cmake_parse_arguments(ARG "" "" "GLOBS;DEPS" ${ARGN})
    vintari_glob(files ${ARG_GLOBS})
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${files})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE ${files})
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

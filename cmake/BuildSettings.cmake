# Build settings: the addresses of the timetable site and the backend, the two web pages the menu opens
# in the system browser (the online privacy policy and the donation page), the version and the build
# number, turned into the generated header build_settings.h.
set(VINTARI_SITE_URL "" CACHE STRING "Base address of the university's timetable site (no trailing /)")
set(VINTARI_BACKEND_URL "" CACHE STRING "Base address of the service's backend (no trailing /)")
set(VINTARI_PRIVACY_URL "" CACHE STRING "Address of the online privacy policy")
set(VINTARI_DONATION_URL "" CACHE STRING "Address of the donation page")
set(VINTARI_VERSION "1.0.1" CACHE STRING "Application version text")
set(VINTARI_BUILD_NUMBER "dev" CACHE STRING "Build number")

if(VINTARI_SITE_URL STREQUAL "" OR VINTARI_BACKEND_URL STREQUAL "")
    message(FATAL_ERROR
        "VINTARI_SITE_URL and VINTARI_BACKEND_URL must both be set, for example "
        "-DVINTARI_SITE_URL=https://site.example -DVINTARI_BACKEND_URL=https://backend.example "
        "(the dev, asan and demo presets set them to the local demo site).")
endif()
if(VINTARI_PRIVACY_URL STREQUAL "" OR VINTARI_DONATION_URL STREQUAL "")
    message(FATAL_ERROR
        "VINTARI_PRIVACY_URL and VINTARI_DONATION_URL must both be set, for example "
        "-DVINTARI_PRIVACY_URL=https://site.example/privacy -DVINTARI_DONATION_URL=https://site.example/donate "
        "(the dev, asan and demo presets set them to pages of the local demo site).")
endif()
foreach(var VINTARI_SITE_URL VINTARI_BACKEND_URL)
    if(${var} MATCHES "/$")
        message(FATAL_ERROR "${var} must not end with '/': ${${var}}")
    endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
    ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)

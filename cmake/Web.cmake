# The browser build (./web.sh): emscripten with the static libraries that tools/web/build-libs.sh
# made into SEISHUN_WEB_LIBS. Emscripten takes -lSDL2 and the like as requests for its own
# ports, which Debian's frozen cache cannot build, so every library is named by its full path.
set(SEISHUN_WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH "The web build's libraries")
if(NOT EXISTS "${SEISHUN_WEB_LIBS}/.complete")
  message(FATAL_ERROR "the web libraries are missing in ${SEISHUN_WEB_LIBS}: run ./web.sh")
endif()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${SEISHUN_WEB_LIBS}/include")
foreach(lib SDL2_mixer SDL2_image SDL2_ttf SDL2 vorbisfile vorbis ogg freetype png16 z)
  target_link_libraries(PkgConfig::SDL2 INTERFACE "${SEISHUN_WEB_LIBS}/lib/lib${lib}.a")
endforeach()

# nlohmann's JSON is header-only: Debian's headers, seen alone, not the host's whole include folder.
set(SEISHUN_WEB_JSON_INCLUDE "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${SEISHUN_WEB_JSON_INCLUDE}")
file(CREATE_LINK /usr/include/nlohmann "${SEISHUN_WEB_JSON_INCLUDE}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${SEISHUN_WEB_JSON_INCLUDE}")

# Its C++ library is older than the desktop's: the few missing pieces come from a small header
# included first in every file, and coroutines from their experimental home.
add_compile_options(-fexceptions -isystem "${CMAKE_SOURCE_DIR}/src/platform/web/compat"
                    -include "${CMAKE_SOURCE_DIR}/src/platform/web/compat/WebCompat.h"
                    -Wno-deprecated-experimental-coroutine)
# Appended after the project's warnings: EM_ASM blocks name their arguments $0, $1...
set(SEISHUN_WEB_WARNING_EXCEPTIONS -Wno-dollar-in-identifier-extension -Wno-gnu-zero-variadic-macro-arguments)
add_link_options(-fexceptions)

# The page unpacks the assets into the browser's file system here.
set(SEISHUN_ASSET_DIR "/assets")
set(SEISHUN_TESTS OFF)
set(SEISHUN_BENCH OFF)

function(seishun_web_target target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME seishun SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency','ccall']"
    # SDL's audio reaches these from its own JavaScript; without them its first call throws.
    # (Named in a file: the link line would double their dollar signs.)
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-functions.json")
endfunction()
file(WRITE "${CMAKE_BINARY_DIR}/library-functions.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

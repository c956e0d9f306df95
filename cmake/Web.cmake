# The web build (emcmake): the libraries come from FRIZZLE_WEB_DEPS, a prefix
# that tools/web.sh fills from Debian's source packages, and the header-only
# ones from their Debian packages' headers. Each gets the target name the
# desktop build uses, so the layers' own CMakeLists stay as they are.
set(FRIZZLE_WEB_DEPS "" CACHE PATH "Prefix holding the web build's SDL2, SDL2_image, SDL2_mixer and Box2D")
set(FRIZZLE_WEB_IMGUI "" CACHE PATH "Dear ImGui's unpacked source package")
option(FRIZZLE_WEB_THREADS "Web build with browser threads (needs cross-origin isolation)" OFF)
if(NOT FRIZZLE_WEB_DEPS OR NOT FRIZZLE_WEB_IMGUI)
  message(FATAL_ERROR "The web build needs FRIZZLE_WEB_DEPS and FRIZZLE_WEB_IMGUI; tools/web.sh sets them")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${FRIZZLE_WEB_DEPS})
list(PREPEND CMAKE_PREFIX_PATH ${FRIZZLE_WEB_DEPS})

# Every object of the program shares these: exceptions caught as on the
# desktop, and threads when the build has them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
if(FRIZZLE_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread)
endif()

find_package(SDL2 CONFIG REQUIRED)
# With its stb backend SDL2_image reads PNG by itself, though its package
# file still asks for libpng.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  target_link_libraries(SDL2::SDL2 INTERFACE SDL2::SDL2-static)
endif()
add_library(PkgConfig::SDL2IMAGE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2IMAGE INTERFACE SDL2_image::SDL2_image-static)
add_library(PkgConfig::SDL2MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2MIXER INTERFACE SDL2_mixer::SDL2_mixer-static)

# Header-only libraries: only their own folders, never all of /usr/include.
set(FRIZZLE_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${FRIZZLE_WEB_HEADERS})
foreach(dir glm nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing; tools/web.sh installs it")
  endif()
  file(REMOVE ${FRIZZLE_WEB_HEADERS}/${dir})
  file(CREATE_LINK /usr/include/${dir} ${FRIZZLE_WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${FRIZZLE_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${FRIZZLE_WEB_HEADERS})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${FRIZZLE_WEB_HEADERS})
add_library(Threads::Threads INTERFACE IMPORTED)

# Dear ImGui from its source package, with the SDL2 backends beside it.
set(IMGUI_SRC ${FRIZZLE_WEB_IMGUI})
add_library(imgui_web STATIC
  ${IMGUI_SRC}/imgui.cpp ${IMGUI_SRC}/imgui_draw.cpp ${IMGUI_SRC}/imgui_tables.cpp
  ${IMGUI_SRC}/imgui_widgets.cpp ${IMGUI_SRC}/misc/cpp/imgui_stdlib.cpp)
target_include_directories(imgui_web SYSTEM PUBLIC ${IMGUI_SRC} ${IMGUI_SRC}/misc/cpp)
target_link_libraries(imgui_web PUBLIC SDL2::SDL2)
add_library(PkgConfig::IMGUI INTERFACE IMPORTED)
target_link_libraries(PkgConfig::IMGUI INTERFACE imgui_web)
add_library(imgui_backends STATIC
  ${IMGUI_SRC}/backends/imgui_impl_sdl.cpp
  ${IMGUI_SRC}/backends/imgui_impl_sdlrenderer.cpp)
target_include_directories(imgui_backends SYSTEM PUBLIC ${IMGUI_SRC}/backends)
target_link_libraries(imgui_backends PUBLIC imgui_web SDL2::SDL2)

# The page's program: frizzle.js, frizzle.wasm and frizzle.data (the assets
# and the letters' font, at the paths the game reads them from), plus
# frizzle.worker.js with threads. tools/web.sh lays them out with the page.
function(frizzle_web_page target)
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing; tools/web.sh installs fonts-dejavu-core")
  endif()
  # SDL2's sound and video call these helpers of the runtime (an SDL2 built
  # by emscripten itself asks for them the same way). In a file, so no shell
  # reads the '$'.
  set(funcs ${CMAKE_BINARY_DIR}/web-library-funcs.json)
  file(WRITE ${funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=2GB
    -sENVIRONMENT=web,worker
    -sEXPORTED_FUNCTIONS=_main,_frizzle_web_dump,_frizzle_web_open
    -sEXPORTED_RUNTIME_METHODS=ccall,FS,addRunDependency,removeRunDependency
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -lidbfs.js
    "SHELL:--preload-file ${FRIZZLE_GEN_ASSET_DIR}/art@/assets/art"
    "SHELL:--preload-file ${FRIZZLE_GEN_ASSET_DIR}/Saund@/assets/Saund"
    "SHELL:--preload-file ${font}@${font}")
  if(FRIZZLE_WEB_THREADS)
    # Workers for the pool (one fewer than the cores, at most 15) and the
    # first frame's thread, started before the game so none is waited for.
    target_link_options(${target} PRIVATE
      "-sPTHREAD_POOL_SIZE=Math.min(navigator.hardwareConcurrency||1,16)+1")
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${FRIZZLE_ART_STAMP} ${CMAKE_BINARY_DIR}/tools/saundgen/saund_assets.stamp)
endfunction()

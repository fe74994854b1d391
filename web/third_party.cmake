# The browser build's libraries: SDL2, Bullet and SQLite as scripts/build-web made them from
# Debian's sources (SKYRAMP_WEB_SDL2, _BULLET, _SQLITE: their install folders), and the
# header-only glm, nlohmann-json and stb from the system, seen through a folder of their own so
# that no other host header can reach the browser build.
foreach(lib SDL2 BULLET SQLITE)
  if(NOT IS_DIRECTORY "${SKYRAMP_WEB_${lib}}")
    message(FATAL_ERROR "SKYRAMP_WEB_${lib} is not a folder: build the browser version with scripts/build-web")
  endif()
endforeach()

set(header_only "${CMAKE_BINARY_DIR}/header-only")
file(MAKE_DIRECTORY "${header_only}")
foreach(dir glm nlohmann stb)
  if(NOT IS_DIRECTORY "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing (scripts/install-deps installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${header_only}/${dir}" SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${header_only}")
target_compile_definitions(glm::glm INTERFACE GLM_FORCE_PURE)  # no x86 intrinsics in wasm
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${header_only}")
set(STB_INCLUDE_DIR "${header_only}/stb")

add_library(web_sdl2 INTERFACE)
target_include_directories(web_sdl2 SYSTEM INTERFACE "${SKYRAMP_WEB_SDL2}/include/SDL2")
target_link_libraries(web_sdl2 INTERFACE "${SKYRAMP_WEB_SDL2}/lib/libSDL2.a")
add_library(web_bullet INTERFACE)
target_include_directories(web_bullet SYSTEM INTERFACE "${SKYRAMP_WEB_BULLET}/include/bullet")
target_link_libraries(web_bullet INTERFACE
  "${SKYRAMP_WEB_BULLET}/lib/libBulletDynamics.a" "${SKYRAMP_WEB_BULLET}/lib/libBulletCollision.a"
  "${SKYRAMP_WEB_BULLET}/lib/libLinearMath.a")
add_library(web_sqlite INTERFACE)
target_include_directories(web_sqlite SYSTEM INTERFACE "${SKYRAMP_WEB_SQLITE}/include")
target_link_libraries(web_sqlite INTERFACE "${SKYRAMP_WEB_SQLITE}/lib/libsqlite3.a")
set(SKYRAMP_THIRD_PARTY web_sdl2 web_bullet web_sqlite nlohmann_json::nlohmann_json)

# C++ exceptions are caught in the loaders (JSON, files); emscripten leaves catching off unless
# asked. -O2 without link-time optimisation keeps the cold build short.
# Coroutines hand over to each other with tail calls, a feature wasm needs asked for.
# EM_ASM names its arguments $0, $1; the coroutine types come from std::experimental here.
add_compile_options(-fexceptions -mtail-call -Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

# Where the page finds its files: the assets and the font are packed into skyramp.data.
set(SKYRAMP_FONT_FILE "/fonts/DejaVuSans-Bold.ttf")
set(SKYRAMP_WEB_FONT_SOURCE "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")

# Links `target` as the page's program and puts the served folder together in site/.
function(skyramp_web_page target)
  set(site "${CMAKE_BINARY_DIR}/site")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    # What SDL's Web Audio back end calls, which emscripten's own SDL port would bring in.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl_library_functions.json"
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency]
    "--pre-js=${CMAKE_SOURCE_DIR}/web/page.js"
    "--preload-file=${SKYRAMP_ASSETS_DIR}@/assets"
    "--preload-file=${SKYRAMP_WEB_FONT_SOURCE}@${SKYRAMP_FONT_FILE}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/page.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/index.html" "${site}/index.html")
endfunction()

# Emscripten's JS optimiser needs Debian's acorn, which a node that is not Debian's own finds
# only through NODE_PATH: every link is run with it, from the script or a plain cmake --build.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

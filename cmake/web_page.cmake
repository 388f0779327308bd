# The browser build's program and page: zorblat.js and zorblat.wasm from the same
# libraries as the desktop game, the asset tree packed in groups (scripts/web-pack.py,
# fetched by web/packs.js into the folder an installed game reads) and our own page
# from web/.
add_executable(zorblat host/web/main.cpp)
target_include_directories(zorblat PRIVATE ${ZORBLAT_LAYER_VIEWS}/host)
target_link_libraries(zorblat PRIVATE zorblat_program)
target_compile_definitions(zorblat PRIVATE ZORBLAT_VERSION="${PROJECT_VERSION}")
set_target_properties(zorblat PROPERTIES SUFFIX ".js")
set(web_scripts ${CMAKE_SOURCE_DIR}/web/storage.js ${CMAKE_SOURCE_DIR}/web/audio_unlock.js
    ${CMAKE_SOURCE_DIR}/web/replays.js ${CMAKE_SOURCE_DIR}/web/saves_file.js)
target_link_options(zorblat PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXIT_RUNTIME=0 "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/audio_unlock.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/replays.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/saves_file.js")
set_property(TARGET zorblat APPEND PROPERTY LINK_DEPENDS ${web_scripts})

# The asset tree: made by the desktop build's generator (scripts/web.sh runs it first).
set(ZORBLAT_WEB_DATA "${CMAKE_SOURCE_DIR}/data" CACHE PATH "The generated asset tree to pack")
if(NOT EXISTS ${ZORBLAT_WEB_DATA}/.generated)
  message(FATAL_ERROR "No generated asset tree in ${ZORBLAT_WEB_DATA}: build the desktop data target first")
endif()
# The data folder an installed game reads (web/storage.js makes the page look installed).
set(web_data_folder /usr/share/zorblat/data)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${ZORBLAT_WEB_DATA}/*)
# The page picks the picture level its canvas needs by the game's own rule, read here
# from where the game and the browser window keep it.
file(STRINGS ${CMAKE_SOURCE_DIR}/game/loading.cpp level_line REGEX "kLevelSteps\\[\\] = ")
string(REGEX MATCHALL "{[0-9]+, [0-9]+}" level_pairs "${level_line}")
string(REGEX REPLACE "{([0-9]+), ([0-9]+)}" "\\1:\\2" level_steps "${level_pairs}")
string(REPLACE ";" "," level_steps "${level_steps}")
file(STRINGS ${CMAKE_SOURCE_DIR}/platform/web/browser_window.cpp ratio_line REGEX "kMaxPixelRatio = ")
string(REGEX MATCH "= ([0-9.]+)" ratio_match "${ratio_line}")
set(max_pixel_ratio "${CMAKE_MATCH_1}")
if(NOT level_steps OR NOT max_pixel_ratio)
  message(FATAL_ERROR "Could not read the picture levels' rule from game/loading.cpp and platform/web/browser_window.cpp")
endif()
# The asset tree in groups fetched apart (scripts/web-pack.py): the pictures of one level
# before the game starts, the others when the screen needs them, the music when asked for.
set(pack_index ${CMAKE_BINARY_DIR}/zorblat-packs.json)
add_custom_command(
    OUTPUT ${pack_index} ${pack_index}.gz ${pack_index}.br ${CMAKE_BINARY_DIR}/pack-files.txt
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/web-pack.py --data ${ZORBLAT_WEB_DATA}
            --out ${CMAKE_BINARY_DIR} --cache ${CMAKE_BINARY_DIR}/pack-cache --mount ${web_data_folder}
            --level-steps ${level_steps} --max-pixel-ratio ${max_pixel_ratio}
    DEPENDS ${data_files} ${CMAKE_SOURCE_DIR}/scripts/web-pack.py
    COMMENT "Packing the asset tree for the page")

set(page_files index.html page.js packs.js page_controls.js page.css manifest.webmanifest)
set(page_outputs)
foreach(file ${page_files})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${CMAKE_BINARY_DIR}/${file}
      DEPENDS ${CMAKE_SOURCE_DIR}/web/${file})
  list(APPEND page_outputs ${CMAKE_BINARY_DIR}/${file})
endforeach()

# The installed page's icons, drawn by the desktop build's asset generator.
set(ZORBLAT_WEB_ASSET_TOOL "${CMAKE_SOURCE_DIR}/build/tools/assets/zorblat_assets" CACHE FILEPATH
    "The desktop build's asset generator, which draws the page's icons")
if(NOT EXISTS ${ZORBLAT_WEB_ASSET_TOOL})
  message(FATAL_ERROR "No asset generator at ${ZORBLAT_WEB_ASSET_TOOL}: build the desktop data target first")
endif()
set(web_icons ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png)
add_custom_command(OUTPUT ${web_icons}
    COMMAND ${ZORBLAT_WEB_ASSET_TOOL} --web-icons ${CMAKE_BINARY_DIR}
    DEPENDS ${ZORBLAT_WEB_ASSET_TOOL}
    COMMENT "Drawing the page's icons")

# The service worker caches the page's files and the core pack parts at install, the
# other parts once the page fetches them (pack-files.txt); its cache is named after their content.
set(cached_files index.html page.js packs.js page_controls.js page.css manifest.webmanifest icon-192.png icon-512.png
    zorblat-packs.json zorblat.js zorblat.wasm)
# The program's two files come from the zorblat target, named as such below.
set(cached_paths ${cached_files})
list(FILTER cached_paths EXCLUDE REGEX "^zorblat\\.(js|wasm)$")
list(TRANSFORM cached_paths PREPEND ${CMAKE_BINARY_DIR}/)
string(REPLACE ";" "," cached_names "${cached_files}")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/service_worker.js
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/service_worker.js
            -DOUTPUT=${CMAKE_BINARY_DIR}/service_worker.js -DFOLDER=${CMAKE_BINARY_DIR}
            -DFILES=${cached_names} -DPACK_LIST=${CMAKE_BINARY_DIR}/pack-files.txt
            -P ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
    DEPENDS ${cached_paths} zorblat ${CMAKE_BINARY_DIR}/pack-files.txt ${CMAKE_SOURCE_DIR}/web/service_worker.js
            ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
    COMMENT "Writing the service worker and its file list"
    VERBATIM)

# Every served file also compressed, gzip and brotli at their strongest, once at build
# time: the server (scripts/web-server.py) sends whichever the browser accepts.
set(compressed_outputs)
list(REMOVE_ITEM cached_files zorblat-packs.json)  # compressed by its packer
foreach(file ${cached_files} service_worker.js)
  set(source ${CMAKE_BINARY_DIR}/${file})
  set(made_by ${source})
  if(file MATCHES "^zorblat\\.(js|wasm)$")
    set(made_by zorblat)
  endif()
  add_custom_command(OUTPUT ${source}.gz ${source}.br
      COMMAND gzip -9nkf ${source}
      COMMAND brotli -fk ${source}
      DEPENDS ${made_by}
      COMMENT "Compressing ${file}")
  list(APPEND compressed_outputs ${source}.gz ${source}.br)
endforeach()

add_custom_target(web_page ALL DEPENDS ${page_outputs} ${web_icons} ${pack_index}
    ${CMAKE_BINARY_DIR}/service_worker.js ${compressed_outputs})

# The same program with a hook that fills the field, for the browser benchmark
# (bench/web/page_bench.js); not part of the page.
add_executable(zorblat_full_load EXCLUDE_FROM_ALL bench/web/full_load_page.cpp)
target_link_libraries(zorblat_full_load PRIVATE zorblat_core)
set_target_properties(zorblat_full_load PROPERTIES SUFFIX ".js")
get_target_property(page_link_options zorblat LINK_OPTIONS)
target_link_options(zorblat_full_load PRIVATE ${page_link_options})
set_property(TARGET zorblat_full_load APPEND PROPERTY LINK_DEPENDS ${web_scripts})

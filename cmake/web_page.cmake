# The browser build's program and page: zorblat.js and zorblat.wasm from the same
# libraries as the desktop game, the packed asset tree (zorblat.data with its loader
# zorblat-data.js, at the folder an installed game reads) and our own page from web/.
add_executable(zorblat host/web/main.cpp)
target_include_directories(zorblat PRIVATE ${ZORBLAT_LAYER_VIEWS}/host)
target_link_libraries(zorblat PRIVATE zorblat_program)
target_compile_definitions(zorblat PRIVATE ZORBLAT_VERSION="${PROJECT_VERSION}")
set_target_properties(zorblat PROPERTIES SUFFIX ".js")
set(web_scripts ${CMAKE_SOURCE_DIR}/web/storage.js ${CMAKE_SOURCE_DIR}/web/audio_unlock.js
    ${CMAKE_SOURCE_DIR}/web/replays.js)
target_link_options(zorblat PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXIT_RUNTIME=0 "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/audio_unlock.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/replays.js")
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
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/zorblat.data ${CMAKE_BINARY_DIR}/zorblat-data.js
    COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py zorblat.data
            --preload ${ZORBLAT_WEB_DATA}@${web_data_folder}
            --js-output=zorblat-data.js > /dev/null
    DEPENDS ${data_files}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Packing the asset tree for the page")

set(page_files index.html page.js page.css)
set(page_outputs)
foreach(file ${page_files})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${CMAKE_BINARY_DIR}/${file}
      DEPENDS ${CMAKE_SOURCE_DIR}/web/${file})
  list(APPEND page_outputs ${CMAKE_BINARY_DIR}/${file})
endforeach()
add_custom_target(web_page ALL DEPENDS ${page_outputs} ${CMAKE_BINARY_DIR}/zorblat.data)

# The same program with a hook that fills the field, for the browser benchmark
# (bench/web/page_bench.js); not part of the page.
add_executable(zorblat_full_load EXCLUDE_FROM_ALL bench/web/full_load_page.cpp)
target_link_libraries(zorblat_full_load PRIVATE zorblat_core)
set_target_properties(zorblat_full_load PROPERTIES SUFFIX ".js")
get_target_property(page_link_options zorblat LINK_OPTIONS)
target_link_options(zorblat_full_load PRIVATE ${page_link_options})
set_property(TARGET zorblat_full_load APPEND PROPERTY LINK_DEPENDS ${web_scripts})

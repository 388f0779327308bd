# The browser build, configured with Emscripten's toolchain (scripts/web.sh). It stands
# in for the desktop's library look-ups: the same target names, satisfied by Emscripten's
# own GLFW 3, OpenGL 1.x emulation over WebGL and OpenAL over Web Audio; PNG through
# stb_image from libstb-dev's header; Ogg Vorbis through libogg and libvorbis built from
# Debian's source packages (scripts/web-vorbis.sh fetches them), compiled here.
set(ZORBLAT_WEB_VORBIS_SOURCES "${CMAKE_BINARY_DIR}/third_party" CACHE PATH
    "Folder holding the unpacked libogg and libvorbis sources")

# Desktop-only files (window placement, monitors, gamepad mappings, layout key names, the blocking frame
# loop and replay run, libpng, the no-op file flush) and the browser's entry point, which the page's
# executable links itself.
set(ZORBLAT_OTHER_PLATFORM_SOURCES
    "/(platform/(glfw_window|gamepad_layout|gamepad_mappings|key_layout_names|window_monitors|saved_files)|host/(frame_loop|replay_run|window_opening|window_place_store|curl_transport|web/main)|devices/png_decoder_libpng)\\.cpp$")

# Emscripten's GLFW keeps its own glfw3.h; the key codes and calls are GLFW 3's.
add_library(zorblat_web_glfw INTERFACE)
target_link_options(zorblat_web_glfw INTERFACE "-sUSE_GLFW=3")
# The world board's exchanges go through the browser's fetch (host/web/fetch_transport.cpp).
add_link_options("-sFETCH=1")
add_library(PkgConfig::GLFW3 ALIAS zorblat_web_glfw)

add_library(zorblat_web_gl INTERFACE)
target_link_options(zorblat_web_gl INTERFACE "-sLEGACY_GL_EMULATION=1" "-sGL_UNSAFE_OPTS=0")
add_library(OpenGL::GL ALIAS zorblat_web_gl)

add_library(zorblat_web_openal INTERFACE)
target_link_options(zorblat_web_openal INTERFACE "-lopenal")
add_library(PkgConfig::OPENAL ALIAS zorblat_web_openal)

# Header only: the decoder's implementation is compiled into devices/web/png_decoder_stb.cpp.
# Only stb's folder is linked in: /usr/include itself holds the host's C library headers.
set(stb_view ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_view})
file(CREATE_LINK /usr/include/stb ${stb_view}/stb SYMBOLIC)
add_library(zorblat_web_stb INTERFACE)
target_include_directories(zorblat_web_stb SYSTEM INTERFACE ${stb_view})
add_library(PkgConfig::LIBPNG ALIAS zorblat_web_stb)
add_library(PkgConfig::STB ALIAS zorblat_web_stb)

# libogg and libvorbis (decoder and vorbisfile; no encoder) from Debian's sources.
set(ogg ${ZORBLAT_WEB_VORBIS_SOURCES}/libogg)
set(vorbis ${ZORBLAT_WEB_VORBIS_SOURCES}/libvorbis)
if(NOT EXISTS ${ogg}/src/framing.c OR NOT EXISTS ${vorbis}/lib/vorbisfile.c)
  message(FATAL_ERROR "No libogg/libvorbis sources in ${ZORBLAT_WEB_VORBIS_SOURCES}: run scripts/web-vorbis.sh")
endif()
set(ogg_types ${CMAKE_BINARY_DIR}/ogg-include/ogg/config_types.h)
file(WRITE ${ogg_types}.new "#pragma once\n#include <stdint.h>\n"
     "typedef int16_t ogg_int16_t;\ntypedef uint16_t ogg_uint16_t;\n"
     "typedef int32_t ogg_int32_t;\ntypedef uint32_t ogg_uint32_t;\n"
     "typedef int64_t ogg_int64_t;\ntypedef uint64_t ogg_uint64_t;\n")
file(COPY_FILE ${ogg_types}.new ${ogg_types} ONLY_IF_DIFFERENT)
set(vorbis_parts mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0
    res0 mapping0 registry codebook sharedbook lookup bitrate vorbisfile)
list(TRANSFORM vorbis_parts PREPEND ${vorbis}/lib/)
list(TRANSFORM vorbis_parts APPEND .c)
add_library(zorblat_web_vorbis STATIC ${ogg}/src/bitwise.c ${ogg}/src/framing.c ${vorbis_parts})
target_include_directories(zorblat_web_vorbis SYSTEM PUBLIC
    ${CMAKE_BINARY_DIR}/ogg-include ${ogg}/include ${vorbis}/include)
target_include_directories(zorblat_web_vorbis PRIVATE ${vorbis}/lib)
target_compile_options(zorblat_web_vorbis PRIVATE -w -O2)
add_library(PkgConfig::VORBISFILE ALIAS zorblat_web_vorbis)

# The runtime reports errors by throwing; catching them needs exceptions compiled in.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

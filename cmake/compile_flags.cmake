# Every flag that decides how the code is compiled, in one place: warnings, the
# floating-point rules replays depend on, and the sanitizers of the checking builds.

add_compile_options(-Wall -Wextra)
# The same floating-point results from every compiler and target (GCC, clang, the
# sanitized build, Emscripten), so a replay recorded by one build plays back on all:
# no fused multiply-add where the source has two operations, no fast-math shortcuts.
add_compile_options(-ffp-contract=off -fno-fast-math)

# The checking builds: "address" adds AddressSanitizer and UndefinedBehaviorSanitizer to
# every program (the asan preset); "fuzz" adds libFuzzer's coverage besides, for the
# fuzz targets, which link libFuzzer themselves (tests/fuzz).
set(ZORBLAT_SANITIZE "" CACHE STRING "Sanitizers to build with: empty, address or fuzz")
set_property(CACHE ZORBLAT_SANITIZE PROPERTY STRINGS "" address fuzz)
if(ZORBLAT_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(ZORBLAT_SANITIZE STREQUAL "fuzz")
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT ZORBLAT_SANITIZE STREQUAL "")
  message(FATAL_ERROR "ZORBLAT_SANITIZE is \"${ZORBLAT_SANITIZE}\"; it may be empty, address or fuzz")
endif()

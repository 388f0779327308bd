# Sanitized builds only (the asan preset): Mesa's software driver, once glfwTerminate
# has unloaded it, leaves blocks that only its own (now gone) globals pointed to, and
# LeakSanitizer cannot name an unloaded module to suppress them. Linking every program
# against the driver keeps it loaded until exit.
option(ZORBLAT_KEEP_MESA_LOADED "Link every program against Mesa's software driver" OFF)
if(ZORBLAT_KEEP_MESA_LOADED)
  file(GLOB mesa_drivers /usr/lib/*/dri/swrast_dri.so)
  if(mesa_drivers)
    list(GET mesa_drivers 0 mesa_driver)
    execute_process(COMMAND objdump -p ${mesa_driver} OUTPUT_VARIABLE mesa_headers)
    string(REGEX MATCH "SONAME +([^ \n]+)" mesa_soname_line "${mesa_headers}")
    if(CMAKE_MATCH_1)
      # The driver under its own name, where the programs' run path finds it.
      set(mesa_pin ${CMAKE_BINARY_DIR}/mesa-pin)
      file(MAKE_DIRECTORY ${mesa_pin})
      file(CREATE_LINK ${mesa_driver} ${mesa_pin}/${CMAKE_MATCH_1} SYMBOLIC)
      add_link_options(
        "SHELL:-Wl,--push-state,--no-as-needed ${mesa_pin}/${CMAKE_MATCH_1} -Wl,--pop-state -Wl,-rpath,${mesa_pin}")
    endif()
  endif()
endif()

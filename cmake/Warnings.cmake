# set_target_warnings(<target>): the project's warning set, errors when MAKEOVER_WERROR is on.
function(set_target_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  if(MAKEOVER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

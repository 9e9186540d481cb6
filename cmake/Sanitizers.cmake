# Sanitizers apply to every target of the build, so that library and test agree on the runtime.
if(MAKEOVER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# ThreadSanitizer cannot share a build with AddressSanitizer: its own preset (tsan) builds the
# engine and its tests alone.
if(MAKEOVER_TSAN)
  if(MAKEOVER_SANITIZE)
    message(FATAL_ERROR "MAKEOVER_TSAN and MAKEOVER_SANITIZE cannot be on together")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

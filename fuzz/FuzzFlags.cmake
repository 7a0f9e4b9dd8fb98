# Compiler flags of a fuzz build: every library is instrumented for
# libFuzzer's coverage and checked by AddressSanitizer and clang's
# UndefinedBehaviorSanitizer (which, unlike GCC's, also checks conversions of
# floating-point values to integers). Any finding stops the run.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ZEL_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                    -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)

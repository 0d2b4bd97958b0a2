# Compiler settings shared by every target of the project.
add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -ffp-contract=off)

# scripts/build turns every warning into an error; a build of one's own only
# shows them, so a newer compiler's new findings don't stop it.
option(ANULEX_WERROR "Treat compiler warnings as errors" OFF)
if(ANULEX_WERROR)
  add_compile_options(-Werror)
endif()

if(ANULEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ANULEX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  # Every sanitizer report ends the run (and leaves its input behind), so a
  # finding of undefined behaviour fails the fuzz step like a crash does.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# anulex_library(NAME SOURCES ... LIBS ...)
# A static library whose include root is the repository root, so headers are
# included as "foundation/numeric/Tolerance.h".
function(anulex_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  # The fuzz build compiles only what its targets link.
  if(ANULEX_FUZZ)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
endfunction()

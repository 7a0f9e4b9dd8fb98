# Helpers that keep every folder's CMakeLists short: a folder is one library
# made of the .cpp/.h files in it, and a test folder is one test program made
# of the *_test.cpp files in it.

# Precompiled headers: the standard library, Qt and GoogleTest headers every
# file of a target parses are compiled once per target. A compiler cache
# cannot reuse objects built over a precompiled header, so with a compiler
# launcher (ccache, as the shared machines set) the default is off.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(ZEL_PCH_DEFAULT OFF)
else()
  set(ZEL_PCH_DEFAULT ON)
endif()
option(ZEL_PCH "Precompile the standard, Qt and GoogleTest headers of each target" ${ZEL_PCH_DEFAULT})

set(ZEL_PCH_CORE <algorithm> <cstdint> <cstring> <functional> <map> <memory> <string> <vector>
    <QString>)
set(ZEL_PCH_WIDGETS <QAction> <QApplication> <QLabel> <QMenu> <QWidget>)
set(ZEL_PCH_TESTS <gtest/gtest.h>)

# zel_precompilar(<target> [WIDGETS] [TESTS]): the precompiled headers of a
# target (nothing when ZEL_PCH is off).
function(zel_precompilar target)
  cmake_parse_arguments(ARG "WIDGETS;TESTS" "" "" ${ARGN})
  if(NOT ZEL_PCH)
    return()
  endif()
  set(cabeceras ${ZEL_PCH_CORE})
  if(ARG_WIDGETS)
    list(APPEND cabeceras ${ZEL_PCH_WIDGETS})
  endif()
  if(ARG_TESTS)
    list(APPEND cabeceras ${ZEL_PCH_TESTS})
  endif()
  target_precompile_headers(${target} PRIVATE ${cabeceras})
endfunction()

# zel_add_library(<target> [DIR <folder>] [LINKS <libs>...] [EXCLUDE <files>...])
function(zel_add_library target)
  cmake_parse_arguments(ARG "" "DIR" "LINKS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${ARG_DIR}/${excluded})
  endforeach()
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    if("Qt6::Widgets" IN_LIST ARG_LINKS OR "zel_platform_widgets" IN_LIST ARG_LINKS)
      zel_precompilar(${target} WIDGETS)
    else()
      zel_precompilar(${target})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# zel_comprobar_sin_widgets(<target>...)
# Stops the configuration when one of the targets links Qt Widgets (or the
# platform's widget library), directly or through the libraries it links.
# Core libraries are headless: their windows belong in a forms/ library.
function(zel_comprobar_sin_widgets)
  foreach(raiz IN LISTS ARGN)
    set(pendientes ${raiz})
    set(vistos "")
    while(pendientes)
      list(POP_FRONT pendientes actual)
      # A private link of a static library shows as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" actual "${actual}")
      if(actual IN_LIST vistos)
        continue()
      endif()
      list(APPEND vistos ${actual})
      if(actual STREQUAL "Qt6::Widgets" OR actual STREQUAL "zel_platform_widgets")
        message(FATAL_ERROR "The core library ${raiz} links ${actual}: a core library links "
                            "no widgets (move the windows to its forms/ library).")
      endif()
      if(TARGET ${actual})
        get_target_property(alias ${actual} ALIASED_TARGET)
        if(alias)
          list(APPEND pendientes ${alias})
        endif()
        foreach(propiedad INTERFACE_LINK_LIBRARIES LINK_LIBRARIES)
          get_target_property(enlaces ${actual} ${propiedad})
          if(enlaces)
            list(APPEND pendientes ${enlaces})
          endif()
        endforeach()
      endif()
    endwhile()
  endforeach()
endfunction()

# zel_add_tests(<name> [GUI] [PLATFORM] [PROGRAM_FOLDER] [TIMEOUT <seconds>]
#               [LINKS <libs>...])
# Builds test_<name> from the *_test.cpp files of the current folder plus any
# helper .cpp files beside them. GUI suites get a main that creates a
# QApplication; every suite runs with the offscreen platform. A suite links
# the test support it uses (tests/CMakeLists.txt lists the libraries) among
# its LINKS. PLATFORM suites test the platform alone: their main resets no
# program globals, so they build without the model.
#
# ZEL_SOURCE_DIR is compiled in as text. A suite that reads the files the
# build prepares in the program folder says PROGRAM_FOLDER: it alone gets
# ZEL_PROGRAM_DIR, and it depends on the target that prepares the folder, so
# that the suite built alone finds what it reads (the program-folder fixture,
# zel_test_programa, carries the same dependency).
#
# Every test has a time limit (ZEL_TEST_TIMEOUT seconds unless the suite
# gives its own): a test that waits for a window nobody will close, or a
# search that never ends, fails instead of hanging the test command.
set(ZEL_TEST_TIMEOUT 120 CACHE STRING "Seconds a single test may run before CTest stops it")
function(zel_add_tests name)
  cmake_parse_arguments(ARG "GUI;PLATFORM;PROGRAM_FOLDER" "TIMEOUT" "LINKS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${ZEL_TEST_TIMEOUT})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  if(ARG_PLATFORM)
    set(principal _plataforma)
  else()
    set(principal "")
  endif()
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE zel_test_main_gui${principal})
    zel_precompilar(${target} WIDGETS TESTS)
  else()
    target_link_libraries(${target} PRIVATE zel_test_main${principal})
    zel_precompilar(${target} TESTS)
  endif()
  # The folders a test may read: the source tree and, when it says so, the
  # prepared program folder.
  target_compile_definitions(${target} PRIVATE ZEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(ARG_PROGRAM_FOLDER)
    target_compile_definitions(${target} PRIVATE ZEL_PROGRAM_DIR="${ZEL_PROGRAM_DIR}")
    add_dependencies(${target} program_folder)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${ARG_TIMEOUT})
endfunction()

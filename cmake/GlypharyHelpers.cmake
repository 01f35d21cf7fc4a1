# glyphary_module(<target> SOURCES ... DEPENDS ...)
# A static library for one module; its headers are included by path from the
# repository root ("Platform/Log.h", "Ostrel/Foundation/Queuer.h").
function(glyphary_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
endfunction()

# glyphary_test(<name> SOURCES ... DEPENDS ... [DISPLAY] [X_SERVER] [SLOW <suite>...] [TIMEOUT <s>])
# One GoogleTest executable per module. CTest runs each of its suites as a test
# of its own ("<name>.<Suite>"), side by side: the suites are listed when the
# program is built (cmake/ListTestSuites.cmake). Each run has every XDG directory
# in a fresh temporary folder (tests/TestMain.cpp), so suites share no files.
# Tests run on Qt's offscreen platform; DISPLAY marks the ones that need a real
# X server: each of their suites runs on an Xvfb of its own (tests/own-display),
# since one test's window would take another's keyboard focus. X_SERVER marks an
# offscreen program that starts real windows all the same (it gets its own too).
# SLOW suites (generators of pictures for a person to look at) carry the label
# "slow", which scripts/test leaves out unless asked (scripts/test -L slow).
function(glyphary_test name)
  cmake_parse_arguments(ARG "DISPLAY;X_SERVER" "TIMEOUT" "SOURCES;DEPENDS;SLOW" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE GLYPHARY_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GLYPHARY_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(${name} glyphary_modules)
  # Every program needs the framework's string tables in the build's bundle.
  foreach(bundle ostrel_bundle Glyphary_resources Lumbra_Lumbra_bundle_resources Virelo_Virelo_bundle_resources)
    if(TARGET ${bundle})
      add_dependencies(${name} ${bundle})
    endif()
  endforeach()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(properties "TIMEOUT ${ARG_TIMEOUT}")
  set(labels)
  if(ARG_DISPLAY)
    set(labels display)
  else()
    string(APPEND properties " ENVIRONMENT QT_QPA_PLATFORM=offscreen")
  endif()
  set(launcher)
  if(ARG_DISPLAY OR ARG_X_SERVER)
    set(launcher "\"${CMAKE_SOURCE_DIR}/tests/own-display\" ")
  endif()

  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${name}> -DOUTPUT=${suites_file}
      -P ${CMAKE_SOURCE_DIR}/cmake/ListTestSuites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  string(REPLACE ";" " " slow "${ARG_SLOW}")
  file(GENERATE OUTPUT ${ctest_file} CONTENT "\
set(slow_suites ${slow})
if(EXISTS \"${suites_file}\")
  include(\"${suites_file}\")
  foreach(suite IN LISTS suites)
    add_test(\"${name}.\${suite}\" ${launcher}\"$<TARGET_FILE:${name}>\" \"--gtest_filter=\${suite}.*\")
    set(labels ${labels})
    list(FIND slow_suites \"\${suite}\" slow_index)
    if(slow_index GREATER -1)
      list(APPEND labels slow)
    endif()
    set_tests_properties(\"${name}.\${suite}\" PROPERTIES ${properties} LABELS \"\${labels}\")
  endforeach()
else()
  add_test(${name}_not_built ${name}_not_built)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_file})
endfunction()

# glyphary_module_glob(<target> FOLDERS <folder>... [EXCLUDE <folder>...] DEPENDS ...)
# A module's library from every .cpp/.h below its folders, leaving out the
# EXCLUDE folders (parts built as libraries or programs of their own).
function(glyphary_module_glob target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;DEPENDS" ${ARGN})
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${folder}/")
  endforeach()
  glyphary_module(${target} SOURCES ${sources} DEPENDS ${ARG_DEPENDS})
endfunction()

# glyphary_test_glob(<name> FOLDER <dir> [EXCLUDE <subfolder>...] DEPENDS ... [DISPLAY] [X_SERVER] [SLOW <suite>...])
function(glyphary_test_glob name)
  cmake_parse_arguments(ARG "DISPLAY;X_SERVER" "FOLDER;TIMEOUT" "DEPENDS;SLOW;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER found EXCLUDE REGEX "^${ARG_FOLDER}/${folder}/")
  endforeach()
  set(extra)
  if(ARG_DISPLAY)
    set(extra DISPLAY)
  endif()
  if(ARG_X_SERVER)
    list(APPEND extra X_SERVER)
  endif()
  if(ARG_SLOW)
    list(APPEND extra SLOW ${ARG_SLOW})
  endif()
  if(ARG_TIMEOUT)
    list(APPEND extra TIMEOUT ${ARG_TIMEOUT})
  endif()
  glyphary_test(${name} SOURCES ${found} DEPENDS ${ARG_DEPENDS} testsupport ${extra})
endfunction()

# glyphary_bundle(<target> <source folder> <destination under share/glyphary>)
# Copies a resource folder into the build's share/glyphary and compiles every
# Qt Linguist .ts file in it into a .qm beside it.
function(glyphary_bundle target source destination)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
  set(outputs)
  foreach(file ${files})
    get_filename_component(ext ${file} LAST_EXT)
    set(in ${source}/${file})
    if(ext STREQUAL ".ts")
      string(REGEX REPLACE "\\.ts$" ".qm" qm ${file})
      set(out ${GLYPHARY_SHARE_DIR}/${destination}/${qm})
      add_custom_command(OUTPUT ${out}
        COMMAND Qt6::lrelease -silent ${in} -qm ${out}
        DEPENDS ${in} VERBATIM)
    else()
      set(out ${GLYPHARY_SHARE_DIR}/${destination}/${file})
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${in} ${out}
        DEPENDS ${in} VERBATIM)
    endif()
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# glyphary_loadable_module(<target> SOURCES ... DEPENDS ...)
# A shared module loaded on first use (Platform/ModuleLoader.h): a Qt plugin in
# lib/glyphary/lib<target>.so beside bin/, in the build tree and when installed.
# Its symbols stay hidden but for the plugin's entry points, the static code it
# carries included (--exclude-libs). The targets
# glyphary_modules depends on are built with every program that may load one.
function(glyphary_loadable_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  set_target_properties(${target} PROPERTIES
    PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/glyphary
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  install(TARGETS ${target} LIBRARY DESTINATION lib/glyphary)
  add_dependencies(glyphary_modules ${target})
endfunction()

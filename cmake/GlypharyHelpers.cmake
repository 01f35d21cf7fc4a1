# glyphary_module(<target> SOURCES ... DEPENDS ...)
# A static library for one module; its headers are included by path from the
# repository root ("Platform/Log.h", "Ostrel/Foundation/Queuer.h").
function(glyphary_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
endfunction()

# glyphary_test(<name> SOURCES ... DEPENDS ... [DISPLAY])
# One GoogleTest executable per module, registered with CTest. Tests run on
# Qt's offscreen platform with every XDG directory in a fresh temporary folder;
# DISPLAY marks the ones that need a real X server (run under Xvfb); they take
# turns on it, since one test's window would take another's keyboard focus.
function(glyphary_test name)
  cmake_parse_arguments(ARG "DISPLAY" "TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE GLYPHARY_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GLYPHARY_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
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
  if(ARG_DISPLAY)
    set_tests_properties(${name} PROPERTIES LABELS display RESOURCE_LOCK x_server TIMEOUT ${ARG_TIMEOUT})
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT})
  endif()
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

# glyphary_test_glob(<name> FOLDER <dir> [EXCLUDE <subfolder>...] DEPENDS ... [DISPLAY])
function(glyphary_test_glob name)
  cmake_parse_arguments(ARG "DISPLAY" "FOLDER;TIMEOUT" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER found EXCLUDE REGEX "^${ARG_FOLDER}/${folder}/")
  endforeach()
  set(extra)
  if(ARG_DISPLAY)
    set(extra DISPLAY)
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

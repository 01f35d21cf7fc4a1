# Installs the build into a scratch prefix and checks what an installed Glyphary carries:
# the program, its catalogue, its loadable modules and the three widgets, and none of the tests' bundles or SQLite's runtime files.
# cmake -DBUILD_DIR=<build tree> -DPREFIX=<scratch folder> -P InstallCheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(wanted bin/glyphary share/glyphary/Storage.sqlite share/applications/io.glyphary.Glyphary.desktop share/metainfo/io.glyphary.Glyphary.metainfo.xml
    lib/glyphary/libglyphary_multimedia.so
    lib/glyphary/libglyphary_network.so lib/glyphary/libglyphary_scene3d.so
    bin/runewick bin/sigilwick bin/smilewick share/glyphary/Widgets_Shared.bundle/noise.png
    share/applications/io.glyphary.Glyphary.Runewick.desktop share/applications/io.glyphary.Glyphary.Sigilwick.desktop
    share/applications/io.glyphary.Glyphary.Smilewick.desktop)
  if(NOT EXISTS ${PREFIX}/${wanted})
    message(FATAL_ERROR "not installed: ${wanted}")
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(file ${installed})
  if(file MATCHES "test-fixtures|fixture|-shm$|-journal$|\\.ts$")
    message(FATAL_ERROR "installed but not part of Glyphary: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})

# The layering, enforced by the build: each library exposes only its own
# folder of the source tree, through an include root in the build tree that
# holds that folder alone (a symbolic link). A target therefore sees its own
# folder and those of the libraries it links to, and no other: the core
# including a screen, or a screen including the Qt binding, does not compile.
#   kestrav_expose(TARGET FOLDER...)     FOLDER relative to the source root
function(kestrav_expose target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

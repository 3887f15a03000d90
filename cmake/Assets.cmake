# The target `assets`: builds assets/ into the folder of that name beside the executables. See docs/assets.md.
set(ASSET_SOURCES ${CMAKE_SOURCE_DIR}/assets)
set(BUILT_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(ASSET_STAMPS ${CMAKE_BINARY_DIR}/asset_stamps)
file(MAKE_DIRECTORY ${BUILT_ASSETS} ${ASSET_STAMPS})

# The builder is optimised and unsanitized in every preset. A hash of its sources is part of its cache's keys.
pkg_check_modules(ART REQUIRED IMPORTED_TARGET librsvg-2.0 libpng)
file(GLOB builder_files CONFIGURE_DEPENDS tools/art_builder/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${builder_files})
set(builder_hash "")
foreach(source ${builder_files})
  file(SHA1 ${source} source_hash)
  string(SHA1 builder_hash ${builder_hash}${source_hash})
endforeach()
add_executable(art-builder ${builder_files})
set_target_properties(art-builder PROPERTIES COMPILE_OPTIONS "-O2;-Wall;-Werror" LINK_OPTIONS -fuse-ld=mold)
target_link_libraries(art-builder PRIVATE fmt::fmt Threads::Threads PkgConfig::ART)
set_source_files_properties(tools/art_builder/atlas_cache.cpp
                            PROPERTIES COMPILE_DEFINITIONS BUILDER_HASH="${builder_hash}")

# The sample cross-promotion media: a picture and a short clip with sound, drawn from one SVG.
pkg_check_modules(CLIP_ENCODER REQUIRED IMPORTED_TARGET librsvg-2.0 theoraenc vorbisenc vorbis ogg)
add_executable(xpromo-builder tools/xpromo_builder/main.cpp)
set_target_properties(xpromo-builder PROPERTIES COMPILE_OPTIONS "-O2;-Wall;-Werror" LINK_OPTIONS -fuse-ld=mold)
target_link_libraries(xpromo-builder PRIVATE PkgConfig::CLIP_ENCODER)

# One step that makes the built `folder` afresh, by `TOOL... source output`, when one of its files changes.
function(add_asset_step folder)
  cmake_parse_arguments(STEP "" "" "TOOL;DEPENDS" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ASSET_SOURCES}/${folder}/*)
  string(SHA1 file_list "${files}")  # In the command, so that deleting a file runs the step too.
  string(MAKE_C_IDENTIFIER ${folder} stamp)
  add_custom_command(
    OUTPUT ${ASSET_STAMPS}/${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${BUILT_ASSETS}/${folder}
    COMMAND ${STEP_TOOL} ${ASSET_SOURCES}/${folder} ${BUILT_ASSETS}/${folder}
    COMMAND ${CMAKE_COMMAND} -E echo ${file_list} > ${ASSET_STAMPS}/${stamp}
    DEPENDS ${files} ${STEP_DEPENDS}
    COMMENT "Building assets/${folder}")
  set(asset_steps ${asset_steps} ${ASSET_STAMPS}/${stamp} PARENT_SCOPE)
endfunction()

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/* ${ASSET_SOURCES}/art/*)
foreach(folder ${entries})
  if(NOT IS_DIRECTORY ${ASSET_SOURCES}/${folder} OR folder MATCHES "^(art|sounds|music)$")
    continue()
  elseif(folder MATCHES "^art/")
    add_asset_step(${folder} TOOL art-builder DEPENDS art-builder ${ASSET_SOURCES}/art/defs.svg)
  elseif(folder STREQUAL "xpromo")
    add_asset_step(${folder} TOOL xpromo-builder DEPENDS xpromo-builder)
  else()
    add_asset_step(${folder} TOOL ${CMAKE_COMMAND} -E copy_directory)
  endif()
endforeach()
add_custom_target(assets ALL DEPENDS ${asset_steps})

# An atlas whose folder is gone must not go on answering for its sprites.
file(GLOB built_atlases RELATIVE ${BUILT_ASSETS} ${BUILT_ASSETS}/art/*)
foreach(folder ${built_atlases})
  if(NOT folder IN_LIST entries)
    string(MAKE_C_IDENTIFIER ${folder} stamp)
    file(REMOVE_RECURSE ${BUILT_ASSETS}/${folder} ${ASSET_STAMPS}/${stamp})
  endif()
endforeach()

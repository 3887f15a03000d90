# Adds the sounds and the music to the target `assets`: one step a file. See docs/sound.md.
set(SOUND_BUILDER ${CMAKE_SOURCE_DIR}/tools/build_sound)

function(add_sounds folder channels)
  file(GLOB sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/${folder}/*.abc ${ASSET_SOURCES}/${folder}/*.sox)
  foreach(source ${sources})
    cmake_path(GET source STEM name)
    set(stem ${BUILT_ASSETS}/${folder}/${name})
    add_custom_command(
      OUTPUT ${stem}.ogg ${stem}.seconds
      COMMAND ${SOUND_BUILDER} ${source} ${stem} ${channels}
      DEPENDS ${source} ${SOUND_BUILDER}
      COMMENT "Building assets/${folder}/${name}")
    list(APPEND outputs ${stem}.ogg ${stem}.seconds)
  endforeach()
  add_custom_target(${folder} DEPENDS ${outputs})
  add_dependencies(assets ${folder})

  # A sound whose source is gone must not go on playing.
  file(GLOB stale ${BUILT_ASSETS}/${folder}/*)
  list(REMOVE_ITEM stale ${outputs})
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()

add_sounds(sounds 1)
add_sounds(music 2)

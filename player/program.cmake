# The program: Form1 on the SDL window, with the deck's frames carried inside it.
set(PLAYER_FRAMES_DIR ${PROJECT_SOURCE_DIR}/frames)
set(PLAYER_FRAME_FILES "")
set(missing_frames "")
foreach(index RANGE 0 71)
  if(index LESS 10)
    set(index "0${index}")
  endif()
  set(frame ${PLAYER_FRAMES_DIR}/frame-${index}.jpg)
  list(APPEND PLAYER_FRAME_FILES ${frame})
  if(NOT EXISTS ${frame})
    list(APPEND missing_frames frame-${index}.jpg)
  endif()
endforeach()
if(missing_frames)
  list(JOIN missing_frames " " missing_frames)
  message(FATAL_ERROR "The program embeds frames/frame-00.jpg ... frame-71.jpg; missing: "
                      "${missing_frames}")
endif()

# The assembler copies the JPEG files in; rebuild the object when any of them changes.
set_source_files_properties(embedded_frames.S PROPERTIES
  OBJECT_DEPENDS "${PLAYER_FRAME_FILES}"
  COMPILE_OPTIONS "-Wa,-I${PLAYER_FRAMES_DIR}")

add_library(player_window STATIC embedded_frames.S embedded_frames.cpp form1_description.cpp)
target_link_libraries(player_window PUBLIC forms)
project_warnings(player_window)

add_executable(stereo_player main.cpp)
target_link_libraries(stereo_player PRIVATE player player_window forms_sdl)
project_warnings(stereo_player)

# SPDX-License-Identifier: GPL-3.0-or-later
# The placeholder adhan recordings, synthesized at build time (see README.txt).
# Sets NOORVALE_RECORDINGS to the four files and adds the target noorvale_recordings.
set(NOORVALE_RECORDINGS "")
foreach(voice yahya mustafa yusuf awaab)
  list(APPEND NOORVALE_RECORDINGS ${CMAKE_CURRENT_BINARY_DIR}/audio/${voice}.mp3)
endforeach()
add_custom_command(OUTPUT ${NOORVALE_RECORDINGS}
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make-recordings.sh ${CMAKE_CURRENT_BINARY_DIR}/audio
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make-recordings.sh
  COMMENT "Synthesizing the placeholder adhan recordings"
  VERBATIM)
add_custom_target(noorvale_recordings DEPENDS ${NOORVALE_RECORDINGS})
# For users in other folders, where the variable is out of scope.
set_property(TARGET noorvale_recordings PROPERTY NOORVALE_RECORDINGS "${NOORVALE_RECORDINGS}")

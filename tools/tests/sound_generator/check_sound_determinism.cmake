# Runs the sound generator twice into two fresh folders and fails unless every file of
# the first run is byte for byte the same in the second.
#   cmake -DGENERATOR=... -DWORK_DIR=... -P check_sound_determinism.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(run first second)
  execute_process(
    COMMAND "${GENERATOR}" --out "${WORK_DIR}/${run}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The generator failed (${status}):\n${output}${errors}")
  endif()
endforeach()
file(GLOB files RELATIVE "${WORK_DIR}/first" "${WORK_DIR}/first/*.wav")
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "The generator wrote no sound files:\n${output}")
endif()
foreach(name IN LISTS files)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/first/${name}" "${WORK_DIR}/second/${name}"
    RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "Two runs of the generator wrote different ${name}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")

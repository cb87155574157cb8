# Runs the asset generator twice, for the map alone, into two fresh folders and fails
# unless the two PNG files are byte for byte the same.
#   cmake -DGENERATOR=... -DFONT=... -DWORK_DIR=... -P check_map_determinism.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(run first second)
  execute_process(
    COMMAND "${GENERATOR}" --out "${WORK_DIR}/${run}" --font "${FONT}" --map-only
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The generator failed (${status}):\n${output}${errors}")
  endif()
  if(NOT EXISTS "${WORK_DIR}/${run}/oregon_trail_map.png")
    message(FATAL_ERROR "The generator wrote no map picture:\n${output}")
  endif()
endforeach()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files
    "${WORK_DIR}/first/oregon_trail_map.png" "${WORK_DIR}/second/oregon_trail_map.png"
  RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "Two runs of the generator wrote different map pictures")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")

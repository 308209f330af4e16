# Lays the assets beside the programs, where they look for them.
set(QUIB_ASSET_FOLDER ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)

file(GLOB asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUIB_ASSET_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${QUIB_ASSET_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E copy ${QUIB_TEXT_FACE} ${QUIB_ASSET_FOLDER}/stratumno1-regular.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
  DEPENDS ${asset_files} ${QUIB_TEXT_FACE}
  COMMENT "Copying the assets")
add_custom_target(quib_assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)

# The demo pack's own pictures, sounds and data: what the floors, the nurse
# and the pharmacy read from it.
velorin_test(pack_asset_tests LIBS velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FloorSoundsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NursePicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointPicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorPlansTest.cpp)
velorin_test(pack_floor_tests LIBS hospital velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PackFloorsTest.cpp)
# The machines and furniture: their sheets, and as the game draws them.
velorin_test(pack_machine_tests LIBS hospital velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MachineSheetsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MachineGalleryTest.cpp)

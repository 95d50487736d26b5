velorin_test(platform_tests LIBS platform libzip::zip squish::squish SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ResourcePackTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DdsImageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstanceLockTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserFoldersTest.cpp)

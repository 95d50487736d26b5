velorin_test(factory_tests LIBS hospital SOURCES ${CMAKE_CURRENT_LIST_DIR}/PatientFactoryTest.cpp)
velorin_test(factory_pictures_tests LIBS velorin_packbuilder
             SOURCES ${CMAKE_CURRENT_LIST_DIR}/PatientPicturesTest.cpp)

target_sources(db PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tfmanagedb.cpp)
